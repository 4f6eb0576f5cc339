/*
 * Checks ScriptedDialogs itself. An unasked box and an unused answer each fail the surrounding
 * test without aborting it. While alive it is ModalSeam::current() and records each request in
 * order, and it gives back the previous seam when it goes.
 */
#include "common/ScriptedDialogs.h"
#include "platform/dialogs/ModalSeam.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;
using testing_env::ScriptedDialogs;

namespace {

TEST(ScriptedDialogs, AnUnexpectedBoxFailsTheTestAndIsAnsweredNo)
{
    ScriptedDialogs dialogs;
    TModalResult result = mrNone;
    // An unscripted box is answered No, so the code under test carries on.
    EXPECT_NONFATAL_FAILURE(result = MessageDlg("Exit?", mtInformation, {mbYes, mbNo}),
                            "unexpected message dialog");
    EXPECT_EQ(result, mrNo);
}

TEST(ScriptedDialogs, AnAnswerNeverAskedForFailsTheTest)
{
    // The leftover answer is reported when dialogs is destroyed at the end of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.cancelOpen();
        },
        "open answer(s) never asked for");
}

TEST(ScriptedDialogs, RecordsInOrderAndLeavesTheRealDialogsBehind)
{
    ModalSeam* scripted = nullptr;
    {
        ScriptedDialogs dialogs;
        scripted = &ModalSeam::current();
        EXPECT_EQ(scripted, &dialogs);
        dialogs.cancelFont();
        // An answer can be a function of the request, here keyed on its text.
        dialogs.answerMessage([](const MessageRequest& request) {
            return request.text == "second" ? mrYes : mrNo;
        });
        ModalSeam::current().font({});
        EXPECT_EQ(MessageDlg("second", mtConfirmation, {mbYes, mbNo}), mrYes);
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::Font);
        EXPECT_EQ(dialogs.shown()[1].kind, ScriptedDialogs::Kind::Message);
    }
    EXPECT_NE(&ModalSeam::current(), scripted);
}

} // namespace
