#pragma once

#include "platform/dialogs/ModalSeam.h"

namespace platform {

enum TPrintDialogOption : unsigned { poPageNums = 1 };

// The print dialog. It opens on the printer object's current printer with the range choice,
// From, To and copies of its last confirmed run; on confirmation it makes the chosen printer
// current and keeps the new values. A cancel keeps everything.
class TPrintDialog {
public:
    unsigned Options = 0;
    int MinPage = 0;
    int MaxPage = 0;
    TPrintRange PrintRange = prAllPages;
    int FromPage = 0;
    int ToPage = 0;
    int Copies = 1;
    bool Collate = false;

    bool Execute();   // false when cancelled or when the dialog cannot be shown
};

// The printer setup dialog; the window places one though the printer is chosen in the print
// dialog.
class TPrinterSetupDialog {};

} // namespace platform
