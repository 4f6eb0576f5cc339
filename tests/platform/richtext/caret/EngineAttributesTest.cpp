/*
 * Tests the insertion font the engine reports and changes at the caret, and how applying a font to
 * a selection rewrites the document's runs. Each test first builds, through setTwoFonts, a
 * paragraph with the fixed default font and the bold Arial face side by side. It then moves the
 * caret and compares attributeFont against those two values.
 */
#include "../EngineFixture.h"

using platform::richtext::CharAttributes;

class EngineAttributes : public EngineFixture {
protected:
    // "ab" in the default font, "cd" in bold Arial 14, then an empty paragraph.
    void setTwoFonts()
    {
        auto& document = engine.document();
        // Starts from the fixture's default, so every field except the three set below equals
        // fixed; interning gives the run id used for "cd".
        bold = fixed;
        bold.fontName = "Arial";
        bold.sizeHalfPoints = 28;
        bold.bold = true;
        const int boldId = document.attributes().intern(bold);
        document.clear(0);
        document.append("ab", 0);
        document.append("cd", boldId);
        document.endParagraph();
        document.endParagraph();
        // The document was edited directly, so the engine must be told before its layout and caret
        // queries match the new text.
        engine.documentChanged();
    }

    CharAttributes bold;
};

TEST_F(EngineAttributes, TheAttributeFontIsThatOfTheCharacterBeforeTheCaret)
{
    setTwoFonts();
    // Position 0 has no character before it and reports the first run's font. Position 3 follows
    // "c", the first bold character. Position 5, in the empty paragraph, still reports bold.
    engine.setCaret(0);
    EXPECT_EQ(engine.attributeFont(), fixed);
    engine.setCaret(2);
    EXPECT_EQ(engine.attributeFont(), fixed);
    engine.setCaret(3);
    EXPECT_EQ(engine.attributeFont(), bold);
    engine.setCaret(5);
    EXPECT_EQ(engine.attributeFont(), bold);
}

TEST_F(EngineAttributes, SettingNameOrSizeChangesTheInsertionPointOnly)
{
    setTwoFonts();
    engine.setCaret(1);
    // An empty name and a zero or negative size leave the insertion font as it was; a size of 300
    // reads back as 510 half points.
    engine.setAttributeFontName("");
    engine.setAttributeFontSize(0);
    engine.setAttributeFontSize(-3);
    EXPECT_EQ(engine.attributeFont(), fixed);
    engine.setAttributeFontName("Arial");
    engine.setAttributeFontSize(300);
    EXPECT_EQ(engine.attributeFont().fontName, "Arial");
    EXPECT_EQ(engine.attributeFont().sizeHalfPoints, 510);
    // Only the pending insertion font changed: offset 0 keeps run id 0, and placing the caret
    // again drops the pending font.
    EXPECT_EQ(engine.document().attrAt(0, 0), 0);
    engine.setCaret(1);
    EXPECT_EQ(engine.attributeFont(), fixed);
}

TEST_F(EngineAttributes, ClearingGoesBackToTheDefaultFont)
{
    setTwoFonts();
    engine.setCaret(4);
    engine.setAttributeFontSize(20);
    engine.clear();
    EXPECT_EQ(engine.attributeFont(), fixed);
    EXPECT_EQ(engine.document().paragraphCount(), 1);
    EXPECT_EQ(engine.textLength(), 0);
}

TEST_F(EngineAttributes, ApplyingAFontChangesOnlyTheSelection)
{
    setTwoFonts();
    CharAttributes font;
    // A blank name is not applied, so each changed character keeps its own face while size,
    // italic, bold and colour come from font; the size of 600 reads back as 510.
    font.fontName = " ";
    font.sizeHalfPoints = 600;
    font.italic = true;
    font.autoColour = false;
    font.colour = 0xFF0000;
    // The selection runs from 1 to 3, that is "b" and "c", one character from each run; "a" and
    // "d" stay as they were.
    engine.setCaret(1);
    engine.setCaret(3, true);
    engine.applyToSelection(font);
    const auto& document = engine.document();
    const CharAttributes first = document.attributes().at(document.attrAt(0, 0));
    const CharAttributes second = document.attributes().at(document.attrAt(0, 1));
    const CharAttributes third = document.attributes().at(document.attrAt(0, 2));
    const CharAttributes fourth = document.attributes().at(document.attrAt(0, 3));
    EXPECT_EQ(first, fixed);
    EXPECT_EQ(second.fontName, fixed.fontName);
    EXPECT_EQ(third.fontName, "Arial");
    for (const CharAttributes& changed : {second, third}) {
        EXPECT_EQ(changed.sizeHalfPoints, 510);
        EXPECT_TRUE(changed.italic);
        EXPECT_FALSE(changed.bold);
        EXPECT_FALSE(changed.autoColour);
        EXPECT_EQ(changed.colour, 0xFF0000u);
    }
    EXPECT_EQ(fourth, bold);
}

TEST_F(EngineAttributes, ApplyingToTheWholeTextReachesEmptyParagraphsAndTheLayout)
{
    setTwoFonts();
    const int before = engine.textHeight();
    CharAttributes font = fixed;
    font.fontName = "Liberation Serif";
    font.sizeHalfPoints = 72;
    engine.selectAll();
    engine.applyToSelection(font);
    // Afterwards the first paragraph is a single run, the empty second paragraph takes the new
    // font too, and the text grows taller with the larger size.
    engine.cancelSelection();
    EXPECT_EQ(engine.document().runs(0).size(), 1u);
    EXPECT_EQ(engine.document().attributes().at(engine.document().runs(1)[0].attr), font);
    EXPECT_EQ(engine.attributeFont(), font);
    EXPECT_GT(engine.textHeight(), before);
}
