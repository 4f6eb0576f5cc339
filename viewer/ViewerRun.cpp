#include "ViewerRun.h"

#include "TTextRep.h"
#include "TformSearch.h"
#include "TformView.h"
#include "platform/app/TApplication.h"
#include "support/StartupSettings.h"

int runViewer(int argc, char** argv, const std::function<void(TformView&)>& beforeShow)
{
    platform::QtApplication qtApplication(argc, argv);
    StartupDateSettings();
    RegisterGridButton();
    platform::TApplication::instance().SetTitle("Corvanta File Viewer");
    {
        TformView mainWindow;
        formSearch = new TformSearch;
        TTextRep textRep;
        TextRep = &textRep;
        if (beforeShow)
            beforeShow(mainWindow);
        mainWindow.show();
        // The main window is the active one from the start, window manager or not, so its
        // first activation restores the stored settings.
        mainWindow.activateWindow();
        qtApplication.exec();
    }
    FreeFormSearch(); // the application frees what it still owns at the end of the run
    ParamFileName.clear();
    ReportFileName.clear();
    return 0;
}
