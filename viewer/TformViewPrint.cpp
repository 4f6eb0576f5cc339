/*
 * Prints the view through a print dialog. Word wrap is off for the layout, and the view's own
 * setting comes back on every exit. The dialog's page limits come from the view's page count. The
 * copies and the current file name as title go into the view's print parameters.
 */
#include "TformView.h"

#include "platform/printing/TPrinter.h"

void TformView::menuPrintClick(QObject*)
{
    // Printing lays out at the page's text width; the view's own setting comes back however
    // the command ends.
    struct RestoreWordWrap {
        platform::TWPRichText* view;
        bool wordWrap;
        ~RestoreWordWrap() { view->SetWordWrap(wordWrap); }
    } restore{MainwpText, MainwpText->WordWrap()};
    MainwpText->SetWordWrap(false);

    if (!ExecutePrintDialog(MainwpText))
        return;
    MainwpText->CancelSelection();
    // Any range other than page numbers prints every page, from 1 to the last.
    if (PrintDialog->PrintRange == platform::prPageNums)
        MainwpText->PrintPageRange(PrintDialog->FromPage, PrintDialog->ToPage);
    else
        MainwpText->PrintPageRange(1, MainwpText->NumberOfPages());
}

bool TformView::ExecutePrintDialog(platform::TWPRichText* View)
{
    platform::TPrinter::instance().SetPrinterIndex(-1);
    PrintDialog->MinPage = 1;
    // The count is taken after the caller turned word wrap off, so the limits match the printed
    // layout.
    PrintDialog->MaxPage = View->NumberOfPages();
    if (!PrintDialog->Execute())
        return false;
    View->PrintParameter.NumberOfCopies = PrintDialog->Copies;
    View->PrintParameter.PrintTitle = CurrentFile;
    return true;
}
