/*
 * Checks that caret moves, lengths and copied text go by user-visible characters rather than code
 * units, and that a character missing from the chosen face is measured with a fallback face.
 */
#include "../EngineFixture.h"

#include "platform/richtext/layout/FontResolver.h"

#include <QRawFont>

using platform::richtext::CaretMove;
using platform::richtext::measureFont;

namespace {

// a, e with a combining acute, an emoji outside the BMP, a CJK ideograph, a flag of two
// regional indicators.
const std::string kMixed = "ae\u0301\U0001F600\u4E2D\U0001F1E9\U0001F1EA";

TEST_F(EngineFixture, CaretMovesOverWholeCharacters)
{
    // Five characters in kMixed, a paragraph end and "z" make a length of 7; the sixth Right move
    // crosses the paragraph end to column 0.
    setParagraphs({kMixed, "z"});
    EXPECT_EQ(engine.textLength(), 7);
    std::vector<int> columns;
    engine.setCaret(0);
    for (int i = 0; i < 6; ++i) {
        engine.moveCaret(CaretMove::Right, false, 0);
        columns.push_back(engine.caretColumn());
    }
    EXPECT_EQ(columns, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    engine.moveCaret(CaretMove::LineEnd, false, 0);
    EXPECT_EQ(engine.caretPosition(), 7);
}

TEST_F(EngineFixture, CopyGivesTheExactCharacters)
{
    setParagraphs({kMixed, "\u05E9\u05DC\u05D5\u05DD"});
    engine.setCaret(1);
    engine.setCaret(3, true);
    EXPECT_EQ(engine.selectedText(), QString::fromUtf8("e\u0301\U0001F600"));
    engine.selectAll();
    EXPECT_EQ(engine.selectedText(), QString::fromUtf8(kMixed + "\n\u05E9\u05DC\u05D5\u05DD"));
}

TEST_F(EngineFixture, ACharacterTheFontLacksIsMeasuredWithTheFallbackFace)
{
    platform::richtext::CharAttributes sans;
    sans.fontName = "Arial";
    sans.sizeHalfPoints = 24;
    const QRawFont liberation = QRawFont::fromFont(platform::richtext::qfontFor(sans));
    // 24 half points is 240 twips, so the advance must lie within 20 percent of that; the
    // assertion stops the test if the resolved face covers the ideograph itself.
    ASSERT_FALSE(liberation.supportsCharacter(U'\u4E2D')) << "the test needs a font without CJK";
    // An ideograph is one em wide in the CJK faces.
    const int ideograph = measureFont(sans).characterAdvance("\u4E2D");
    EXPECT_GT(ideograph, 240 * 8 / 10);
    EXPECT_LT(ideograph, 240 * 12 / 10);
    EXPECT_GT(measureFont(sans).characterAdvance("\U0001F600"), 0);

    setParagraphs({"\u4E2D\u4E2D"});
    engine.selectAll();
    engine.applyToSelection(sans);
    // Layout uses the same fallback advance, so two ideographs make a line exactly twice as wide.
    EXPECT_EQ(engine.line(0).width, 2 * ideograph);
}

} // namespace
