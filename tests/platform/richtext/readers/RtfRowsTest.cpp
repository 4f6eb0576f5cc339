/*
 * Loads RTF tables and checks the TableCell each paragraph's format carries. That cell holds the
 * nesting depth, the left and right edges in twips, whether the paragraph ends a cell or a row,
 * and the borders and shading. cellOf reaches a paragraph's cell through its format index. The
 * tests cover rows whose properties follow their cells, nested rows placed inside an outer cell,
 * and rows cut off before their end.
 */
#include "ReaderTestSupport.h"

#include <QColor>

namespace {

using namespace readers_test;
using platform::richtext::CellSide;
using platform::richtext::TableCell;

const TableCell& cellOf(const Loaded& loaded, int paragraph)
{
    const TextDocument& d = loaded.document;
    // A paragraph holds only an index into the document's shared list of paragraph formats.
    return d.paragraphFormats().at(d.format(paragraph)).cell;
}

TEST(RtfRows, CellsTakeTheRowsEdgesPaddingBordersAndShading)
{
    const Loaded loaded = loadRtf(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "\\trowd\\trgaph100\\trleft-100\\trkeep\\trbrdrl\\brdrs\\brdrw30\\clbrdrt\\brdrs\\brdrw20\\brdrcf1\\cellx3000"
        "\\clcbpat2\\cellx6000\\clshdng5000\\cellx7000"
        "\\pard\\intbl A\\cell B1\\par B2\\cell C\\cell\\row\\pard After\\par}");
    ASSERT_EQ(loaded.paragraphs(), (std::vector<std::string>{"A", "B1", "B2", "C", "After"}));
    const TableCell& a = cellOf(loaded, 0);
    EXPECT_EQ(a.depth, 1);
    EXPECT_EQ(a.left, -100);
    EXPECT_EQ(a.right, 3000);
    // \trgaph100 pads the text 100 twips inside the left edge of -100, so the text starts at 0.
    EXPECT_EQ(a.textLeft(), 0);
    EXPECT_TRUE(a.keepRow);
    EXPECT_TRUE(a.endsCell);
    EXPECT_FALSE(a.endsRow);
    EXPECT_EQ(a.border(CellSide::Top).width, 20);
    // \brdrcf1 picks colour table entry 1, red; entry 0 is the empty entry before the first
    // semicolon.
    EXPECT_EQ(a.border(CellSide::Top).colour, qRgb(255, 0, 0));
    EXPECT_EQ(a.border(CellSide::Left).width, 30);   // the row's outer left border
    EXPECT_EQ(a.border(CellSide::Bottom).width, 0);
    EXPECT_FALSE(a.shading);

    const TableCell& b1 = cellOf(loaded, 1);
    EXPECT_EQ(b1.left, 3000);
    EXPECT_EQ(b1.right, 6000);
    EXPECT_FALSE(b1.endsCell);
    // \clcbpat2 picks colour table entry 2, blue.
    EXPECT_EQ(b1.shading, qRgb(0, 0, 255));
    EXPECT_TRUE(cellOf(loaded, 2).endsCell);
    // The row's outer left border belongs only to the first cell.
    EXPECT_EQ(cellOf(loaded, 2).border(CellSide::Left).width, 0);

    const TableCell& c = cellOf(loaded, 3);
    EXPECT_EQ(c.left, 6000);
    // \clshdng5000 is 50.00 per cent, and half of 255 gives 127 in each channel.
    EXPECT_EQ(c.shading, qRgb(127, 127, 127));   // half black over white
    EXPECT_TRUE(c.endsRow);
    EXPECT_EQ(cellOf(loaded, 4).depth, 0);
}

// Word repeats the row's properties after its cells; they hold for the cells before them.
TEST(RtfRows, PropertiesAfterTheCellsApply)
{
    // The \trowd group comes after the cells' text, yet its \cellx edges still reach cells A and B
    // when \row closes the row.
    const Loaded loaded = loadRtf("{\\rtf1 \\pard\\intbl A\\cell B\\cell{\\trowd\\cellx2000\\cellx5000\\row}}");
    ASSERT_EQ(loaded.paragraphs(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(cellOf(loaded, 0).right, 2000);
    EXPECT_EQ(cellOf(loaded, 1).left, 2000);
    EXPECT_EQ(cellOf(loaded, 1).right, 5000);
    EXPECT_TRUE(cellOf(loaded, 1).endsRow);
}

// As LibreOffice writes them, a nested row's \cellx count from its outer cell's text.
TEST(RtfRows, NestedCellsLieInTheirOuterCell)
{
    const Loaded loaded = loadRtf(
        "{\\rtf1 \\trowd\\trgaph50\\cellx3000\\cellx7000\\pard\\intbl Left\\cell Top\\par"
        "\\pard\\intbl\\itap2 x\\nestcell y\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2500\\nestrow}"
        "{\\nonesttables x\\tab y\\par}\\pard\\intbl\\itap1 Below\\cell\\row}");
    ASSERT_EQ(loaded.paragraphs(), (std::vector<std::string>{"Left", "Top", "x", "y", "Below"}));
    const TableCell& x = cellOf(loaded, 2);
    EXPECT_EQ(x.depth, 2);
    // The outer cell runs from 3000 to 7000 with a 50-twip gap, so its text starts at 3050. The
    // nested \cellx1000 and \cellx2500 therefore become 4050 and 5550.
    EXPECT_EQ(x.left, 3050);
    EXPECT_EQ(x.right, 4050);
    EXPECT_EQ(cellOf(loaded, 3).left, 4050);
    EXPECT_EQ(cellOf(loaded, 3).right, 5550);
    EXPECT_TRUE(cellOf(loaded, 3).endsRow);
    EXPECT_EQ(cellOf(loaded, 1).depth, 1);
    // Top ends with \par and not with a cell end, because the nested rows follow it in the same
    // cell.
    EXPECT_FALSE(cellOf(loaded, 1).endsCell);
    EXPECT_TRUE(cellOf(loaded, 4).endsRow);
    // Below is back at depth 1 in the second outer cell, whose left edge is 3000.
    EXPECT_EQ(cellOf(loaded, 4).left, 3000);
}

// A file cut short in a row keeps the row's text as plain paragraphs.
TEST(RtfRows, RowWithoutItsEndStaysPlainText)
{
    const Loaded loaded = loadRtf("{\\rtf1 \\trowd\\cellx2000\\cellx4000\\pard\\intbl One\\cell Two\\cell Thr");
    EXPECT_EQ(loaded.paragraphs(), (std::vector<std::string>{"One", "Two", "Thr"}));
    // Without \row nothing marks these paragraphs as cells, so each keeps depth 0.
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(cellOf(loaded, p).depth, 0) << p;
}

} // namespace
