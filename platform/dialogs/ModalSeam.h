#pragma once

#include "platform/core/TFont.h"
#include "platform/printing/PrinterSettings.h"

#include <QList>
#include <QPair>
#include <QString>

namespace platform {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// What a message box shows. Closing it other than by a button gives mrNo, or mrCancel when
// there is no No button.
struct MessageRequest {
    QString caption;
    QString text;
    TMsgDlgType type = mtInformation;
    QList<TMsgDlgBtn> buttons;
    TMsgDlgBtn defaultButton = mbOK;   // Enter
    bool hasCancelButton = false;      // Esc presses cancelButton
    TMsgDlgBtn cancelButton = mbOK;
};

// What an Open dialog is run with, and what comes back.
struct OpenRequest {
    QString initialDir;                        // as the InitialDir setting holds it
    QString initialFolder;                     // the local folder it names (drive map applied)
    QList<QPair<QString, QString>> filters;    // label, pattern
    int filterIndex = 1;                       // 1-based entry preselected
    QString fileName;                          // proposed name
    bool fileMustExist = false;
    bool hideReadOnly = false;
};
struct OpenAnswer {
    bool accepted = false;
    QString fileName;   // full path of the chosen file
    int filterIndex = 1;
};

struct FontRequest {
    TFont font;
};
struct FontAnswer {
    bool accepted = false;
    TFont font;
};

enum TPrintRange { prAllPages, prSelection, prPageNums };

// What a print dialog is opened with: the printer and its settings, the page bounds and the
// remembered choices. Only All and page numbers are offered; never a selection or a file.
struct PrintRequest {
    PrinterSettings printer;
    bool pageNumbers = false;   // the Pages choice offered
    int minPage = 0;
    int maxPage = 0;
    TPrintRange range = prAllPages;
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool collate = false;
};
struct PrintAnswer {
    bool accepted = false;
    PrinterSettings printer;
    TPrintRange range = prAllPages;
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool collate = false;
};

// The one seam through which every modal interaction passes: by default the real Qt dialogs;
// tests install a scripted stand-in that answers and records what was shown.
class ModalSeam {
public:
    virtual ~ModalSeam() = default;
    virtual TModalResult message(const MessageRequest& request) = 0;
    virtual OpenAnswer open(const OpenRequest& request) = 0;
    virtual FontAnswer font(const FontRequest& request) = 0;
    virtual PrintAnswer print(const PrintRequest& request) = 0;

    static ModalSeam& current();
    static void install(ModalSeam* seam);   // nullptr restores the real dialogs
};

// The class library's message box: "Information", "Warning", "Error" or "Confirmation" as
// caption (the application title for mtCustom). OK, else Yes, else Retry is the default button;
// Cancel, else No, else OK the one that Esc presses. Returns the button pressed.
TModalResult MessageDlg(const QString& text, TMsgDlgType type, const QList<TMsgDlgBtn>& buttons);

} // namespace platform
