/*
 * Tests printing from the menu item and the toolbar button. The recording printer keeps each job's
 * title, printer, copy count and pages, and the dialogs double answers the print dialog and
 * message boxes from queued answers. pageLayout gives the expected pages by laying out the view
 * with word wrap off, as printing does. Tests check the request offered to the dialog, the jobs
 * recorded, and the view's word wrap, selection and PrintParameter afterwards.
 */
#include "ViewerTestSupport.h"
#include "common/LayoutPages.h"
#include "common/RecordingPrinter.h"

namespace {

using platform::PrintAnswer;
using platform::PrintRequest;
using platform::prAllPages;
using platform::prPageNums;

// Lines long enough to wrap in the window but not on the page: three pages at the page width.
QByteArray longLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "Line " + QByteArray::number(i) + " runs on past the window's right edge\r\n";
    return text;
}

class PrintTest : public ViewerTest {
protected:
    void openFile(const QString& path)
    {
        dialogs.chooseFile(path);
        form->OpenAllFiles->Click();
    }
    QString openText(const QByteArray& content, const QString& name = "print/letter.txt")
    {
        const QString path = testing_env::writeScratchFile(name, content);
        openFile(path);
        return path;
    }
    platform::TWPRichText& view() { return *form->MainwpText; }
    // The layout's pages at the page width, whatever the view's setting.
    std::vector<QStringList> pageLayout()
    {
        // Word wrap is saved and put back, so computing the layout leaves the view as it was.
        const bool wordWrap = view().WordWrap();
        view().SetWordWrap(false);
        std::vector<QStringList> pages = testing_env::layoutPages(view());
        view().SetWordWrap(wordWrap);
        return pages;
    }
    std::vector<QStringList> jobPages(size_t job = 0)
    {
        // EXPECT rather than ASSERT, so a missing job records a failure and yields no pages
        // instead of reading past the end.
        EXPECT_GT(printer.jobs().size(), job);
        return printer.jobs().size() > job ? printer.jobs()[job].pages() : std::vector<QStringList>{};
    }

    testing_env::RecordingPrinter printer;
};

TEST_F(PrintTest, AllPagesGoOutOnceInOneJobNamedByTheFile)
{
    start();
    const QString path = openText(longLines(150));
    const std::vector<QStringList> pages = pageLayout();
    ASSERT_EQ(pages.size(), 3u);
    // Queues an accepted answer for all pages and one copy.
    dialogs.confirmPrint(prAllPages, 0, 0, 1);
    form->menuPrint->Click();

    ASSERT_EQ(dialogs.prints().size(), 1u);
    EXPECT_EQ(dialogs.prints()[0].printer.printerName, "Recorder");
    // The dialog is offered page numbers from 1 to the layout's page count of 3.
    EXPECT_TRUE(dialogs.prints()[0].pageNumbers);
    EXPECT_EQ(dialogs.prints()[0].minPage, 1);
    EXPECT_EQ(dialogs.prints()[0].maxPage, 3);
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0].title, path);
    EXPECT_EQ(printer.jobs()[0].copyCount, 1);
    EXPECT_EQ(jobPages(), pages);
    // After the job the view's PrintParameter holds the copy count and the file's path as title.
    EXPECT_EQ(form->MainwpText->PrintParameter.NumberOfCopies, 1);
    EXPECT_EQ(form->MainwpText->PrintParameter.PrintTitle, path);
}

TEST_F(PrintTest, ThreeCopiesOfARangeComePageByPageFromTheToolButton)
{
    start();
    openText(longLines(150));
    const std::vector<QStringList> pages = pageLayout();
    dialogs.answerPrint([](const PrintRequest& request) {
        // Pages 2 to 3 with three copies: the job has one copy and each page three times in a row,
        // 2, 2, 2, 3, 3, 3.
        return PrintAnswer{true, request.printer, {prPageNums, 2, 3, 3, true}};
    });
    form->TBPrint->trigger();

    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0].copyCount, 1);
    EXPECT_EQ(jobPages(), std::vector<QStringList>({pages[1], pages[1], pages[1], pages[2], pages[2], pages[2]}));
}

