/*
 * Checks which pages PrintPageRange sends to the recording printer and in what order. The full
 * range gives the layout's pages in one job, and copies come page by page within that single job.
 * Out-of-range bounds and copy counts are clamped, and a range with no page of text starts no job.
 * A wrapped view prints at the page width and gets its window wrap back. Forced page breaks start
 * printed pages. Each test loads a scratch file, reformats it and compares the recorded pages with
 * testing_env::layoutPages.
 */
#include "common/LayoutPages.h"
#include "common/QtPrinters.h"
#include "common/RecordingPrinter.h"
#include "common/TestEnvironment.h"
#include "platform/printing/TPrinter.h"
#include "platform/richtext/TWPRichText.h"

#include <gtest/gtest.h>

using platform::TWPRichText;

namespace {

// Numbered lines of a few words each: three pages at the view's page settings.
QByteArray numberedLines(int count, const QByteArray& tail = "of the printed text")
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "Line " + QByteArray::number(i) + " " + tail + "\r\n";
    return text;
}

class PrintPageRangeTest : public ::testing::Test {
protected:
    // The default name has a .txt extension, so the file loads as plain text.
    void load(const QByteArray& content, const QString& name = "print.txt")
    {
        view.LoadDocument(testing_env::writeScratchFile(name, content));
        view.ReformatAll();
    }
    // A missing job records a failure and yields an empty list, so the caller's comparison fails
    // instead of indexing past the end of the jobs.
    std::vector<QStringList> printedPages(size_t job = 0)
    {
        EXPECT_GT(system.jobs().size(), job);
        return system.jobs().size() > job ? system.jobs()[job].pages() : std::vector<QStringList>{};
    }

    testing_env::RecordingPrinter system;
    TWPRichText view;
};

TEST_F(PrintPageRangeTest, AllPagesAreTheLayoutsPagesInOneJob)
{
    load(numberedLines(120));
    // The print title is passed through as the job's title.
    view.PrintParameter.PrintTitle = "/data/print.txt";
    const std::vector<QStringList> layout = testing_env::layoutPages(view);
    ASSERT_EQ(layout.size(), 3u);
    // More than ten lines on the middle page keeps the page comparison from passing on nearly
    // empty pages.
    ASSERT_GT(layout[1].size(), 10);

    view.PrintPageRange(1, view.NumberOfPages());

    ASSERT_EQ(system.jobs().size(), 1u);
    EXPECT_EQ(system.jobs()[0].title, "/data/print.txt");
    EXPECT_EQ(system.jobs()[0].copyCount, 1);
    EXPECT_EQ(system.jobs()[0].printerName, "Recorder");
    EXPECT_EQ(printedPages(), layout);
}

// Three copies of pages 2 to 3 are laid out as six pages in one job. The job's copy count stays 1.
TEST_F(PrintPageRangeTest, EachPageOfARangeComesInItsCopiesInARow)
{
    load(numberedLines(120));
    view.PrintParameter.NumberOfCopies = 3;
    const std::vector<QStringList> layout = testing_env::layoutPages(view);

    view.PrintPageRange(2, 3);

    EXPECT_EQ(system.jobs()[0].copyCount, 1);
    EXPECT_EQ(printedPages(), std::vector<QStringList>({layout[1], layout[1], layout[1], layout[2], layout[2], layout[2]}));
}

// Bounds and copies are clamped. A From of 0 or below starts at page one, a To past the end stops
// at the last page, and a copy count below one prints once.
TEST_F(PrintPageRangeTest, RangeEdges)
{
    struct Case {
        int from;
        int to;
        int copies;
        std::vector<int> pages;   // 0-based layout pages expected on paper
    };
    const Case cases[] = {
        {0, 1, 1, {0}},          // From 0 counts as 1
        {2, 99, 1, {1, 2}},      // a To beyond the text ends at its last page
        {3, 3, 0, {2}},          // fewer than one copy prints once
        {-4, 2, -1, {0, 1}},
    };
    load(numberedLines(120));
    const std::vector<QStringList> layout = testing_env::layoutPages(view);
    size_t job = 0;
    for (const Case& c : cases) {
        // The copy count persists on the view, so it is set before each case's print.
        view.PrintParameter.NumberOfCopies = c.copies;
        view.PrintPageRange(c.from, c.to);
        std::vector<QStringList> expected;
        for (int page : c.pages)
            expected.push_back(layout[static_cast<size_t>(page)]);
        // Each case's print adds one job, so the job index follows the case.
        EXPECT_EQ(printedPages(job++), expected) << c.from << ".." << c.to;
    }
}

TEST_F(PrintPageRangeTest, NoPageOfTextStartsNoJob)
{
    load(numberedLines(5));
    // A To before the From selects nothing. The five-line text has a single page, so 2 to 3
    // selects nothing either.
    view.PrintPageRange(1, 0);
    view.PrintPageRange(2, 3);
    // An empty file has zero pages, which makes the last range 1 to 0.
    load("", "empty.txt");
    EXPECT_EQ(view.NumberOfPages(), 0);
    view.PrintPageRange(1, view.NumberOfPages());
    EXPECT_TRUE(system.jobs().empty());
}

TEST_F(PrintPageRangeTest, WrappedViewPrintsAtThePageWidthAndWrapsAgainAfterwards)
{
    // The view is sized before loading, so wrapping follows its 300-pixel width.
    view.resize(300, 200);
    // Each line repeats the tail six times, which is longer than both the window and the page
    // width.
    load(numberedLines(60, QByteArray("words that run on ").repeated(6)));
    view.SetWordWrap(true);
    const int windowWrap = view.engine().wrapWidth();
    // The window's wrap must be narrower than the page's text width; otherwise printing at the
    // page width would prove nothing.
    ASSERT_LT(windowWrap, view.engine().pageSettings().textWidth());
    const int windowLines = view.engine().lineCount();
    view.SetWordWrap(false);
    // With wrapping off, layoutPages gives the text as it breaks at the page width, which is what
    // the printout must match.
    const std::vector<QStringList> pageLayout = testing_env::layoutPages(view);
    view.SetWordWrap(true);

    view.PrintPageRange(1, 99);

    EXPECT_EQ(printedPages(), pageLayout);
    // After printing, the wrap width and line count are back to the window's values.
    EXPECT_EQ(view.engine().wrapWidth(), windowWrap);
    EXPECT_EQ(view.engine().lineCount(), windowLines);
}

TEST_F(PrintPageRangeTest, PageBreaksBeforeParagraphsStartPrintedPages)
{
    load("first page\r\nsecond page\r\nstill second\r\nthird page\r\n");
    // Paragraph indexes start at 0, so the breaks fall before "second page" and "third page".
    // ReformatAll repaginates with them.
    view.Paragraphs().SetNewPageBefore(1, true);
    view.Paragraphs().SetNewPageBefore(3, true);
    view.ReformatAll();
    ASSERT_EQ(view.NumberOfPages(), 3);

    view.PrintPageRange(1, 3);

    EXPECT_EQ(printedPages(), std::vector<QStringList>({{"first page"}, {"second page", "still second"}, {"third page"}}));
}

} // namespace
