/*
 * Checks TFontDialog against two queued answers. A cancel leaves Font as it was, a choice replaces
 * it, and the first request carries the font the dialog held.
 */
#include "common/ScriptedDialogs.h"
#include "platform/dialogs/TFontDialog.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_env::ScriptedDialogs;

namespace {

TEST(TFontDialog, OpensOnItsFontAndKeepsOnlyAConfirmedChoice)
{
    TFont chosen;
    chosen.Name = "Arial";
    chosen.Size = 14;
    chosen.Bold = true;
    ScriptedDialogs dialogs;
    dialogs.cancelFont();
    dialogs.chooseFont(chosen);
    TFontDialog dialog;
    dialog.Font.Name = "Lucida Console";
    const TFont initial = dialog.Font;

    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font, initial);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font, chosen);

    // Both Execute calls reached the seam, with one recorded request each.
    ASSERT_EQ(dialogs.fonts().size(), 2u);
    EXPECT_EQ(dialogs.fonts()[0].font, initial);
}

} // namespace