TEST_F(PrintTest, WordWrapIsOffForTheDialogAndThePrintAndComesBack)
{
    start();
    // A narrow window makes the long lines wrap on screen.
    form->resize(400, 300);
    openText(longLines(150));
    view().SetWordWrap(true);
    const int windowLines = view().engine().lineCount();
    const std::vector<QStringList> pages = pageLayout();
    ASSERT_GT(windowLines, view().engine().lineCount() / 2);   // the window wraps the lines
    const bool checked = form->WordWrap1->Checked();

    // confirm true prints and false cancels. Either way wrap is off during the dialog and back
    // afterwards with the same line count and menu check, and only the confirmed run makes a job.
    for (bool confirm : {true, false}) {
        dialogs.answerPrint([&](const PrintRequest& request) {
            EXPECT_FALSE(view().WordWrap());
            EXPECT_EQ(request.maxPage, 3);
            return PrintAnswer{confirm, request.printer, {prAllPages, 0, 0, 1, false}};
        });
        form->menuPrint->Click();
        EXPECT_TRUE(view().WordWrap());
        EXPECT_EQ(view().engine().lineCount(), windowLines);
        EXPECT_EQ(form->WordWrap1->Checked(), checked);
    }
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(jobPages(), pages);
}

TEST_F(PrintTest, WordWrapOffStaysOff)
{
    start();
    openText(longLines(10));
    dialogs.confirmPrint(prAllPages, 0, 0, 1);
    form->menuPrint->Click();
    EXPECT_FALSE(view().WordWrap());
    EXPECT_EQ(printer.jobs().size(), 1u);
}

TEST_F(PrintTest, CancelPrintsNothingAndKeepsSettingsAndSelection)
{
    start();
    const QString first = openText(longLines(20), "print/first.txt");
    // The first run prints two copies of the first file; then a second file is opened and its
    // whole text selected.
    dialogs.confirmPrint(prAllPages, 0, 0, 2);
    form->menuPrint->Click();
    openText(longLines(20), "print/second.txt");
    view().SelectWholeText();

    dialogs.cancelPrint();
    form->menuPrint->Click();

    EXPECT_EQ(printer.jobs().size(), 1u);
    // The cancelled run leaves the earlier copy count, title and the selection untouched.
    EXPECT_EQ(view().PrintParameter.NumberOfCopies, 2);
    EXPECT_EQ(view().PrintParameter.PrintTitle, first);
    EXPECT_TRUE(view().engine().hasSelection());
}

TEST_F(PrintTest, SecondRunOpensOnTheDefaultPrinterWithTheEarlierRange)
{
    start();
    openText(longLines(150));
    // The first run picks pages 2 to 3 on another printer.
    dialogs.confirmPrint(prPageNums, 2, 3, 1, "Second recorder");
    form->menuPrint->Click();
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0].printerName, "Second recorder");
    openText(longLines(90), "print/shorter.txt");

    // The second run is offered on the default printer again, with the earlier range 2 to 3 even
    // though the 90-line file has only 2 pages; the answer picks page 2.
    dialogs.confirmPrint(prPageNums, 2, 2, 1);
    form->menuPrint->Click();

    ASSERT_EQ(dialogs.prints().size(), 2u);
    const PrintRequest& second = dialogs.prints()[1];
    EXPECT_EQ(second.printer.printerName, "Recorder");
    EXPECT_EQ(second.choice.range, prPageNums);
    EXPECT_EQ(second.choice.fromPage, 2);
    EXPECT_EQ(second.choice.toPage, 3);
    EXPECT_EQ(second.minPage, 1);
    EXPECT_EQ(second.maxPage, 2);
    ASSERT_EQ(printer.jobs().size(), 2u);
    EXPECT_EQ(printer.jobs()[1].printerName, "Recorder");
    // Computed after the shorter file is open, so the expected page is its second page.
    EXPECT_EQ(jobPages(1), std::vector<QStringList>({pageLayout()[1]}));
}

TEST_F(PrintTest, SelectionPrintsTheWholeTextAndIsGoneAfterwards)
{
    start();
    openText(longLines(150));
    view().MoveCaretToPosition(10);
    // The selection is made by moving the caret and then extending it; printing still covers the
    // whole text and clears the selection.
    view().engine().setCaret(200, true);
    ASSERT_TRUE(view().engine().hasSelection());
    dialogs.confirmPrint(prAllPages, 0, 0, 1);
    form->menuPrint->Click();
    EXPECT_EQ(jobPages(), pageLayout());
    EXPECT_FALSE(view().engine().hasSelection());
}

