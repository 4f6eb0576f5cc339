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
    request.choice = {PrintRange, FromPage, ToPage, Copies, Collate};
    const PrintAnswer answer = ModalSeam::current().print(request);
    if (!answer.accepted)
        return false;
    printer.SetSettings(answer.printer);
    PrintRange = answer.choice.range;
    FromPage = answer.choice.fromPage;
    ToPage = answer.choice.toPage;
    Copies = answer.choice.copies;
    Collate = answer.choice.collate;
    return true;
}

} // namespace platform
