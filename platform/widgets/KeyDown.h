#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

// The modifiers that were down when a key was pressed. A modifier key's own press counts its
// modifier as down.
enum TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// A key-down handler: the sender, the key's virtual-key code and the modifiers. The key then
// goes on to the control's usual handling.
using TKeyEvent = std::function<void(QObject* Sender, uint16_t& Key, TShiftState Shift)>;

// Virtual-key codes: a letter's is the code of its capital, a digit's its own code; 0 for a
// key that has none here.
uint16_t VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(const QKeyEvent& event);

// Runs handler for every key press that reaches control, before the control sees it.
void SetOnKeyDown(QWidget* control, TKeyEvent handler);

} // namespace platform
