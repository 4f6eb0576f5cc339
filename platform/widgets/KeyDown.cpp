/*
 * Turns Qt key presses into virtual-key codes and modifier flags and hands them to a handler set
 * for one control. SetOnKeyDown makes a KeyDownFilter a child of the control and installs it as
 * that control's event filter, so the filter is deleted along with the control. Each key press is
 * converted by VirtualKeyOf and ShiftStateOf before the handler runs.
 */
#include "KeyDown.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {
namespace {

class KeyDownFilter : public QObject {
public:
    KeyDownFilter(QWidget* control, TKeyEvent handler) : QObject(control), handler_(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses reach the handler; key releases and every other event pass through
        // untouched.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        uint16_t code = VirtualKeyOf(key);
        handler_(watched, code, ShiftStateOf(key));
        // Returning false lets the control go on to handle the key in its usual way once the
        // handler has run.
        return false;
    }

private:
    TKeyEvent handler_;
};

} // namespace

uint16_t VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt's codes for capital letters, digits and space already equal the virtual-key codes, so
    // they pass through unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return static_cast<uint16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<uint16_t>(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    }
    return 0;
}

TShiftState ShiftStateOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier || event.key() == Qt::Key_Shift)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier || event.key() == Qt::Key_Alt)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier || event.key() == Qt::Key_Control)
        shift |= ssCtrl;
    return shift;
}

void SetOnKeyDown(QWidget* control, TKeyEvent handler)
{
    control->installEventFilter(new KeyDownFilter(control, std::move(handler)));
}

} // namespace platform