TEST_F(PrintTest, FormFeedBreaksStartPrintedPages)
{
    start();
    // Each \'0c between paragraphs is a form feed that starts a new page, giving three pages of
    // one line each.
    openText("{\\rtf1\\ansi first\\par\n\\'0c\\par\nsecond\\par\n\\'0c\\par\nthird\\par\n}", "print/ff.rtf");
    ASSERT_EQ(view().NumberOfPages(), 3);
    dialogs.confirmPrint(prAllPages, 0, 0, 1);
    form->menuPrint->Click();
    EXPECT_EQ(jobPages(), std::vector<QStringList>({{"first"}, {"second"}, {"third"}}));
}

TEST_F(PrintTest, EmptyTextOffersNoPagesAndPrintsNone)
{
    start();
    openText("", "print/empty.txt");
    dialogs.confirmPrint(prAllPages, 0, 0, 1);
    form->menuPrint->Click();
    ASSERT_EQ(dialogs.prints().size(), 1u);
    EXPECT_EQ(dialogs.prints()[0].minPage, 1);
    // An empty text offers a range from 1 to 0 and produces no job.
    EXPECT_EQ(dialogs.prints()[0].maxPage, 0);
    EXPECT_TRUE(printer.jobs().empty());
}

TEST_F(PrintTest, NoDefaultPrinterShowsTheErrorAndRestoresWordWrap)
{
    // An empty default printer name means no printer is selected: the error shows before any
    // dialog, and PrintTitle stays empty.
    printer.setDefaultPrinter("");
    start();
    openText(longLines(10));
    view().SetWordWrap(true);
    dialogs.answerMessage(platform::mrOk);
    form->menuPrint->Click();
    EXPECT_EQ(lastErrorText(), "There is no default printer currently selected.");
    EXPECT_TRUE(dialogs.prints().empty());
    EXPECT_TRUE(printer.jobs().empty());
    EXPECT_TRUE(view().WordWrap());
    EXPECT_EQ(view().PrintParameter.PrintTitle, "");
}

TEST_F(PrintTest, FailedJobShowsTheErrorAndRestoresWordWrap)
{
    start();
    openText(longLines(10));
    view().SetWordWrap(true);
    // The job is refused after the dialog is confirmed, and the error names the printer.
    printer.refuseJobs();
    dialogs.confirmPrint(prAllPages, 0, 0, 1);
    dialogs.answerMessage(platform::mrOk);
    form->menuPrint->Click();
    EXPECT_EQ(lastErrorText(), "The printer \"Recorder\" cannot take a job.");
    EXPECT_TRUE(view().WordWrap());
}

struct LoadingRoad {
    const char* name;
    const char* shown;   // the job name; empty for the file's own path
    platform::TMenuItem* TformView::*item;
};

void PrintTo(const LoadingRoad& road, std::ostream* out) { *out << road.name; }

class PrintJobNameTest : public PrintTest, public ::testing::WithParamInterface<LoadingRoad> {};

TEST_P(PrintJobNameTest, JobIsNamedAsTheLoadingRoadNamedTheFile)
{
    const LoadingRoad& road = GetParam();
    mapDriveC();
    testing_env::writeScratchFile("drive-c/Config.sys", "FILES=40\r\n");
    testing_env::writeScratchFile("drive-c/Autoexec.bat", "PATH C:\\\r\n");
    // The job title is compared with this path exactly as returned.
    const QString argument = testing_env::writeScratchFile("print/../print/argument.txt", "from the command line\r\n");
    // Without a menu item the file comes from the command line; otherwise the entry loads it from
    // the mapped drive C.
    start(road.item ? QStringList{} : QStringList{argument});
    if (road.item)
        (form.get()->*road.item)->Click();
    dialogs.confirmPrint(prAllPages, 0, 0, 1);
    form->menuPrint->Click();
    ASSERT_EQ(printer.jobs().size(), 1u);
    // Start-up entries name the job by the drive-letter name they show, not by the scratch path.
    EXPECT_EQ(printer.jobs()[0].title, road.item ? QString(road.shown) : argument);
}

INSTANTIATE_TEST_SUITE_P(Roads, PrintJobNameTest,
                         ::testing::Values(LoadingRoad{"CommandLine", "", nullptr},
                                           LoadingRoad{"Config", "C:\\CONFIG.SYS", &TformView::OpenConfig},
                                           LoadingRoad{"Autoexec", "C:\\AUTOEXEC.BAT", &TformView::OpenAutoexec}));

} // namespace
