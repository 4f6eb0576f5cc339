#include "TformView.h"

#include "platform/app/TApplication.h"
#include "platform/files/DriveMap.h"
#include "support/RegistryHelpers.h"

namespace {

constexpr const char* kSiblingPrograms[] = {"Quorl.exe", "QZ.exe"};

QString programFolder()
{
    const QString exe = platform::TApplication::instance().ExeName();
    return exe.left(exe.lastIndexOf('/') + 1);
}

} // namespace

void TformView::FormCreate(QObject*)
{
    platform::TApplication& application = platform::TApplication::instance();
    const QString folder = programFolder();
    for (const char* sibling : kSiblingPrograms) {
        if (platform::FileExists(folder + sibling)) {
            application.SetTitle("Torvessa File Viewer");
            break;
        }
    }

    ParamFileName = application.ParamCount() >= 1 ? application.ParamStr(1) : QString();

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
