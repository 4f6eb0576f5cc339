/*
 * Implements the seam with Qt's widget dialogs, each built on the stack, run with exec() over the
 * active window and translated back into the platform's answer types. Message boxes map button
 * enums to standard buttons and results; the open dialog turns label and pattern pairs into Qt
 * name filters and reports the 1-based filter chosen; the font dialog is FontChooser; the print
 * dialog loads a QPrinter from the request and reads every answer back from it.
 */
#include "platform/dialogs/QtDialogs.h"

#include "platform/dialogs/FontChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <algorithm>

namespace platform {
namespace {

QMessageBox::StandardButton standardButton(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return QMessageBox::Yes;
    case mbNo: return QMessageBox::No;
    case mbOK: return QMessageBox::Ok;
    case mbCancel: return QMessageBox::Cancel;
    case mbAbort: return QMessageBox::Abort;
    case mbRetry: return QMessageBox::Retry;
    case mbIgnore: return QMessageBox::Ignore;
    }
    return QMessageBox::NoButton;
}

TModalResult resultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    }
    return mrNone;
}

QMessageBox::Icon iconFor(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// Qt reads the patterns from the last parentheses and separates them by blanks; the label is
// shown alone (HideNameFilterDetails). "*.*" means every file, with or without an extension.
QString nameFilter(const QString& label, const QString& pattern)
{
    QStringList patterns;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        // "Text files" with "*.txt; *.log" becomes "Text files (*.txt *.log)", and "*.*" becomes
        // "*" so files without an extension match too.
        patterns << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return label + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

TModalResult QtDialogs::message(const MessageRequest& request)
{
    QMessageBox box(iconFor(request.type), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QPair<QAbstractButton*, TMsgDlgBtn>> shown;
    for (TMsgDlgBtn button : request.buttons)
        shown.append({box.addButton(standardButton(button)), button});
    // Only a button that was added can be made default or escape; otherwise Qt's own choice
    // stands.
    if (request.buttons.contains(request.defaultButton))
        box.setDefaultButton(standardButton(request.defaultButton));
    if (request.hasCancelButton && request.buttons.contains(request.cancelButton))
        box.setEscapeButton(standardButton(request.cancelButton));
    box.exec();
    for (const auto& [widget, button] : shown)
        if (box.clickedButton() == widget)
            return resultOf(button);
    // Reached when the box closes without any button, as MessageRequest documents.
    return request.buttons.contains(mbNo) ? mrNo : mrCancel;
}

OpenAnswer QtDialogs::open(const OpenRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet.
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList nameFilters;
    for (const auto& [label, pattern] : request.filters)
        nameFilters << nameFilter(label, pattern);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        // An index outside the list falls back to the first filter: with three filters, 1 selects
        // the first and 5 also the first.
        dialog.selectNameFilter(nameFilters.value(request.filterIndex - 1, nameFilters.front()));
    }
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A cancel returns the default answer, accepted false.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // With no filters, or a filter not in the list, the requested index is returned unchanged.
    const qsizetype chosenFilter = nameFilters.indexOf(dialog.selectedNameFilter());
    return {true, dialog.selectedFiles().front(),
            chosenFilter >= 0 ? static_cast<int>(chosenFilter) + 1 : request.filterIndex};
}

FontAnswer QtDialogs::font(const FontRequest& request)
{
    FontChooser dialog(request.font, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {true, dialog.chosenFont()};
}

} // namespace platform

namespace platform {

// The page range stays ours: with the Pages choice offered, Qt hands From and To back to the
// program instead of passing them to the print system, and the copies are only read back.
PrintAnswer QtDialogs::print(const PrintRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(request.printer.printerName);
    printer.setPageLayout(request.printer.pageLayout);
    printer.setDuplex(request.printer.duplex);
    printer.setColorMode(request.printer.colorMode);
    // A request of 0 or fewer copies still sets one copy.
    printer.setCopyCount(std::max(1, request.copies));
    printer.setCollateCopies(request.collate);

    QPrintDialog dialog(&printer, QApplication::activeWindow());
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize
                                                       | QAbstractPrintDialog::PrintCollateCopies;
    if (request.pageNumbers)
        options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    // Qt's spin boxes need a maximum no lower than the minimum, as for an empty text.
    dialog.setMinMax(request.minPage, std::max(request.minPage, request.maxPage));
    // From and To are only set for a positive, ordered range; otherwise the dialog's own values
    // stay.
    if (request.fromPage > 0 && request.toPage >= request.fromPage)
        dialog.setFromTo(request.fromPage, request.toPage);
    // prSelection opens as All, since a selection is never offered.
    dialog.setPrintRange(request.range == prPageNums ? QAbstractPrintDialog::PageRange : QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return {};

    PrintAnswer answer;
    answer.accepted = true;
    // The dialog writes its choices into the QPrinter, so every answer is read back from it rather
    // than from the dialog.
    answer.printer = {printer.printerName(), printer.pageLayout(), printer.duplex(), printer.colorMode()};
    answer.range = printer.printRange() == QPrinter::PageRange ? prPageNums : prAllPages;
    answer.fromPage = printer.fromPage();
    answer.toPage = printer.toPage();
    answer.copies = printer.copyCount();
    answer.collate = printer.collateCopies();
    return answer;
}

} // namespace platform
