#include "TTextRep.h"
#include "TformView.h"
#include "platform/app/TApplication.h"
#include "support/StartupSettings.h"

int main(int argc, char** argv)
{
    platform::QtApplication qtApplication(argc, argv);
    StartupDateSettings();
    RegisterGridButton();
    platform::TApplication::instance().SetTitle("Corvanta File Viewer");
    {
        TformView mainWindow;
        TTextRep textRep;
        TextRep = &textRep;
        mainWindow.show();
        // The main window is the active one from the start, window manager or not, so its
        // first activation restores the stored settings.
        mainWindow.activateWindow();
        qtApplication.exec();
    }
    ParamFileName.clear();
    ReportFileName.clear();
    return 0;
}
