/*
 * Loads RTF snippets and checks how hidden, raised or lowered, and capitalised characters count,
 * measure and copy. attributesAt reads the interned attributes of one character, so a test can
 * compare them with what layout did.
 */
#include "RtfLayoutFixture.h"

#include "platform/richtext/layout/FontResolver.h"

using platform::richtext::CharAttributes;
using platform::richtext::measureFont;
using platform::richtext::riseTwips;

namespace {

class CharacterLookLayout : public RtfLayoutFixture {
protected:
    const CharAttributes& attributesAt(int paragraph, int offset)
    {
        const auto& document = engine.document();
        return document.attributes().at(document.attrAt(paragraph, offset));
    }
};

TEST_F(CharacterLookLayout, HiddenTextIsNeitherCountedNorCopied)
{
    // The hidden group and the hidden paragraph end vanish, so "ef" and "ij" join into one
    // paragraph. Stepping right from 2 jumps over "hidden" to column 3, at three plain advances.
    load("{\\rtf1 ab{\\v hidden}cd\\par ef{\\v\\par gh}ij\\par}");
    EXPECT_EQ(engine.textLength(), 4 + 1 + 4);
    engine.selectAll();
    EXPECT_EQ(engine.selectedText().toStdString(), "abcd\nefij");
    engine.setCaret(2);
    engine.moveCaret(platform::richtext::CaretMove::Right, false, 0);
    EXPECT_EQ(engine.caretColumn(), 3);
    EXPECT_EQ(engine.caretX(), 3 * advance());
}

TEST_F(CharacterLookLayout, ScriptsAreSmallerAndMoveTheirBaseline)
{
    const int a = advance();
    load("{\\rtf1 A{\\super 2}\\par A{\\sub 2}\\par A{\\up12 2}\\par A\\par}");
    const int plainAscent = engine.line(3).ascent;
    const CharAttributes& superscript = attributesAt(0, 1);
    const CharAttributes& subscript = attributesAt(1, 1);
    EXPECT_EQ(riseTwips(superscript), 220 / 3);
    EXPECT_EQ(riseTwips(subscript), -220 / 5);
    EXPECT_EQ(riseTwips(attributesAt(2, 1)), 120);
    EXPECT_LT(edge(0, 2) - edge(0, 1), a);   // two thirds of the size
    EXPECT_EQ(edge(2, 2) - edge(2, 1), a);   // raised only
    // A raised character makes room above the line, a lowered one below it.
    EXPECT_EQ(engine.line(0).ascent, std::max(plainAscent, measureFont(superscript).ascent));
    // A raised character adds its rise to the plain ascent; a lowered one leaves the ascent alone
    // and can only make the line deeper.
    EXPECT_EQ(engine.line(2).ascent, measureFont(fixed).ascent + 120);
    EXPECT_GT(engine.line(2).height, engine.line(3).height);
    EXPECT_GE(engine.line(1).height, engine.line(3).height);
    EXPECT_EQ(engine.line(1).ascent, plainAscent);
}

TEST_F(CharacterLookLayout, CapitalsTakeTheWidthOfWhatTheyShow)
{
    // A proportional face, so that capitals and small letters differ in width.
    load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 ABab{\\caps ab}{\\scaps ab}\\par}");
    const int capitals = edge(0, 2) - edge(0, 0);
    const int small = edge(0, 4) - edge(0, 2);
    ASSERT_NE(capitals, small);
    // \caps shows capitals at the width of "AB". \scaps shows smaller capitals, about four fifths
    // of that width within 20 twips.
    EXPECT_EQ(edge(0, 6) - edge(0, 4), capitals);
    const int smallCapitals = edge(0, 8) - edge(0, 6);
    EXPECT_LT(smallCapitals, capitals);
    EXPECT_NEAR(smallCapitals, capitals * 4 / 5, 20);
    // The text itself keeps its letters: copy gives them as written.
    engine.selectAll();
    EXPECT_EQ(engine.selectedText().toStdString(), "ABababab");
}

} // namespace
