/*
 * Opens the real print dialog through ModalSeam::current().print on the system's default printer,
 * and skips when there is none. A whenModalShows action reads the dialog's child widgets by object
 * name, changes the copy count and accepts. The test then checks two things: the dialog showed the
 * request's page range, bounds and copies, and the answer carries back the range and the new copy
 * count.
 */
#include "WhenModalShows.h"
#include "platform/dialogs/ModalSeam.h"
#include "platform/printing/QtPrintSystem.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

// Qt's own print dialog needs a printer of the system to open on.
class RealPrintDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (system.defaultPrinterName().isEmpty())
            GTEST_SKIP() << "The system has no default printer; scripts/test.sh sets up a PDF queue";
        // The request starts from the default printer's settings, with page numbers allowed from 1
        // to 5.
        request.printer = system.defaultSettings(system.defaultPrinterName());
        request.pageNumbers = true;
        request.minPage = 1;
        request.maxPage = 5;
    }

    QtPrintSystem system;
    PrintRequest request;
};

TEST_F(RealPrintDialog, OffersTheRememberedPagesAndHandsTheRangeBack)
{
    // A remembered choice of pages 2 to 3 and 2 copies, which the dialog should open on.
    request.choice = {prPageNums, 2, 3, 2, false};
    QStringList printers;
    // Each value starts at something the dialog must overwrite, and selectionOffered starts at
    // true, so a widget that is not found fails the test.
    int from = 0, to = 0, lowest = 0, highest = 0, copies = 0;
    bool pagesChosen = false, selectionOffered = true;
    whenModalShows([&](QWidget* modal) {
        const auto* list = modal->findChild<QComboBox*>("printers");
        for (int i = 0; list && i < list->count(); ++i)
            printers << list->itemText(i);
        if (auto* box = modal->findChild<QSpinBox*>("from")) {
            from = box->value();
            lowest = box->minimum();
        }
        if (auto* box = modal->findChild<QSpinBox*>("to")) {
            to = box->value();
            highest = box->maximum();
        }
        if (auto* button = modal->findChild<QAbstractButton*>("printRange"))
            pagesChosen = button->isChecked();
        if (auto* button = modal->findChild<QAbstractButton*>("printSelection"))
            selectionOffered = !button->isHidden() && button->isEnabled();
        if (auto* box = modal->findChild<QSpinBox*>("copies")) {
            copies = box->value();
            box->setValue(3);
        }
        // Accepted through the meta-object system, as a press of OK would be.
        QMetaObject::invokeMethod(modal, "accept");
    });

    const PrintAnswer answer = ModalSeam::current().print(request);

    EXPECT_EQ(printers, QStringList{request.printer.printerName});   // no printing to a file
    EXPECT_TRUE(pagesChosen);
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 3);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 5);
    EXPECT_EQ(copies, 2);
    EXPECT_FALSE(selectionOffered);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.printer.printerName, request.printer.printerName);
    EXPECT_EQ(answer.choice.range, prPageNums);
    EXPECT_EQ(answer.choice.fromPage, 2);
    EXPECT_EQ(answer.choice.toPage, 3);
    EXPECT_EQ(answer.choice.copies, 3);
}

TEST_F(RealPrintDialog, OpensForAnEmptyTextAndEscapeCancels)
{
    // A highest page of zero must still open the dialog.
    request.maxPage = 0;
    bool shown = false;
    whenModalShows([&](QWidget* modal) {
        shown = true;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_FALSE(ModalSeam::current().print(request).accepted);
    // Checks that the false result came from Escape on a dialog that actually showed.
    EXPECT_TRUE(shown);
}
