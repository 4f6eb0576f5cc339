/*
 * Checks the mapping between text positions, paragraphs, lines and coordinates. Every character
 * and every paragraph end is one position, lines break after blanks or split words longer than the
 * wrap width, and positions, lines and y values convert both ways. Wrap widths are multiples of
 * the fixture's character advance, so each line holds a known number of characters.
 */
#include "../EngineFixture.h"

using platform::richtext::FormattedLine;

namespace {

// Paragraph i holds i % 7 copies of one letter, so every seventh paragraph is empty.
std::vector<std::string> variedParagraphs(int count)
{
    std::vector<std::string> paragraphs;
    for (int i = 0; i < count; ++i)
        paragraphs.push_back(std::string(static_cast<size_t>(i % 7), 'a' + static_cast<char>(i % 26)));
    return paragraphs;
}

} // namespace

TEST_F(EngineFixture, EveryCharacterAndParagraphEndIsOnePosition)
{
    // "abc" takes 0–3, the empty paragraph 4 and "de" 5–7; a position past the end clamps to the
    // last paragraph's end, (2, 2).
    setParagraphs({"abc", "", "de"});
    EXPECT_EQ(engine.textLength(), 7);
    EXPECT_EQ(engine.paragraphOf(3), std::make_pair(0, 3));
    EXPECT_EQ(engine.paragraphOf(4), std::make_pair(1, 0));
    EXPECT_EQ(engine.paragraphOf(5), std::make_pair(2, 0));
    EXPECT_EQ(engine.paragraphOf(99), std::make_pair(2, 2));
    EXPECT_EQ(engine.positionOf(2, 1), 6);
}

TEST_F(EngineFixture, PositionsAndParagraphsMapBothWaysAcrossManyParagraphs)
{
    setParagraphs(variedParagraphs(500));
    // Goes through every position up to and including the text end, so each paragraph end must map
    // back to itself too.
    for (int position = 0; position <= engine.textLength(); ++position) {
        const auto [paragraph, offset] = engine.paragraphOf(position);
        ASSERT_LE(offset, engine.document().length(paragraph));
        ASSERT_EQ(engine.positionOf(paragraph, offset), position);
    }
}

TEST_F(EngineFixture, LinesBreakAfterBlanksAndSplitLongWords)
{
    setParagraphs({"aaaa bbbb cccc", "abcdefghij", ""});
    engine.setWrapWidth(7 * advance());
    struct Expected {
        int paragraph, start, length;
    };
    // Each blank stays at the end of its line, and the ten-letter word is cut after seven
    // characters; the empty paragraph still gets a line of length 0.
    const Expected expected[] = {{0, 0, 5}, {0, 5, 5}, {0, 10, 4}, {1, 0, 7}, {1, 7, 3}, {2, 0, 0}};
    ASSERT_EQ(engine.lineCount(), 6);
    int top = 0;
    for (int i = 0; i < 6; ++i) {
        const FormattedLine line = engine.line(i);
        EXPECT_EQ(line.paragraph, expected[i].paragraph) << i;
        EXPECT_EQ(line.start, expected[i].start) << i;
        EXPECT_EQ(line.length, expected[i].length) << i;
        EXPECT_EQ(line.top, top) << i;
        EXPECT_EQ(line.height, lineHeight()) << i;
        top += line.height;
    }
    // Lines stack without gaps, so the text height is the sum of their heights.
    EXPECT_EQ(engine.textHeight(), top);
}

TEST_F(EngineFixture, EveryLineTakesAtLeastOneCharacter)
{
    setParagraphs({"abc"});
    engine.setWrapWidth(1);
    // A width of 1, narrower than any character, still puts one character on each line.
    EXPECT_EQ(engine.lineCount(), 3);
}

TEST_F(EngineFixture, WithoutWrapLinesBreakAtThePageTextWidth)
{
    setParagraphs({std::string(300, 'x')});
    const int perLine = engine.pageSettings().textWidth() / advance();
    engine.setWrapWidth(engine.pageSettings().textWidth());
    // The line count rounds up: 300 characters at perLine characters per line.
    EXPECT_EQ(engine.lineCount(), (300 + perLine - 1) / perLine);
    EXPECT_EQ(engine.line(1).start, perLine);
}

