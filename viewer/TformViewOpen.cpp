/*
 * Loads text files into the read-only view, either one picked in the open dialog or a fixed
 * startup file on drive C. Each successful load ends in showLoadedFile, which sets the title,
 * enables Print and Find and records CurrentFile and CurrentDir. The dialog path also reapplies
 * the chosen font and converts form feeds after loading. A missing startup file either closes the
 * window or falls back to the open dialog.
 */
#include "TformView.h"

#include "FormFeedPass.h"
#include "platform/app/TApplication.h"
#include "platform/dialogs/ModalSeam.h"
#include "platform/files/DriveMap.h"
#include "platform/widgets/WindowUpdateLock.h"

void TformView::OpenAllFilesClick(QObject*)
{
    platform::TApplication& application = platform::TApplication::instance();
    // With no remembered folder, the dialog keeps the initial folder it already had.
    if (!CurrentDir.isEmpty())
        OpenDialog1->SetInitialDir(CurrentDir + "/");
    OpenDialog1->SetFilter("All files (*.*)|*.*|Text files (*.TXT)|*.TXT");
    OpenDialog1->SetFileName(application.ParamStr(1));
    if (!OpenDialog1->Execute()) {
        // A cancelled dialog disables Find even while a file is still shown.
        Find1->SetEnabled(false);
        return;
    }
    const QString path = OpenDialog1->FileName();
    // The view takes the new text only when it loads, so a failed load leaves the file shown.
    MainwpText->LoadDocument(path);
    ApplyViewFont();
    ConvertFormFeeds();
    showLoadedFile(path, FolderOfPath(path));
    application.ProcessMessages();
    MainwpText->MoveCaretToPosition(1);
    MainwpText->ReformatAll();
}

void TformView::OpenConfigClick(QObject*)
{
    openStartupFile("C:\\Config.sys", "C:\\CONFIG.SYS",
                    "CONFIG.SYS file not found.  Exit File Viewer now?");
}

void TformView::OpenAutoexecClick(QObject*)
{
    openStartupFile("C:\\Autoexec.bat", "C:\\AUTOEXEC.BAT",
                    "AUTOEXEC.BAT file not found.  Exit File Viewer now?");
}

void TformView::openStartupFile(const QString& path, const QString& shownName, const QString& question)
{
    if (platform::FileExists(path)) {
        MainwpText->LoadDocument(path);
        // The title shows the upper-case name passed in, and the remembered folder is the bare
        // drive.
        showLoadedFile(shownName, "C:");
        return;
    }
    if (platform::MessageDlg(question, platform::mtInformation, {platform::mbYes, platform::mbNo})
        == platform::mrYes) {
        close();
        return;
    }
    // Answering No disables Find and offers the open dialog instead.
    Find1->SetEnabled(false);
    OpenAllFilesClick(this);
}

void TformView::showLoadedFile(const QString& file, const QString& folder)
{
    setWindowTitle("File Viewer - " + file);
    SetPrintEnabled(true);
    CurrentFile = file;
    CurrentDir = folder;
    Find1->SetEnabled(true);
}

void TformView::ApplyViewFont()
{
    // The lock lives to the end of the method, covering the select, font, deselect and reformat
    // steps together.
    platform::WindowUpdateLock lock(this);
    MainwpText->SelectWholeText();
    MainwpText->ApplyFontToSelection(FontDialog1->Font);
    MainwpText->CancelSelection();
    MainwpText->ReformatAll();
}

void TformView::ConvertFormFeeds()
{
    platform::WindowUpdateLock lock(this);
    convertFormFeeds(*MainwpText);
}
