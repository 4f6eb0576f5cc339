/*
 * Copies the dialog's fields and the shared TPrinter's settings into a PrintRequest and runs it
 * through the current seam; on acceptance the printer settings go back to TPrinter and range,
 * pages, copies and collation back to the fields.
 */
#include "platform/dialogs/TPrintDialog.h"

#include "platform/printing/TPrinter.h"

namespace platform {

bool TPrintDialog::Execute()
{
    TPrinter& printer = TPrinter::instance();
    PrintRequest request;
    request.printer = printer.Settings();
    request.pageNumbers = Options & poPageNums;
    request.minPage = MinPage;
    request.maxPage = MaxPage;
    request.range = PrintRange;
    request.fromPage = FromPage;
    request.toPage = ToPage;
    request.copies = Copies;
    request.collate = Collate;
    const PrintAnswer answer = ModalSeam::current().print(request);
    if (!answer.accepted)
        return false;
    printer.SetSettings(answer.printer);
    PrintRange = answer.range;
    FromPage = answer.fromPage;
    ToPage = answer.toPage;
    Copies = answer.copies;
    Collate = answer.collate;
    return true;
}

} // namespace platform