TEST_F(EngineFixture, TabsAdvanceToTheNextStop)
{
    setParagraphs({"\tab"});
    const auto edges = engine.characterEdges(0);
    ASSERT_EQ(edges.size(), 4u);
    // With the default tab width the tab ends at 254; setting the default tab width to 1000 moves
    // the first stop there.
    EXPECT_EQ(edges[1], 254);
    EXPECT_EQ(edges[3], 254 + 2 * advance());
    engine.setDefaultTabTwips(1000);
    EXPECT_EQ(engine.characterEdges(0)[1], 1000);
}

TEST_F(EngineFixture, CaretColumnAndLineAsTheStatusBarShowsThem)
{
    setParagraphs({"first line", "second", "third paragraph"});
    engine.setCaret(engine.positionOf(2, 5));
    EXPECT_EQ(caretAt(), std::make_pair(5, 2));

    setParagraphs({"aaaa bbbb cccc", "next"});
    engine.setWrapWidth(7 * advance());
    engine.setCaret(engine.positionOf(1, 0));
    EXPECT_EQ(caretAt(), std::make_pair(0, 3));

    setParagraphs({"\tab"});
    engine.setCaret(3);
    // A tab counts as one column, however wide it is drawn.
    EXPECT_EQ(engine.caretColumn(), 3);

    setParagraphs({"twelve chars", "more"});
    engine.setWrapWidth(engine.pageSettings().textWidth());
    engine.setCaret(12);
    // A caret at a paragraph's end stays on that paragraph's line, at column 12.
    EXPECT_EQ(caretAt(), std::make_pair(12, 0));
}

TEST_F(EngineFixture, ACaretAtAWrapPointStartsTheNextLine)
{
    setParagraphs({"aaaa bbbb cccc"});
    engine.setWrapWidth(7 * advance());
    engine.setCaret(5);
    EXPECT_EQ(caretAt(), std::make_pair(0, 1));
    engine.setCaret(14);
    EXPECT_EQ(caretAt(), std::make_pair(4, 2));
}

TEST_F(EngineFixture, TheSamePositionMovesWithTheWrapWidth)
{
    setParagraphs({std::string(40, 'x')});
    engine.setCaret(25);
    EXPECT_EQ(caretAt(), std::make_pair(25, 0));
    engine.setWrapWidth(10 * advance());
    EXPECT_EQ(caretAt(), std::make_pair(5, 2));
}

TEST_F(EngineFixture, LinesAndYMapBothWays)
{
    std::vector<std::string> paragraphs(300, "some words that wrap");
    setParagraphs(paragraphs);
    engine.setWrapWidth(11 * advance());
    const int lines = engine.lineCount();
    // At eleven advances "some words that wrap" splits into "some words " and "that wrap", so each
    // of the 300 paragraphs has two lines.
    EXPECT_EQ(lines, 600);
    for (int i = 0; i < lines; i += 7) {
        const FormattedLine line = engine.line(i);
        ASSERT_EQ(engine.lineAtY(line.top), i);
        ASSERT_EQ(engine.lineAtY(line.top + line.height - 1), i);
        ASSERT_EQ(engine.lineOfPosition(engine.positionOf(line.paragraph, line.start)), i);
    }
    // y values above or below the text clamp to the first or last line.
    EXPECT_EQ(engine.lineAtY(-5), 0);
    EXPECT_EQ(engine.lineAtY(engine.textHeight() + 100), lines - 1);
}

TEST_F(EngineFixture, PositionAtPicksTheNearestCharacterBoundary)
{
    setParagraphs({"abcd"});
    const int w = advance();
    EXPECT_EQ(engine.positionAt(0, 0), 0);
    // An x just past half an advance rounds up to the next boundary and one just short of it
    // rounds down; an x beyond the end gives the paragraph end.
    EXPECT_EQ(engine.positionAt(0, w / 2 + 1), 1);
    EXPECT_EQ(engine.positionAt(0, w + w / 2 - 1), 1);
    EXPECT_EQ(engine.positionAt(0, 100 * w), 4);
}
