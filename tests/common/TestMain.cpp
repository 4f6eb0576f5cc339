#include "TestEnvironment.h"

#include "platform/app/TApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing_env::config(); // before anything can open a registry store
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::QtApplication app(argc, argv); // the program's own exception handling
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
