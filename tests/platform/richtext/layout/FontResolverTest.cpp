/*
 * Checks that resolveFamily maps face names absent on Linux to installed families, leaves an
 * installed name as it is, and never gives an empty family for an unknown name. It also checks
 * that measureFont reports twips that scale with the size, a uniform advance only for a fixed
 * face, and no advance for a tab.
 */
#include "platform/richtext/layout/FontResolver.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using platform::richtext::CharAttributes;
using platform::richtext::measureFont;
using platform::richtext::resolveFamily;

TEST(FontResolver, NamesLinuxLacksResolveToLocalFaces)
{
    // The expected fixed and general families come from Qt's system fonts, so the test follows the
    // machine's own setup.
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const std::pair<QString, QString> cases[] = {
        {"Lucida Console", fixed}, {"Courier New", fixed},          {"courier", fixed},
        {"Arial", "Liberation Sans"}, {"Helvetica", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"MS Sans Serif", general},
    };
    for (const auto& [asked, expected] : cases)
        EXPECT_EQ(resolveFamily(asked), expected) << asked.toStdString();
    EXPECT_EQ(resolveFamily("DejaVu Serif"), "DejaVu Serif");
    EXPECT_FALSE(resolveFamily("No Such Face At All").isEmpty());
}

TEST(FontResolver, MeasuresComeInTwipsAndGrowWithTheSize)
{
    CharAttributes eleven;
    eleven.fontName = "Arial";
    // Sizes are in half points: 22 is 11 pt and 44 is 22 pt.
    eleven.sizeHalfPoints = 22;
    CharAttributes twentyTwo = eleven;
    twentyTwo.sizeHalfPoints = 44;
    const auto& small = measureFont(eleven);
    const auto& large = measureFont(twentyTwo);
    // An 11 pt line is 220 twips of em; its line height is a little more.
    EXPECT_GT(small.lineHeight, 220);
    EXPECT_LT(small.lineHeight, 330);
    // Doubling the size doubles the advance, allowing 2 twips of rounding.
    EXPECT_NEAR(large.advance['M'], 2 * small.advance['M'], 2);
    EXPECT_GT(small.advance['W'], small.advance['i']);
    EXPECT_EQ(small.uniformAdvance, 0);
    // A tab has no advance of its own; its width comes from the tab stops at layout.
    EXPECT_EQ(small.advance['\t'], 0);

    CharAttributes fixed = eleven;
    fixed.fontName = "Lucida Console";
    // For a fixed face, the uniform advance equals the advance of any single character.
    EXPECT_EQ(measureFont(fixed).uniformAdvance, measureFont(fixed).advance['i']);
    EXPECT_GT(measureFont(fixed).uniformAdvance, 0);
}
