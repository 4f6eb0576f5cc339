/*
 * Checks page counting and each line's page number. A page takes as many plain lines as fit in the
 * page's text height, and a flagged paragraph starts a fresh page. A flag on the first paragraph,
 * or on a paragraph already at a page's start, adds nothing.
 */
#include "../EngineFixture.h"

namespace {

struct PagesCase {
    const char* name;
    int paragraphs;           // one line each
    std::vector<int> flagged; // paragraphs that start a new page
    int pages;
};

} // namespace

class EnginePages : public EngineFixture {
protected:
    // Whole lines per page; the division drops a part line that would not fit.
    int linesPerPage() const { return engine.pageSettings().textHeight() / lineHeight(); }
};

TEST_F(EnginePages, CountsOnePageAndOneMoreForEachOverflowOrFlag)
{
    const int n = linesPerPage();
    const PagesCase cases[] = {
        {"one line", 1, {}, 1},
        {"a page filled exactly", n, {}, 1},
        {"one line over", n + 1, {}, 2},
        {"several pages", 3 * n + 1, {}, 4},
        {"a flag", 3, {1}, 2},
        {"a run of flagged paragraphs", 4, {1, 2, 3}, 4},
        {"a flag where the page overflows anyway counts once", n + 1, {n}, 2},
        {"a flag after a flagged page", n + 5, {3, n}, 3},
        {"the first paragraph's flag starts no page", 2, {0}, 1},
    };
    for (const PagesCase& c : cases) {
        setParagraphs(std::vector<std::string>(static_cast<size_t>(c.paragraphs), "line"));
        for (int p : c.flagged)
            engine.setNewPageBefore(p, true);
        EXPECT_EQ(engine.numberOfPages(), c.pages) << c.name;
    }
}

TEST_F(EnginePages, AnEmptyTextHasNoPage)
{
    // No text or a single empty paragraph makes no page, but two empty paragraphs make one.
    EXPECT_EQ(engine.numberOfPages(), 0);
    setParagraphs({""});
    EXPECT_EQ(engine.numberOfPages(), 0);
    setParagraphs({"", ""});
    EXPECT_EQ(engine.numberOfPages(), 1);
}

TEST_F(EnginePages, LinesKnowTheirPage)
{
    const int n = linesPerPage();
    setParagraphs(std::vector<std::string>(static_cast<size_t>(2 * n + 10), "line"));
    engine.setNewPageBefore(5, true);
    EXPECT_EQ(engine.line(4).page, 0);
    EXPECT_EQ(engine.line(5).page, 1);
    EXPECT_EQ(engine.line(5 + n - 1).page, 1);
    EXPECT_EQ(engine.line(5 + n).page, 2);
    engine.setNewPageBefore(5, false);
    EXPECT_EQ(engine.line(5).page, 0);
    EXPECT_EQ(engine.line(n).page, 1);
}

TEST_F(EnginePages, WrappedLinesFillPagesOneByOne)
{
    setParagraphs({std::string(static_cast<size_t>(linesPerPage() + 1), 'x')});
    // One character per line makes the single paragraph n+1 lines long, one more than a page.
    engine.setWrapWidth(advance());
    EXPECT_EQ(engine.numberOfPages(), 2);
}

TEST_F(EnginePages, ReformattingClearsTheFirstParagraphsFlag)
{
    setParagraphs({"a", "b"});
    engine.setNewPageBefore(0, true);
    // reformatAll drops the flag of paragraph 0, which starts no page anyway, and keeps the
    // others.
    engine.reformatAll();
    EXPECT_FALSE(engine.document().newPageBefore(0));
    engine.setNewPageBefore(1, true);
    engine.reformatAll();
    EXPECT_TRUE(engine.document().newPageBefore(1));
    EXPECT_EQ(engine.numberOfPages(), 2);
}

TEST_F(EnginePages, AShorterPageHoldsFewerLines)
{
    setParagraphs(std::vector<std::string>(10, "line"));
    EXPECT_EQ(engine.numberOfPages(), 1);
    platform::richtext::PageSettings page;
    page.height = page.marginTop + page.marginBottom + 3 * lineHeight();
    engine.setPageSettings(page);
    // At three lines per page, ten lines fill three pages and spill one line onto a fourth.
    EXPECT_EQ(engine.numberOfPages(), 4);
}
