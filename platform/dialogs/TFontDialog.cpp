/*
 * Runs the font dialog through the current seam on Font, replacing Font only when accepted.
 */
#include "platform/dialogs/TFontDialog.h"

#include "platform/dialogs/ModalSeam.h"

namespace platform {

bool TFontDialog::Execute()
{
    const FontAnswer answer = ModalSeam::current().font(FontRequest{Font});
    if (answer.accepted)
        Font = answer.font;
    return answer.accepted;
}

} // namespace platform
