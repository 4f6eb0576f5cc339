/*
 * Checks TPrintDialog against a recording printer system that has Office and Hall, with Office the
 * default, plus scripted answers. Each request starts from the current printer and the dialog's
 * last confirmed range and copies. A confirmed answer updates those values and makes its printer
 * current, while a refusal changes neither.
 */
#include "common/QtPrinters.h"
#include "common/RecordingPrinter.h"
#include "common/ScriptedDialogs.h"
#include "platform/dialogs/TPrintDialog.h"
#include "platform/printing/TPrinter.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TPrintDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Index -1 leaves the printer system's default, Office, current at the start of each test.
        TPrinter::instance().SetPrinterIndex(-1);
        dialog.Options = poPageNums;
        dialog.MinPage = 1;
        dialog.MaxPage = 7;
    }

    testing_env::RecordingPrinter system{{"Office", "Hall"}, "Office"};
    testing_env::ScriptedDialogs dialogs;
    TPrintDialog dialog;
};

TEST_F(TPrintDialogTest, OpensOnTheCurrentPrinterWithAllPagesAtFirst)
{
    dialogs.cancelPrint();
    EXPECT_FALSE(dialog.Execute());
    ASSERT_EQ(dialogs.prints().size(), 1u);
    const PrintRequest& shown = dialogs.prints().front();
    EXPECT_EQ(shown.printer.printerName, "Office");
    EXPECT_TRUE(shown.pageNumbers);
    EXPECT_EQ(shown.minPage, 1);
    EXPECT_EQ(shown.maxPage, 7);
    EXPECT_EQ(shown.range, prAllPages);
    // Before any confirmed choice, the range is all pages and both bounds are 0.
    EXPECT_EQ(shown.fromPage, 0);
    EXPECT_EQ(shown.toPage, 0);
}

TEST_F(TPrintDialogTest, ConfirmedChoiceIsKeptAndItsPrinterBecomesCurrent)
{
    // Confirms pages 2 to 3 and 3 copies, on Hall.
    dialogs.confirmPrint(prPageNums, 2, 3, 3, "Hall");
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.PrintRange, prPageNums);
    EXPECT_EQ(dialog.FromPage, 2);
    EXPECT_EQ(dialog.ToPage, 3);
    EXPECT_EQ(dialog.Copies, 3);
    EXPECT_EQ(TPrinter::instance().Settings().printerName, "Hall");

    dialogs.cancelPrint();
    EXPECT_FALSE(dialog.Execute());
    const PrintRequest& second = dialogs.prints().back();
    EXPECT_EQ(second.printer.printerName, "Hall");
    EXPECT_EQ(second.range, prPageNums);
    EXPECT_EQ(second.fromPage, 2);
    EXPECT_EQ(second.toPage, 3);
    EXPECT_EQ(second.copies, 3);
}

TEST_F(TPrintDialogTest, CancelKeepsTheLastConfirmedValues)
{
    dialogs.confirmPrint(prPageNums, 4, 5, 2);
    ASSERT_TRUE(dialog.Execute());
    dialogs.answerPrint([](const PrintRequest& request) {
        // A refusal that carries other values and another printer, to show that none of them is
        // taken.
        PrintAnswer answer{false, request.printer, prAllPages, 1, 1, 9, true};
        answer.printer.printerName = "Hall";
        return answer;
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.PrintRange, prPageNums);
    EXPECT_EQ(dialog.FromPage, 4);
    EXPECT_EQ(dialog.ToPage, 5);
    EXPECT_EQ(dialog.Copies, 2);
    // Office stays current because the earlier confirmation named no printer.
    EXPECT_EQ(TPrinter::instance().Settings().printerName, "Office");
}

} // namespace
