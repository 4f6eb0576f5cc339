/*
 * Checks caret moves, column memory, page moves, extended selections and the position-change
 * callbacks. Each case places the caret with setCaret, then calls moveCaret with a move kind, an
 * extend flag and a page height. Positions count every character plus one for each paragraph end,
 * and caretAt gives a column and line pair.
 */
#include "../EngineFixture.h"

using platform::richtext::CaretMove;

namespace {

// One table row: the caret position before and after a single move, plus a name that labels a
// failing assertion.
struct MoveCase {
    const char* name;
    int from;
    CaretMove move;
    int to;
};

} // namespace

TEST_F(EngineFixture, CaretMovesOverCharactersParagraphEndsAndLines)
{
    // Lines at wrap 7: "aaaa " "bbbb " "cccc" | "ab" | "abcdefg" "hij"
    setParagraphs({"aaaa bbbb cccc", "ab", "abcdefghij"});
    engine.setWrapWidth(7 * advance());
    // Paragraphs span 0–14, 15–17 and 18–28, ends included. Down from 2 keeps column 2 on the line
    // starting at 5, giving 7. Down from 13 lands on "ab", which has only two columns, so it stops
    // at its end, 17. LineEnd from 6 gives 9, not 10, because 10 would start the next line.
    const MoveCase cases[] = {
        {"right over a paragraph end", 14, CaretMove::Right, 15},
        {"left over a paragraph end", 15, CaretMove::Left, 14},
        {"left at the start", 0, CaretMove::Left, 0},
        {"right at the end", 28, CaretMove::Right, 28},
        {"line start of a wrapped line", 7, CaretMove::LineStart, 5},
        {"line end of a wrapped line stays on it", 6, CaretMove::LineEnd, 9},
        {"line end of a last line", 11, CaretMove::LineEnd, 14},
        {"down keeps the column", 2, CaretMove::Down, 7},
        {"down to a shorter line", 13, CaretMove::Down, 17},
        {"up from the first line stays", 2, CaretMove::Up, 2},
        {"up across a paragraph end", 16, CaretMove::Up, 11},
        {"text start", 20, CaretMove::TextStart, 0},
        {"text end", 3, CaretMove::TextEnd, 28},
    };
    for (const MoveCase& c : cases) {
        engine.setCaret(c.from);
        engine.moveCaret(c.move, false, 0);
        EXPECT_EQ(engine.caretPosition(), c.to) << c.name;
        // A move without extend never leaves a selection behind.
        EXPECT_FALSE(engine.hasSelection()) << c.name;
    }
}

TEST_F(EngineFixture, UpAndDownKeepTheirColumnOverShortLines)
{
    setParagraphs({"abcdef", "ab", "abcdef"});
    // Column 5 survives the clamped stop at column 2 on "ab". The Left move then makes 4 the
    // remembered column, and both Up moves keep it.
    engine.setCaret(5);
    engine.moveCaret(CaretMove::Down, false, 0);
    EXPECT_EQ(caretAt(), std::make_pair(2, 1));
    engine.moveCaret(CaretMove::Down, false, 0);
    EXPECT_EQ(caretAt(), std::make_pair(5, 2));
    engine.moveCaret(CaretMove::Left, false, 0);
    engine.moveCaret(CaretMove::Up, false, 0);
    engine.moveCaret(CaretMove::Up, false, 0);
    EXPECT_EQ(caretAt(), std::make_pair(4, 0));
}

TEST_F(EngineFixture, PageMovesGoByAHeight)
{
    setParagraphs(std::vector<std::string>(50, "line"));
    engine.setCaret(engine.positionOf(10, 2));
    engine.moveCaret(CaretMove::PageDown, false, 5 * lineHeight());
    EXPECT_EQ(caretAt(), std::make_pair(2, 15));
    engine.moveCaret(CaretMove::PageUp, false, 12 * lineHeight());
    EXPECT_EQ(caretAt(), std::make_pair(2, 3));
    engine.moveCaret(CaretMove::PageDown, false, 1000 * lineHeight());
    EXPECT_EQ(caretAt(), std::make_pair(2, 49));
}

TEST_F(EngineFixture, ExtendingMovesSelectAndSelectedTextJoinsParagraphsWithNewlines)
{
    setParagraphs({"ab\u20AC", "", "cd"});
    engine.setCaret(1);
    engine.moveCaret(CaretMove::TextEnd, true, 0);
    EXPECT_EQ(engine.selectionStart(), 1);
    // "ab€" takes positions 0–3, the empty paragraph 4 and "cd" 5–7. The selection 1 to 7
    // therefore copies six characters and the whole text seven, each paragraph end as a newline.
    EXPECT_EQ(engine.selectionEnd(), 7);
    EXPECT_EQ(engine.selectedText(), QString("b\u20AC\n\ncd"));
    engine.cancelSelection();
    EXPECT_FALSE(engine.hasSelection());
    EXPECT_EQ(engine.caretPosition(), 7);
    engine.selectAll();
    EXPECT_EQ(engine.selectedText().size(), 7);
}

TEST_F(EngineFixture, CaretReportsFireOnlyWhenLineOrColumnChange)
{
    setParagraphs({"abc", "abc"});
    int x = 0;
    int y = 0;
    // The counters record how often the caret's column and its line change; later counts are taken
    // relative to the first setCaret, which may or may not fire.
    engine.onXPosChanged = [&] { ++x; };
    engine.onYPosChanged = [&] { ++y; };
    engine.setCaret(0);
    const int firstX = x;
    const int firstY = y;
    engine.setCaret(2);
    EXPECT_EQ(x, firstX + 1);
    EXPECT_EQ(y, firstY);
    engine.setCaret(6);
    EXPECT_EQ(x, firstX + 1);
    EXPECT_EQ(y, firstY + 1);
    // Placing the caret where it already is fires nothing; Up from 6 to 2 keeps column 2 and
    // changes only the line.
    engine.setCaret(6);
    engine.moveCaret(CaretMove::Up, false, 0);
    EXPECT_EQ(x, firstX + 1);
    EXPECT_EQ(y, firstY + 2);
    engine.moveCaret(CaretMove::TextStart, false, 0);
    EXPECT_EQ(x, firstX + 2);
    EXPECT_EQ(y, firstY + 2);
}
