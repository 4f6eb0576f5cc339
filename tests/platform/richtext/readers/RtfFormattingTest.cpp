/*
 * Checks character formatting words against expected attributes. Each FormatCase body comes after
 * a header whose \\deff1 makes Arial the default font and whose colour table holds red and blue.
 * The last character, "X", must equal unformatted() as edited by the case. Further tests check
 * that unformatted text reuses the caller's interned index, that tables written without entry
 * groups are read, and where runs split.
 */
#include "ReaderTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace readers_test;

namespace {

const std::string kTables =
    "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

// What the reader gives text that the tables' document does not format.
CharAttributes unformatted()
{
    // Only the font differs from the caller's, because the header's \\deff1 names Arial.
    CharAttributes a = callerAttributes();
    a.fontName = "Arial";
    return a;
}

struct FormatCase {
    const char* name;
    std::string body;                          // ends just before the text "X"
    std::function<void(CharAttributes&)> edit; // what it changes from unformatted()
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.name; }

class RtfFormatting : public testing::TestWithParam<FormatCase> {};

TEST_P(RtfFormatting, GivesTheAttributes)
{
    // The last character is found through the last paragraph's length, because cases such as
    // ParagraphEndKeepsFormatting put "X" in a later paragraph.
    const Loaded loaded = loadRtf(kTables + GetParam().body + "X}");
    ASSERT_EQ(loaded.joined().back(), 'X');
    CharAttributes expected = unformatted();
    GetParam().edit(expected);
    const int last = loaded.document.paragraphCount() - 1;
    EXPECT_EQ(loaded.attributesAt(last, loaded.document.length(last) - 1), expected);
}

// Sizes are clamped: \\fs0 becomes 2 half points and \\fs9999 becomes 510, while \\fs with no
// number is expected to give 24. Unknown font or colour indices fall back to the default font and
// automatic colour. \\plain returns to unformatted(), whose font is Arial rather than the
// caller's.
INSTANTIATE_TEST_SUITE_P(Readers, RtfFormatting, testing::Values(
    FormatCase{"DefaultFont", "", [](CharAttributes&) {}},
    FormatCase{"NamedFont", "\\f0 ", [](CharAttributes& a) { a.fontName = "Times New Roman"; }},
    FormatCase{"UnknownFontTakesTheDefault", "\\f7 ", [](CharAttributes&) {}},
    FormatCase{"Size", "\\fs40 ", [](CharAttributes& a) { a.sizeHalfPoints = 40; }},
    FormatCase{"SizeBelowOnePoint", "\\fs0 ", [](CharAttributes& a) { a.sizeHalfPoints = 2; }},
    FormatCase{"SizeAbove255Points", "\\fs9999 ", [](CharAttributes& a) { a.sizeHalfPoints = 510; }},
    FormatCase{"SizeWithoutNumber", "\\fs ", [](CharAttributes& a) { a.sizeHalfPoints = 24; }},
    FormatCase{"Bold", "\\b ", [](CharAttributes& a) { a.bold = true; }},
    FormatCase{"BoldOff", "\\b\\b0 ", [](CharAttributes&) {}},
    FormatCase{"Italic", "\\i ", [](CharAttributes& a) { a.italic = true; }},
    FormatCase{"ItalicOff", "\\i\\i0 ", [](CharAttributes&) {}},
    FormatCase{"Underline", "\\ul ", [](CharAttributes& a) { a.underline = true; }},
    FormatCase{"DoubleUnderline", "\\uldb ", [](CharAttributes& a) { a.underline = true; }},
    FormatCase{"UnderlineNone", "\\ul\\ulnone ", [](CharAttributes&) {}},
    FormatCase{"UnderlineOff", "\\ul\\ul0 ", [](CharAttributes&) {}},
    FormatCase{"StrikeOut", "\\strike ", [](CharAttributes& a) { a.strikeOut = true; }},
    FormatCase{"StrikeOutOff", "\\strike\\strike0 ", [](CharAttributes&) {}},
    FormatCase{"Colour", "\\cf1 ", [](CharAttributes& a) { a.autoColour = false; a.colour = qRgb(255, 0, 0); }},
    FormatCase{"SecondColour", "\\cf2 ", [](CharAttributes& a) { a.autoColour = false; a.colour = qRgb(0, 0, 255); }},
    FormatCase{"AutomaticColour", "\\cf1\\cf0 ", [](CharAttributes&) {}},
    FormatCase{"UnknownColourIsAutomatic", "\\cf9 ", [](CharAttributes&) {}},
    FormatCase{"PlainResetsAll", "\\f0\\fs40\\b\\i\\ul\\strike\\cf1\\plain ", [](CharAttributes&) {}},
    FormatCase{"GroupRestoresAll", "{\\f0\\fs40\\b\\i\\ul\\strike\\cf1 inner}", [](CharAttributes&) {}},
    FormatCase{"GroupInherits", "\\b{\\i ", [](CharAttributes& a) { a.bold = a.italic = true; }},
    FormatCase{"ParagraphEndKeepsFormatting", "\\b\\par\\pard ", [](CharAttributes& a) { a.bold = true; }}));

TEST(RtfFormattingBase, UnformattedTextTakesTheCallersAttributes)
{
    CharAttributes callers = callerAttributes();
    callers.bold = true;
    callers.autoColour = false;
    callers.colour = qRgb(1, 2, 3);
    // The caller is bold and coloured. \\b0 and \\cf0 move away from those, while \\plain returns
    // to the caller's attributes rather than to a fixed default.
    const Loaded loaded = loadRtf("{\\rtf1 a{\\b0 b}{\\cf0 c}\\plain d}", callers);
    // Compares indices rather than values, so unformatted text must reuse the caller's interned
    // entry instead of an equal copy.
    EXPECT_EQ(loaded.document.attrAt(0, 0), loaded.attr);
    EXPECT_EQ(loaded.document.attrAt(0, 3), loaded.attr);
    EXPECT_FALSE(loaded.attributesAt(0, 1).bold);
    EXPECT_TRUE(loaded.attributesAt(0, 2).autoColour);
}

TEST(RtfFormattingBase, TablesWithoutEntryGroups)
{
    // Entries are separated only by ';', and the blanks around " Symbol " are trimmed. Colour
    // entry 0 is (1,2,3) and entry 1 is empty, so \\cf0 gives that colour while \\cf1 is
    // automatic.
    const Loaded loaded = loadRtf("{\\rtf1{\\fonttbl\\f0 Courier New;\\f1  Symbol ;}"
                                  "{\\colortbl\\red1\\green2\\blue3;;}\\f1\\cf0 a\\f0\\cf1 b}");
    EXPECT_EQ(loaded.attributesAt(0, 0).fontName, "Symbol");
    EXPECT_EQ(loaded.attributesAt(0, 0).colour, qRgb(1, 2, 3));
    EXPECT_FALSE(loaded.attributesAt(0, 0).autoColour);
    EXPECT_EQ(loaded.attributesAt(0, 1).fontName, "Courier New");
    EXPECT_TRUE(loaded.attributesAt(0, 1).autoColour);
}

TEST(RtfFormattingBase, RunsFollowTheFormattingChanges)
{
    // Expected runs: "ab" in the caller's look, then "cde" from 2, since the two bold groups join
    // into one run, then "fg" from 5. \\b\\b0 with no text between them adds no run.
    const Loaded loaded = loadRtf("{\\rtf1 ab{\\b cd}{\\b e}f\\b\\b0 g}");
    const auto runs = loaded.document.runs(0);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].start, 2);
    EXPECT_EQ(runs[2].start, 5);
    EXPECT_EQ(runs[2].attr, loaded.attr);
}

} // namespace
