/*
 * Tests TPrinter's single shared instance against RecordingPrinter, which supplies the printer
 * list and the default printer and records each job sent. The instance keeps its state between
 * tests, so each test makes its own RecordingPrinter and selects a printer before anything else.
 * errorOf turns an EPrinter into its message, so refusals can be compared as text.
 */
#include "common/QtPrinters.h"
#include "common/RecordingPrinter.h"
#include "platform/core/Exception.h"
#include "platform/printing/TPrinter.h"

#include <gtest/gtest.h>

namespace {

using platform::TPrinter;

// Returns an empty string when nothing is thrown; exceptions of other types pass through.
QString errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const platform::EPrinter& error) {
        return error.message();
    }
    return {};
}

void drawLine(TPrinter& printer, const QString& text)
{
    QPainter& canvas = printer.Canvas();
    canvas.setFont(QFont("DejaVu Sans", 12));
    // Draws one inch in from the page origin on each axis, measured with the device's logical DPI.
    canvas.drawText(QPointF(canvas.device()->logicalDpiX(), canvas.device()->logicalDpiY()), text);
}

TEST(TPrinterTest, IndexMinusOneChoosesTheDefaultPrinterWithItsDefaults)
{
    testing_env::RecordingPrinter system({"First", "Office"}, "Office");
    TPrinter& printer = TPrinter::instance();
    printer.SetPrinterIndex(0);
    EXPECT_EQ(printer.Settings().printerName, "First");
    platform::PrinterSettings changed = printer.Settings();
    changed.pageLayout.setOrientation(QPageLayout::Landscape);
    printer.SetSettings(changed);

    // Index -1 selects the default printer with its default settings, so the landscape change made
    // while First was selected is not carried over.
    printer.SetPrinterIndex(-1);
    EXPECT_EQ(printer.Settings().printerName, "Office");
    EXPECT_EQ(printer.Settings().pageLayout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.Printers(), QStringList({"First", "Office"}));
}

TEST(TPrinterTest, NoDefaultPrinterIsAnErrorAndKeepsTheChoice)
{
    testing_env::RecordingPrinter system({"First"}, "First");
    TPrinter& printer = TPrinter::instance();
    printer.SetPrinterIndex(-1);
    // The default is removed after the selection. First, the earlier choice, must survive both
    // failed calls.
    system.setDefaultPrinter("");
    EXPECT_EQ(errorOf([&] { printer.SetPrinterIndex(-1); }), "There is no default printer currently selected");
    // Index 1 lies past the end of the one-printer list.
    EXPECT_EQ(errorOf([&] { printer.SetPrinterIndex(1); }), "Printer selected is not valid");
    EXPECT_EQ(printer.Settings().printerName, "First");
}

TEST(TPrinterTest, JobCarriesItsTitleAndPagesInOrderWithOneCopy)
{
    testing_env::RecordingPrinter system({"First", "Office"}, "Office");
    TPrinter& printer = TPrinter::instance();
    printer.SetPrinterIndex(-1);
    printer.Title = "/home/user/report.txt";
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    drawLine(printer, "Page one");
    printer.NewPage();
    drawLine(printer, "Page two");
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());

    ASSERT_EQ(system.jobs().size(), 1u);
    const auto& job = system.jobs().front();
    EXPECT_EQ(job.title, "/home/user/report.txt");
    EXPECT_EQ(job.printerName, "Office");
    // One job carries the title, the chosen printer, one copy, and one text list per page in
    // drawing order.
    EXPECT_EQ(job.copyCount, 1);
    const std::vector<QStringList> pages = job.pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], QStringList{"Page one"});
    EXPECT_EQ(pages[1], QStringList{"Page two"});
}

TEST(TPrinterTest, PagingOutsideAJobAndASecondJobAreRefused)
{
    testing_env::RecordingPrinter system;
    TPrinter& printer = TPrinter::instance();
    printer.SetPrinterIndex(-1);
    // NewPage and EndDoc throw outside a job, a second BeginDoc throws during one, and Abort ends
    // the job.
    EXPECT_EQ(errorOf([&] { printer.NewPage(); }), "Printer is not currently printing");
    EXPECT_EQ(errorOf([&] { printer.EndDoc(); }), "Printer is not currently printing");
    printer.BeginDoc();
    EXPECT_EQ(errorOf([&] { printer.BeginDoc(); }), "Printing in progress");
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
}

} // namespace
