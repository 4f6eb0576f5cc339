#include "TformView.h"

#include "platform/app/TApplication.h"
#include "platform/files/DriveMap.h"
#include "platform/files/WindowsNames.h"
#include "support/RegistryHelpers.h"

namespace {

constexpr const char* kSiblingPrograms[] = {"Quorl.exe", "QZ.exe"};

} // namespace

void TformView::FormCreate(QObject*)
{
    platform::TApplication& application = platform::TApplication::instance();
    const QString folder = FolderPart(application.ExeName());
    for (const char* sibling : kSiblingPrograms) {
        if (platform::FileExists(platform::findWindowsName(folder, sibling))) {
            application.SetTitle("Torvessa File Viewer");
            break;
        }
    }

    ParamFileName = application.ParamStr(1);

    // The flag is set however the file and the start folder fare, so the stored settings
    // are restored at the first activation on every start.
    struct ArmFirstActivation {
        ~ArmFirstActivation() { FirstActivation = true; }
    } arm;

    if (!ParamFileName.isEmpty()) {
        MainwpText->LoadDocument(ParamFileName);
        setWindowTitle(ParamFileName);
        SetPrintEnabled(true);
        CurrentFile = ParamFileName;
        CurrentDir = FolderOfPath(ParamFileName);
        Find1->SetEnabled(true);
    }
    OpenDialog1->SetInitialDir(ReadRegString(platform::HKEY_CURRENT_USER, "\\Software\\Corvanta",
                                             "Current Practice"));
}
