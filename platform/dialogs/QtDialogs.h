#pragma once

#include "platform/dialogs/ModalSeam.h"

namespace platform {

// The real dialogs behind the seam: Qt's own widget-based message box, file dialog, font
// dialog and print dialog, modal over the active window.
class QtDialogs : public ModalSeam {
public:
    TModalResult message(const MessageRequest& request) override;
    OpenAnswer open(const OpenRequest& request) override;
    FontAnswer font(const FontRequest& request) override;
    PrintAnswer print(const PrintRequest& request) override;
};

} // namespace platform
