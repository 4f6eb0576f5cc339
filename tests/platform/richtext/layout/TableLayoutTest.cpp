/*
 * Tests how the engine lays out RTF table rows: cells side by side inside their gaps, rows as tall
 * as their tallest cell, nested rows inside an outer cell, copied text, caret order, clicks, and
 * rows kept together or split across pages. The last test feeds rows that break the usual
 * structure and checks only bounds. The fixture's fixed-width font lets each expected x and top be
 * written as advances and line heights.
 */
#include "RtfLayoutFixture.h"

#include <cstdlib>
#include <string>

namespace {

using platform::richtext::FormattedLine;

// linesOf walks every formatted line through engine.line, so it lays out the whole text and keeps
// the lines in order.
class TableLayout : public RtfLayoutFixture {
protected:
    // The formatted lines of a paragraph.
    std::vector<FormattedLine> linesOf(int paragraph)
    {
        std::vector<FormattedLine> lines;
        for (int i = 0; i < engine.lineCount(); ++i)
            if (engine.line(i).paragraph == paragraph)
                lines.push_back(engine.line(i));
        return lines;
    }

    void setPageLines(int lines)
    {
        platform::richtext::PageSettings page;
        // Adds `lines` line heights to the margins, so the text area of a page holds that many
        // lines.
        page.height = page.marginTop + page.marginBottom + lines * lineHeight();
        engine.setPageSettings(page);
    }

