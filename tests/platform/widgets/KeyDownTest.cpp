/*
 * Tests the key-press translation helpers. VirtualKeyOf maps a Qt key to a 16-bit code, and gives
 * 0 for keys that have no code. ShiftStateOf turns an event's modifiers into a TShiftState.
 * SetOnKeyDown hooks a handler into a widget's key presses, and that handler receives the sender,
 * the code and the shift state.
 */
#include "platform/widgets/KeyDown.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(KeyDown, VirtualKeysOfLettersDigitsAndCommandKeys)
{
    const std::pair<Qt::Key, uint16_t> cases[] = {
        {Qt::Key_K, 0x4B}, {Qt::Key_A, 0x41}, {Qt::Key_Z, 0x5A}, {Qt::Key_0, 0x30}, {Qt::Key_Space, 0x20},
        {Qt::Key_Alt, 0x12}, {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11}, {Qt::Key_Return, 0x0D},
        {Qt::Key_Enter, 0x0D}, {Qt::Key_Escape, 0x1B}, {Qt::Key_PageUp, 0x21}, {Qt::Key_Down, 0x28},
        {Qt::Key_F1, 0x70}, {Qt::Key_F12, 0x7B}, {Qt::Key_Exclam, 0}, {Qt::Key_Eacute, 0},
    };
    // The key is streamed on failure so the failing case can be told apart from the others.
    for (const auto& [key, code] : cases)
        EXPECT_EQ(VirtualKeyOf(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier)), code) << key;
}

TEST(KeyDown, AModifierKeysOwnPressCountsItsModifier)
{
    // Pressing Alt with no modifiers still yields ssAlt, and pressing Shift while Alt is held
    // yields both bits.
    EXPECT_EQ(ShiftStateOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier)), TShiftState(ssAlt));
    EXPECT_EQ(ShiftStateOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::AltModifier)), TShiftState(ssAlt | ssShift));
    EXPECT_EQ(ShiftStateOf(QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier)),
              TShiftState(ssCtrl | ssAlt));
    // The keypad flag on its own maps to no shift bit.
    EXPECT_EQ(ShiftStateOf(QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::KeypadModifier)), TShiftState(0));
}

TEST(KeyDown, HandlerSeesEveryPressBeforeTheControlWhichStillGetsIt)
{
    QPushButton button("OK");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    std::vector<std::pair<uint16_t, TShiftState>> seen;
    SetOnKeyDown(&button, [&](QObject* sender, uint16_t& key, TShiftState shift) {
        EXPECT_EQ(sender, &button);
        seen.emplace_back(key, shift);
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&button, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&button, &release);
    QKeyEvent altK(QEvent::KeyPress, Qt::Key_K, Qt::AltModifier);
    QApplication::sendEvent(&button, &altK);
    // The release is not reported, so only the two presses are seen. The space press and release
    // still reach the button, which clicks once.
    EXPECT_EQ(seen, (std::vector<std::pair<uint16_t, TShiftState>>{{0x20, 0}, {0x4B, ssAlt}}));
    EXPECT_EQ(clicks, 1);
}

} // namespace
