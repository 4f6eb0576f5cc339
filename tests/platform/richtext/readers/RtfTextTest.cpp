#include "ReaderTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace readers_test;

namespace {

TEST_P(RtfText, GivesTheParagraphs)
{
    EXPECT_EQ(loadRtf(GetParam().rtf).paragraphs(), GetParam().paragraphs);
}

INSTANTIATE_TEST_SUITE_P(Readers, RtfText, testing::Values(
    TextCase{"ParagraphEnds", "{\\rtf1 A\\par B\\par}", {"A", "B"}},
    TextCase{"LastParagraphUnended", "{\\rtf1 A\\par B}", {"A", "B"}},
    TextCase{"EmptyParagraphsKept", "{\\rtf1 \\par A\\par\\par B\\par }", {"", "A", "", "B"}},
    TextCase{"LineBreakEndsAParagraph", "{\\rtf1 A\\line B}", {"A", "B"}},
    TextCase{"EscapedLineEndEndsAParagraph", "{\\rtf1 A\\\r\nB}", {"A", "B"}},
    TextCase{"RawLineEndsIgnored", "{\\rtf1 A\r\nB\rC\nD}", {"ABCD"}},
    TextCase{"FormFeedParagraph", "{\\rtf1 A\\par \\'0c\\par B\\par}", {"A", "\f", "B"}},
    TextCase{"HexBytes", "{\\rtf1 \\'e9t\\'C9\\'80}", {"\u00E9t\u00C9\u20AC"}},
    TextCase{"HexZeroDropped", "{\\rtf1 a\\'00b}", {"ab"}},
    TextCase{"BadHexIgnored", "{\\rtf1 a\\'zzb}", {"azzb"}},
    TextCase{"Tab", "{\\rtf1 a\\tab b}", {"a\tb"}},
    TextCase{"TableCellsAsParagraphs", "{\\rtf1 \\trowd a\\cell b\\cell\\row c\\cell\\row}", {"a", "b", "c"}},
    TextCase{"SectionEndsAParagraph", "{\\rtf1 a\\sect b\\sect\\sectd c}", {"a", "b", "c"}},
    TextCase{"SectionAfterParagraphEnd", "{\\rtf1 a\\par\\sect b\\par\\par\\sect}", {"a", "b", ""}},
    TextCase{"DelimitingSpaceEaten", "{\\rtf1 \\b  a\\b0 b}", {" ab"}},
    TextCase{"EscapedSpecials", "{\\rtf1 \\\\ \\{\\}}", {"\\ {}"}},
    TextCase{"SpacesAndHyphens", "{\\rtf1 a\\~b\\-c\\_d}", {"a\u00A0" "bc-d"}},
    TextCase{"NamedCharacters", "{\\rtf1 \\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
             {"\u2014\u2013\u2018\u2019\u201C\u201D\u2022"}},
    TextCase{"UnicodeSkipsOneByDefault", "{\\rtf1 \\u8364?x}", {"\u20ACx"}},
    TextCase{"UnicodeSkipCount", "{\\rtf1\\uc2 \\u8212--x}", {"\u2014x"}},
    TextCase{"UnicodeWithoutReplacement", "{\\rtf1\\uc0 \\u233 x}", {"\u00E9x"}},
    TextCase{"UnicodeReplacementAsHex", "{\\rtf1 \\u252\\'fcx}", {"\u00FCx"}},
    TextCase{"UnicodeNegative", "{\\rtf1 \\u-3913?\\u-65303?x}", {"\uF0B7\uFFFDx"}},
    TextCase{"UnicodeCjk", "{\\rtf1 \\u20013?x}", {"\u4E2Dx"}},
    TextCase{"UnicodeSkipEndsWithTheGroup", "{\\rtf1\\uc3 {\\u233}ab}", {"\u00E9" "ab"}},
    TextCase{"UnicodeSkipIsScoped", "{\\rtf1 {\\uc0 }\\u233 xy}", {"\u00E9y"}},
    TextCase{"TextAfterTheDocumentIgnored", "{\\rtf1 A} B", {"A"}},
    TextCase{"HeaderDistanceIsNoHeader", "{\\rtf1\\headery720\\footery720 A}", {"A"}},
    TextCase{"FieldResultShown", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}", {"link"}},
    TextCase{"UnstarredFieldInstruction", "{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 1}}}", {"1"}},
    TextCase{"UnknownStarredDestination", "{\\rtf1 a{\\*\\unheardof b{c}\\par}d}", {"ad"}},
    TextCase{"BinarySkipped", "{\\rtf1 a\\bin6 }}{{\\\\b}", {"ab"}},
    TextCase{"BinaryInsidePicture", "{\\rtf1 a{\\pict\\bin3 {{{}b}", {"a\uFFFC" "b"}}));

// Text inside every destination that holds no document text stays hidden.
class RtfSkippedDestination : public testing::TestWithParam<const char*> {};

// The destination name goes after a backslash, and "*\\anything" makes an unknown starred group.
// Its words, a nested bold group and its \par all vanish, so a and b meet in one paragraph.
TEST_P(RtfSkippedDestination, HidesItsText)
{
    const std::string rtf = std::string("{\\rtf1 a{\\") + GetParam() + " hidden{\\b more}\\par}b}";
    EXPECT_EQ(loadRtf(rtf).paragraphs(), std::vector<std::string>{"ab"});
}

INSTANTIATE_TEST_SUITE_P(Readers, RtfSkippedDestination, testing::Values(
    "*\\anything", "info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer",
    "footerl", "footerr", "footerf", "nonshppict", "object", "fldinst", "listtable", "listoverridetable",
    "rsidtbl", "generator", "themedata", "colorschememapping", "latentstyles", "datastore",
    "xmlnstbl", "fonttbl", "colortbl"));

struct PageCase {
    const char* name;
    std::string rtf;
    std::vector<std::string> paragraphs;
    // One flag per paragraph, true where a page break comes before it.
    std::vector<bool> pageBreaks;
};

std::ostream& operator<<(std::ostream& out, const PageCase& c) { return out << c.name; }

class RtfPageBreak : public testing::TestWithParam<PageCase> {};

TEST_P(RtfPageBreak, FlagsTheNextParagraph)
{
    const Loaded loaded = loadRtf(GetParam().rtf);
    EXPECT_EQ(loaded.paragraphs(), GetParam().paragraphs);
    EXPECT_EQ(loaded.pageBreaks(), GetParam().pageBreaks);
}

// \page flags the next paragraph and starts one if it falls inside text. Two in a row leave an
// empty paragraph between them, and one at the end flags nothing. \pagebb carries to later
// paragraphs until \pard resets it, counts even when set inside a group just before a paragraph's
// \par, and \pagebb0 switches it off.
INSTANTIATE_TEST_SUITE_P(Readers, RtfPageBreak, testing::Values(
    PageCase{"AfterParagraphEnd", "{\\rtf1 A\\par\\page B\\par}", {"A", "B"}, {false, true}},
    PageCase{"InsideAParagraph", "{\\rtf1 A\\page B\\par C}", {"A", "B", "C"}, {false, true, false}},
    PageCase{"BeforeAnEmptyParagraph", "{\\rtf1 A\\par\\page\\par B}", {"A", "", "B"}, {false, true, false}},
    PageCase{"TwoInARowLeaveAnEmptyPage", "{\\rtf1 A\\page\\page B}", {"A", "", "B"}, {false, true, true}},
    PageCase{"AtTheEnd", "{\\rtf1 A\\par\\page}", {"A"}, {false}},
    PageCase{"BreakBeforeParagraph", "{\\rtf1 A\\par\\pard\\pagebb B\\par\\pard C}", {"A", "B", "C"}, {false, true, false}},
    PageCase{"BreakBeforeLastsToParagraphDefaults", "{\\rtf1 A\\par\\pagebb B\\par C\\pard\\par D}",
             {"A", "B", "C", "D"}, {false, true, true, false}},
    PageCase{"BreakBeforeSetLateInTheParagraph", "{\\rtf1 A\\par B{\\pagebb\\par}C}", {"A", "B", "C"}, {false, true, false}},
    PageCase{"BreakBeforeEmptyParagraph", "{\\rtf1 A\\par\\pagebb\\par\\pard B}", {"A", "", "B"}, {false, true, false}},
    PageCase{"BreakBeforeSwitchedOff", "{\\rtf1 A\\par\\pagebb\\pagebb0 B}", {"A", "B"}, {false, false}}));

TEST(RtfDocument, ReadsADocumentAsAWordProcessorWritesIt)
{
    QFile file(FIXTURES_DIR "/readers/letter.rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const Loaded loaded = loadRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));

    const std::vector<std::string> expected = {
        "Dear Ms. M\u00FCller,", "", "thank you for your letter \u2013 it came \u201Cjust in time\u201D.",
        "\t\u2022 Item one\uFFFC", "\f", "Kind regards"};
    // The item line ends in the picture character, and the page break is read as a form-feed
    // paragraph of its own.
    EXPECT_EQ(loaded.paragraphs(), expected);
    EXPECT_EQ(loaded.attributesAt(0, 0).fontName, "Calibri");
    EXPECT_EQ(loaded.attributesAt(0, 0).sizeHalfPoints, 22);
    // Position 37 of the third paragraph, the j of "just", is bold; position 36, the opening
    // quote, is not.
    EXPECT_TRUE(loaded.attributesAt(2, 37).bold);
    EXPECT_FALSE(loaded.attributesAt(2, 36).bold);
    EXPECT_EQ(loaded.attributesAt(5, 0).colour, qRgb(0x1F, 0x49, 0x7D));
}

} // namespace
