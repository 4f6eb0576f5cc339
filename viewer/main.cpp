#include "TformView.h"
#include "platform/app/TApplication.h"

int main(int argc, char** argv)
{
    platform::QtApplication qtApplication(argc, argv);
    platform::TApplication::instance().SetTitle("Corvanta File Viewer");
    {
        TformView mainWindow;
        mainWindow.show();
        qtApplication.exec();
    }
    ParamFileName.clear();
    return 0;
}
