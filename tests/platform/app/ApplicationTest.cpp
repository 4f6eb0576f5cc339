/*
 * Exercises the application singleton directly: event processing, command-line arguments set by
 * the test, and the program path.
 */
#include "platform/app/TApplication.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

using platform::TApplication;

namespace {

TEST(ProcessMessages, HandlesWhatIsQueuedAndReturns)
{
    bool ran = false;
    QMetaObject::invokeMethod(qApp, [&] { ran = true; }, Qt::QueuedConnection);
    QPointer<QObject> released = new QObject;
    released->deleteLater();
    // Both the queued call and the deferred delete wait for the event loop, so neither has
    // happened before ProcessMessages runs.
    EXPECT_FALSE(ran);

    TApplication::instance().ProcessMessages();

    EXPECT_TRUE(ran);
    EXPECT_TRUE(released.isNull());
}

TEST(CommandLine, EmptyArgumentsCountAsNone)
{
    TApplication& application = TApplication::instance();
    // Of the four entries only the two non-empty ones count, and they keep their order; an index
    // past the count gives an empty string.
    application.SetCommandLine({"", "/data/first file.txt", "", "second"});

    EXPECT_EQ(application.ParamCount(), 2);
    EXPECT_EQ(application.ParamStr(1), "/data/first file.txt");
    EXPECT_EQ(application.ParamStr(2), "second");
    EXPECT_EQ(application.ParamStr(3), "");

    // A list holding only an empty string yields no parameters.
    application.SetCommandLine({""});
    EXPECT_EQ(application.ParamCount(), 0);
    EXPECT_EQ(application.ParamStr(1), "");
}

TEST(CommandLine, ProgramPathIsTheRealOneUntilATestPlacesItElsewhere)
{
    TApplication& application = TApplication::instance();
    EXPECT_EQ(application.ExeName(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(application.ParamStr(0), application.ExeName());

    // ParamStr(0) follows SetExeName rather than the real executable path.
    application.SetExeName("/opt/corvanta/viewer.exe");
    EXPECT_EQ(application.ParamStr(0), "/opt/corvanta/viewer.exe");
}

} // namespace