    // A row of two cells, the first `tall` lines of one word each (the cell is one word
    // wide), then a paragraph after it.
    static std::string rowAfter(int fillers, int tall, const std::string& rowWords)
    {
        std::string rtf = "{\\rtf1 ";
        for (int i = 0; i < fillers; ++i)
            rtf += "fill\\par ";
        // rowWords goes between \trowd and the first \cellx, where row properties such as \trkeep
        // belong; the left cell spans 0 to 1000 and the right one 1000 to 4000.
        rtf += "\\trowd" + rowWords + "\\cellx1000\\cellx4000\\pard\\intbl ";
        for (int i = 0; i < tall; ++i)
            rtf += "word ";
        // Paragraphs are numbered fillers first, then the left cell, the right cell, and "After";
        // with rowAfter(4, 4, ...) these are 0 to 3, then 4, 5 and 6.
        return rtf + "\\cell Right\\cell\\row\\pard After\\par}";
    }
};

TEST_F(TableLayout, CellsStandSideBySideAndTheRowIsAsTallAsItsTallestCell)
{
    // \trgaph60 insets each cell's text by 60 twips on both sides, so the left cell's text runs
    // from 60 to 1940 and the right cell's starts at 2060.
    load("{\\rtf1 \\trowd\\trgaph60\\cellx2000\\cellx6000\\pard\\intbl "
         "one two three four five six seven eight\\cell Short\\cell\\row\\pard After\\par}");
    const std::vector<FormattedLine> left = linesOf(0);
    const std::vector<FormattedLine> right = linesOf(1);
    ASSERT_GE(left.size(), 3u);
    ASSERT_EQ(right.size(), 1u);
    for (const FormattedLine& line : left) {
        EXPECT_EQ(line.x, 60);
        EXPECT_LE(line.x + line.width, 2000 - 60);
    }
    EXPECT_EQ(right[0].x, 2060);
    EXPECT_EQ(right[0].top, 0);
    EXPECT_EQ(left[1].top, lineHeight());
    // The row is as tall as its tallest cell, the left one, and the paragraph after it starts at
    // that height.
    const int64_t rowHeight = static_cast<int64_t>(left.size()) * lineHeight();
    EXPECT_EQ(right[0].rowHeight, rowHeight);
    EXPECT_EQ(linesOf(2).at(0).top, rowHeight);
    EXPECT_EQ(linesOf(2).at(0).x, 0);
    EXPECT_EQ(engine.textHeight(), rowHeight + lineHeight());
}

TEST_F(TableLayout, CellsWrapAtTheirEdgesWithWordWrapOff)
{
    load("{\\rtf1 \\trowd\\cellx2000\\pard\\intbl one two three four five six seven eight\\cell\\row}");
    // A very wide wrap width still leaves each line bounded by its cell's edge.
    engine.setWrapWidth(100000);
    EXPECT_GE(linesOf(0).size(), 3u);
}

TEST_F(TableLayout, NestedRowLiesInsideItsOuterCell)
{
    load("{\\rtf1 \\trowd\\cellx3000\\cellx7000\\pard\\intbl Left\\cell Top\\par"
         "\\pard\\intbl\\itap2 x\\nestcell y\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2500\\nestrow}"
         "{\\nonesttables x\\tab y\\par}\\pard\\intbl\\itap1 Below\\cell\\row\\pard After\\par}");
    const int h = lineHeight();
    EXPECT_EQ(linesOf(0).at(0).top, 0);
    EXPECT_EQ(linesOf(1).at(0).top, 0);
    EXPECT_EQ(linesOf(1).at(0).x, 3000);
    EXPECT_EQ(linesOf(2).at(0).x, 3000);
    EXPECT_EQ(linesOf(2).at(0).top, h);
    // The nested row's \cellx values count from the outer cell's left edge, so its second cell
    // starts at 3000 + 1000.
    EXPECT_EQ(linesOf(3).at(0).x, 4000);
    EXPECT_EQ(linesOf(3).at(0).top, h);
    // The \nonesttables paragraph still gets its own line, below the nested row.
    EXPECT_EQ(linesOf(4).at(0).top, 2 * h);
    EXPECT_EQ(linesOf(5).at(0).top, 3 * h);

    const std::vector<platform::richtext::CellBox> cells = engine.rowCells(0);
    // The first outer cell ends first, then the two nested cells, then the second outer cell that
    // holds them.
    ASSERT_EQ(cells.size(), 4u);   // in the order they end: the nested row's two within the second
    EXPECT_EQ(cells[0].right, 3000);
    EXPECT_EQ(cells[0].height, 3 * h);
    EXPECT_EQ(cells[1].left, 3000);
    EXPECT_EQ(cells[1].right, 4000);
    EXPECT_EQ(cells[1].top, h);
    EXPECT_EQ(cells[1].height, h);
    EXPECT_EQ(cells[2].left, 4000);
    EXPECT_EQ(cells[3].left, 3000);
    EXPECT_EQ(cells[3].height, 3 * h);
}

TEST_F(TableLayout, CopyGivesCellsBetweenTabsAndRowsOnLines)
{
    load("{\\rtf1 \\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row"
         "\\pard\\intbl c\\par c2\\cell d\\cell\\row\\pard e}");
    engine.selectAll();
    // Cells are joined by tabs; row ends and paragraph ends inside a cell become newlines.
    EXPECT_EQ(engine.selectedText().toStdString(), "a\tb\nc\nc2\td\ne");
}

TEST_F(TableLayout, CaretGoesThroughTheCellsInReadingOrder)
{
    load("{\\rtf1 \\trowd\\cellx2000\\cellx4000\\pard\\intbl ab\\cell c\\cell\\row\\pard\\intbl d\\cell e\\cell\\row}");
    std::vector<std::pair<int, int>> visited;   // paragraph, caret x
    engine.setCaret(0);
    for (int i = 0; i < 8; ++i) {
        visited.emplace_back(engine.paragraphOf(engine.caretPosition()).first, engine.caretX());
        engine.moveCaret(platform::richtext::CaretMove::Right, false, 0);
    }
    const int a = advance();
    const std::vector<std::pair<int, int>> expected = {
        {0, 0}, {0, a}, {0, 2 * a}, {1, 2000}, {1, 2000 + a}, {2, 0}, {2, a}, {3, 2000}};
    EXPECT_EQ(visited, expected);
}

TEST_F(TableLayout, PointInARowPicksTheCellByXThenTheLineByY)
{
    load("{\\rtf1 \\trowd\\cellx2000\\cellx4000\\pard\\intbl one\\par two\\par three\\cell right\\cell\\row}");
    const int h = lineHeight();
    // x 2010 lies in the right cell, so even below that cell's single line the click goes to
    // paragraph 3, not to the left cell's third line.
    EXPECT_EQ(engine.paragraphOf(engine.positionAtPoint(2010, h / 2)), std::pair(3, 0));
    EXPECT_EQ(engine.paragraphOf(engine.positionAtPoint(2010, 2 * h + h / 2)), std::pair(3, 0));
    EXPECT_EQ(engine.paragraphOf(engine.positionAtPoint(10, 2 * h + h / 2)), std::pair(2, 0));
}

TEST_F(TableLayout, KeptRowMovesToTheNextPageWhereAnotherRowSplitsBetweenLines)
{
    setPageLines(6);
    // The four fillers take four of the six lines, and the kept four-line row cannot fit into the
    // two that remain, so the whole row and "After" move to page 1.
    load(rowAfter(4, 4, "\\trkeep"));
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(engine.line(line).page, 0);
    for (const FormattedLine& line : linesOf(4))
        EXPECT_EQ(line.page, 1);
    EXPECT_EQ(linesOf(5).at(0).page, 1);
    EXPECT_EQ(linesOf(6).at(0).page, 1);

    load(rowAfter(4, 4, ""));
    std::vector<int> pages;
    for (const FormattedLine& line : linesOf(4))
        pages.push_back(line.page);
    // Without \trkeep, the left cell splits two lines and two lines, while the right cell's one
    // line stays on page 0.
    EXPECT_EQ(pages, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(linesOf(5).at(0).page, 0);
    EXPECT_EQ(linesOf(6).at(0).page, 1);
    EXPECT_EQ(engine.numberOfPages(), 2);
}

TEST_F(TableLayout, RowTallerThanAPageSplitsEvenWhenKept)
{
    setPageLines(3);
    load(rowAfter(0, 7, "\\trkeep"));
    std::vector<int> pages;
    for (const FormattedLine& line : linesOf(0))
        pages.push_back(line.page);
    // Seven lines cannot fit on any three-line page, so the kept row splits 3, 3 and 1, and
    // "After" follows on the last page.
    EXPECT_EQ(pages, (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(linesOf(2).at(0).page, 2);
}

// Rows that no writer makes still lay out, each line within the bounds a row may have.
TEST_F(TableLayout, OddRowsLayOutWithinBounds)
{
    // 3000 cells in a row that defines only one \cellx.
    std::string manyCells = "{\\rtf1 \\trowd\\cellx100\\pard\\intbl ";
    for (int i = 0; i < 3000; ++i)
        manyCells += "c\\cell ";
    manyCells += "\\row end}";
    // The cases are decreasing and negative cell edges, nesting 1000 deep, nested rows without
    // their rows, table controls with no table, and very large row offsets and gaps.
    const std::vector<std::string> cases = {
        manyCells,
        "{\\rtf1 \\trowd\\cellx5000\\cellx100\\cellx-400\\pard\\intbl a\\cell b\\cell c\\cell\\row}",
        "{\\rtf1 \\pard\\intbl\\itap1000 deep\\nestcell\\nestrow\\row\\cell\\row}",
        "{\\rtf1 \\pard\\intbl\\itap3 x\\nestcell\\nestrow\\pard\\intbl y\\cell\\row}",
        "{\\rtf1 \\row\\nestrow\\cell\\nestcell\\row end}",
        "{\\rtf1 \\trowd\\trleft-99999\\trgaph99999\\cellx99999\\pard\\intbl wide\\cell\\row}",
    };
    for (const std::string& rtf : cases) {
        load(rtf);
        ASSERT_GT(engine.lineCount(), 0) << rtf.substr(0, 80);
        EXPECT_GT(engine.textHeight(), 0);
        for (int i = 0; i < engine.lineCount(); ++i) {
            const FormattedLine line = engine.line(i);
            EXPECT_GE(line.top, 0);
            // Each line's x stays within 2^22 twips in magnitude.
            EXPECT_LT(std::abs(line.x), 1 << 22) << rtf.substr(0, 80);
            EXPECT_LE(line.top + line.height, engine.textHeight());
        }
        EXPECT_GE(engine.numberOfPages(), 1);
        engine.selectAll();
        // Copying the whole text still gives some text in every case.
        EXPECT_FALSE(engine.selectedText().isEmpty());
    }
}

} // namespace
