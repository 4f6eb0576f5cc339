#pragma once

#include "platform/core/TFont.h"

namespace platform {

// The font dialog: opens on Font; on confirmation Font holds the choice.
class TFontDialog {
public:
    TFont Font;
    bool Execute();   // false when cancelled or when the dialog cannot be shown
};

} // namespace platform
