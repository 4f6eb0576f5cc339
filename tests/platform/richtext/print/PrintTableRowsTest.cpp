#include "common/QtPrinters.h"
#include "common/RecordingPrinter.h"
#include "common/TestEnvironment.h"
#include "platform/richtext/TWPRichText.h"

#include <gtest/gtest.h>

using platform::TWPRichText;

namespace {

// Where a word is printed: its page (from 0) and its top in points; page -1 when not printed.
std::pair<int, double> printedAt(const testing_env::RecordingPrinter::Job& job, const QString& word)
{
    const auto pages = job.wordTops();
    for (size_t page = 0; page < pages.size(); ++page)
        for (const auto& [text, top] : pages[page])
            if (text == word)
                return {static_cast<int>(page), top};
    return {-1, 0.0};
}

// A row that does not fit at the foot of the first page: its narrow first cell holds one
// word a line, and the page has room for two of them.
TEST(PrintTableRows, SplitRowContinuesAtTheTopOfTheNextPage)
{
    testing_env::RecordingPrinter system;
    TWPRichText view;
    view.LoadDocument(testing_env::writeScratchFile("one.rtf", "{\\rtf1 Top\\par}"));
    view.ReformatAll();
    auto& engine = view.engine();
    const int perPage = engine.pageSettings().textHeight() / engine.line(0).height;
    QByteArray rtf = "{\\rtf1 Top\\par ";
    for (int i = 1; i < perPage - 2; ++i)
        rtf += "fill\\par ";
    rtf += "\\trowd\\cellx700\\cellx4000\\pard\\intbl Alpha Bravo Cobra Delta\\cell Right\\cell\\row\\pard After\\par}";
    view.LoadDocument(testing_env::writeScratchFile("row.rtf", rtf));
    view.ReformatAll();
    ASSERT_EQ(view.NumberOfPages(), 2);

    view.PrintPageRange(1, 2);
    ASSERT_EQ(system.jobs().size(), 1u);
    const auto& job = system.jobs()[0];
    const auto top = printedAt(job, "Top");
    const auto alpha = printedAt(job, "Alpha");
    const auto right = printedAt(job, "Right");
    const auto cobra = printedAt(job, "Cobra");
    const auto after = printedAt(job, "After");
    EXPECT_EQ(top.first, 0);
    EXPECT_EQ(alpha.first, 0);
    EXPECT_EQ(printedAt(job, "Bravo").first, 0);
    EXPECT_EQ(right.first, 0);
    EXPECT_DOUBLE_EQ(right.second, alpha.second);
    EXPECT_GT(alpha.second, top.second);
    EXPECT_EQ(cobra.first, 1);
    EXPECT_EQ(printedAt(job, "Delta").first, 1);
    EXPECT_NEAR(cobra.second, top.second, 0.5);   // the next page's first line
    EXPECT_EQ(after.first, 1);
    EXPECT_GT(after.second, printedAt(job, "Delta").second);
}

} // namespace
