#include "RtfLayoutFixture.h"

using platform::richtext::LinePlacement;
using platform::richtext::TabLeader;

namespace {

class ParagraphFormatLayout : public RtfLayoutFixture {};

TEST_F(ParagraphFormatLayout, AlignmentPlacesTheLineBetweenTheIndents)
{
    const int a = advance();
    const std::vector<std::pair<std::string, int>> cases = {
        {"{\\rtf1 abcd\\par}", 0},
        {"{\\rtf1 \\ql abcd\\par}", 0},
        {"{\\rtf1 \\qc abcd\\par}", (kTextWidth - 4 * a) / 2},
        {"{\\rtf1 \\qr abcd\\par}", kTextWidth - 4 * a},
        {"{\\rtf1 \\qr\\ri720 abcd\\par}", kTextWidth - 720 - 4 * a},
        {"{\\rtf1 \\qc\\li1000\\ri2000 abcd\\par}", 1000 + (kTextWidth - 3000 - 4 * a) / 2},
        // Blanks that end a line take no part in its alignment.
        {"{\\rtf1 \\qr abcd   \\par}", kTextWidth - 4 * a},
        {"{\\rtf1 \\qj abcd\\par}", 0},
    };
    for (const auto& [rtf, x] : cases) {
        SCOPED_TRACE(rtf);
        load(rtf);
        EXPECT_EQ(engine.line(0).x, x);
        EXPECT_EQ(edge(0, 0), x);
        EXPECT_EQ(edge(0, 4), x + 4 * a);
    }
}

TEST_F(ParagraphFormatLayout, IndentsNarrowEveryLineAndMoveTheFirst)
{
    const int a = advance();
    ASSERT_GT(4 * a, 360);
    // Between the indents a line holds ten characters, the first line its indent more.
    engine.setWrapWidth(720 + 10 * a + 500);
    load("{\\rtf1 \\li720\\ri500\\fi-360 aaaa bbbb cccc dddd eeee\\par}");
    ASSERT_EQ(engine.lineCount(), 3);
    EXPECT_EQ(engine.line(0).x, 360);
    EXPECT_EQ(engine.line(1).x, 720);
    EXPECT_EQ(engine.line(2).x, 720);
    EXPECT_EQ(engine.line(1).start, 10);
    EXPECT_EQ(engine.line(2).start, 20);
    EXPECT_EQ(edge(1, 9), 720 + 9 * a);
    // A first-line indent to the right of the left one.
    load("{\\rtf1 \\li300\\fi400 aaaa\\par}");
    EXPECT_EQ(engine.line(0).x, 700);
}

TEST_F(ParagraphFormatLayout, JustifiedLinesFillTheWidthButTheLastStaysFlushLeft)
{
    const int a = advance();
    const int width = 14 * a;
    engine.setWrapWidth(width);
    load("{\\rtf1 \\qj aa bb cc dd ee ff gg hh\\par}");
    ASSERT_GE(engine.lineCount(), 2);
    for (int i = 0; i + 1 < engine.lineCount(); ++i) {
        const auto line = engine.line(i);
        // The last character of a full line ends at the right edge; the blank after it is past it.
        EXPECT_EQ(engine.characterEdges(i)[static_cast<size_t>(line.length - 1)], width) << i;
        EXPECT_EQ(line.x, 0);
    }
    const int last = engine.lineCount() - 1;
    const auto lastLine = engine.line(last);
    EXPECT_EQ(engine.characterEdges(last).back(), lastLine.length * a);
}

TEST_F(ParagraphFormatLayout, TabStopsAlignTheTextAfterTheTab)
{
    const int a = advance();
    const std::vector<std::pair<std::string, int>> cases = {
        // the rtf, then where "bcd" (after "a" and a tab) starts
        {"{\\rtf1 \\tx2000 a\\tab bcd\\par}", 2000},
        {"{\\rtf1 \\tqr\\tx5000 a\\tab bcd\\par}", 5000 - 3 * a},
        {"{\\rtf1 \\tqc\\tx5000 a\\tab bcd\\par}", 5000 - 3 * a / 2},
        // Stops at or before x are passed over; after the last, the default stops go on.
        {"{\\rtf1 \\tx100\\tx3000 a\\tab bcd\\par}", 3000},
        {"{\\rtf1 \\tx100 a\\tab bcd\\par}", (a / 254 + 1) * 254},
        // The left indent of a hanging paragraph is a stop of its own.
        {"{\\rtf1 \\li1440\\fi-720\\tx3000 a\\tab bcd\\par}", 1440},
    };
    for (const auto& [rtf, x] : cases) {
        SCOPED_TRACE(rtf);
        load(rtf);
        EXPECT_EQ(edge(0, 2), x);
        EXPECT_EQ(edge(0, 5), x + 3 * a);
    }
}

TEST_F(ParagraphFormatLayout, DecimalTabPutsThePointOnTheStop)
{
    const int a = advance();
    load("{\\rtf1 \\tqdec\\tx4000 \\tab 123.50\\par\\tab 7.5\\par\\tab 42\\par}");
    EXPECT_EQ(edge(0, 4), 4000);   // "123" before the point
    EXPECT_EQ(edge(1, 2), 4000);
    EXPECT_EQ(edge(2, 3), 4000);   // no point: the number ends on the stop
    EXPECT_EQ(edge(2, 1), 4000 - 2 * a);
}

TEST_F(ParagraphFormatLayout, LeadersGoWithTheirTabs)
{
    load("{\\rtf1 \\tldot\\tx3000\\tqr\\tlhyph\\tx6000\\tlul\\tx8000 a\\tab b\\tab c\\tab d\\par}");
    const LinePlacement placement = engine.placement(0);
    const std::vector<std::pair<int, TabLeader>> expected = {
        {1, TabLeader::Dots}, {3, TabLeader::Hyphens}, {5, TabLeader::Underline}};
    EXPECT_EQ(placement.leaders, expected);
    EXPECT_EQ(placement.edges[2], 3000);
    EXPECT_EQ(placement.edges[4], 6000 - advance());
    EXPECT_EQ(placement.edges[6], 8000);
}

TEST_F(ParagraphFormatLayout, SpaceBeforeAndAfterSeparateParagraphs)
{
    const int h = lineHeight();
    load("{\\rtf1 \\sb240\\sa120 A\\par B\\par\\pard C\\par}");
    EXPECT_EQ(engine.line(0).top, 0);
    EXPECT_EQ(engine.line(0).height, 240 + h + 120);
    EXPECT_EQ(engine.line(0).above, 240);
    EXPECT_EQ(engine.line(0).ascent, 240 + engine.line(2).ascent);
    EXPECT_EQ(engine.line(1).top, 240 + h + 120);
    EXPECT_EQ(engine.line(2).top, 2 * (240 + h + 120));
    EXPECT_EQ(engine.line(2).height, h);
    EXPECT_EQ(engine.textHeight(), 2 * (240 + h + 120) + h);
    // The space goes with the paragraph's lines: a click in it finds the paragraph.
    EXPECT_EQ(engine.lineAtY(100), 0);
    EXPECT_EQ(engine.lineAtY(240 + h + 60), 0);
}

TEST_F(ParagraphFormatLayout, LineSpacingSetsTheLineHeight)
{
    const int h = lineHeight();
    ASSERT_LT(h, 480);
    const std::vector<std::pair<std::string, int>> cases = {
        {"{\\rtf1 \\sl480 A\\par B\\par}", 480},             // at least, more than the text
        {"{\\rtf1 \\sl100 A\\par B\\par}", h},               // at least, less than the text
        {"{\\rtf1 \\sl-200 A\\par B\\par}", 200},            // exactly
        {"{\\rtf1 \\sl-600 A\\par B\\par}", 600},
        {"{\\rtf1 \\sl480\\slmult1 A\\par B\\par}", 2 * h},  // double
        {"{\\rtf1 \\sl360\\slmult1 A\\par B\\par}", 3 * h / 2},
        {"{\\rtf1 \\sl0 A\\par B\\par}", h},
    };
    for (const auto& [rtf, height] : cases) {
        SCOPED_TRACE(rtf);
        load(rtf);
        EXPECT_EQ(engine.line(0).height, height);
        EXPECT_EQ(engine.line(1).top, height);
    }
    // Fixed heights keep the text on the line's baseline, the space above it.
    load("{\\rtf1 \\sl-600 A\\par}");
    EXPECT_EQ(engine.line(0).ascent, 600 - h + platform::richtext::measureFont(fixed).ascent);
}

TEST_F(ParagraphFormatLayout, PardResetsTheParagraphButPlainDoesNot)
{
    const int a = advance();
    load("{\\rtf1 \\qc\\li100\\sa200 A\\par\\plain B\\par\\pard C\\par{\\qr D\\par}E\\par}");
    const int centred = 100 + (kTextWidth - 100 - a) / 2;
    EXPECT_EQ(engine.line(0).x, centred);
    EXPECT_EQ(engine.line(1).x, centred);
    EXPECT_EQ(engine.line(1).below, 200);
    EXPECT_EQ(engine.line(2).x, 0);
    EXPECT_EQ(engine.line(2).below, 0);
    EXPECT_EQ(engine.line(3).x, kTextWidth - a);
    // A group's paragraph formatting ends with the group.
    EXPECT_EQ(engine.line(4).x, 0);
}

TEST_F(ParagraphFormatLayout, CaretAndClicksFollowTheLaidOutX)
{
    const int a = advance();
    load("{\\rtf1 \\qr abcd\\par\\pard\\tx3000 x\\tab yz\\par}");
    const int x = kTextWidth - 4 * a;
    engine.setCaret(2);
    EXPECT_EQ(engine.caretX(), x + 2 * a);
    EXPECT_EQ(engine.positionAt(0, 0), 0);
    EXPECT_EQ(engine.positionAt(0, x + a + a / 2 + 1), 2);
    EXPECT_EQ(engine.positionAt(0, kTextWidth), 4);
    // On the second line: past the tab, the click finds the text at the stop.
    EXPECT_EQ(engine.positionAt(1, 3000 + a / 4), engine.positionOf(1, 2));
    engine.setCaret(engine.positionOf(1, 3));
    EXPECT_EQ(engine.caretX(), 3000 + a);
}

TEST_F(ParagraphFormatLayout, FormatsStayWithTheirParagraphsThroughEdits)
{
    const int a = advance();
    load("{\\rtf1 \\qc A\\par\\pard B\\par\\qr C\\par\\pard\\li500 D\\par}");
    engine.setParagraphText(0, "AB");
    EXPECT_EQ(engine.line(0).x, (kTextWidth - 2 * a) / 2);
    const int removed[] = {1};
    engine.removeParagraphs(removed);
    ASSERT_EQ(engine.lineCount(), 3);
    EXPECT_EQ(engine.line(1).x, kTextWidth - a);
    EXPECT_EQ(engine.line(2).x, 500);
    const int all[] = {0, 1, 2};
    engine.removeParagraphs(all);
    EXPECT_EQ(engine.line(0).x, 0);
}

TEST_F(ParagraphFormatLayout, TextAsWideAsAnIndentedLineWrapsThere)
{
    const int a = advance();
    engine.setWrapWidth(1000 + 8 * a);
    load("{\\rtf1 \\li1000 aaaa bbbb\\par}");
    ASSERT_EQ(engine.lineCount(), 2);
    EXPECT_EQ(engine.line(1).x, 1000);
    EXPECT_EQ(engine.widestLine(), 1000 + 5 * a);
}

} // namespace
