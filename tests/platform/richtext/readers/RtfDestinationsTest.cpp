/*
 * Adds cases to the shared RtfText.GivesTheParagraphs test for shapes and drawing objects, fields,
 * nested tables, list labels and groups never shown. Each instantiation gathers the cases of one
 * topic, and the support header's operator<< prints a failing case by name. Two further tests
 * check the font and size that a SYMBOL field and a bullet label receive.
 */
#include "ReaderTestSupport.h"

#include <gtest/gtest.h>

using namespace readers_test;

namespace {

// The \\shptxt text has two paragraphs, and \\shprslt holds another text box; only the \\shptxt
// text is expected, so the \\shprslt copy must be skipped.
const std::string kShape =
    "{\\shp{\\*\\shpinst\\shpleft0\\shptop0{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn fFilled}{\\sv 0}}"
    "{\\shptxt \\pard\\plain box {\\b text}\\par second line\\par}}"
    "{\\shprslt{\\*\\do\\dobxcolumn\\dptxbx{\\dptxbxtext\\pard fallback\\par}}}}";

// Shape text becomes its own paragraphs at the shape's place, even in mid-paragraph: "Intro " and
// " rest" split around the box. A shape without text adds nothing. A picture with a \\nonshppict
// fallback is expected to become the given bytes between a and b. A \\shprslt without \\shpinst is
// dropped.
INSTANTIATE_TEST_SUITE_P(Shapes, RtfText, testing::Values(
    TextCase{"TextBoxInReadingOrder", "{\\rtf1 before\\par " + kShape + "after}",
              {"before", "box text", "second line", "after"}},
    TextCase{"PropertiesOfAShapeWithoutText",
              "{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn fFilled}{\\sv 0}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 89}}}}}b}", {"ab"}},
    TextCase{"DrawingObjectText",
              "{\\rtf1 a{\\*\\do\\dobxcolumn\\dobypara\\dodhgt8192\\dptxbx{\\dptxbxtext\\pard old box\\par}\\dpx0\\dpy0}b}",
              {"a", "old box", "b"}},
    TextCase{"TextBoxInsideAParagraph", "{\\rtf1 Intro {\\shp{\\*\\shpinst{\\shptxt Box {\\b bold}}}} rest\\par}",
             {"Intro ", "Box bold", " rest"}},
    TextCase{"PictureAndItsFallback",
              "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict\\wmetafile8 0100}fallback}b}", {"a\xEF\xBF\xBC" "b"}},
    TextCase{"ResultOfAShapeWithoutInstance", "{\\rtf1 a{\\shp{\\shprslt{\\*\\do\\dptxbx{\\dptxbxtext x}}}}b}", {"ab"}}));

// Fields show their \\fldrslt, including its groups and paragraphs. A SYMBOL field gives the
// character it names, in decimal or 0x hex, and falls back to the result when it names none. An EQ
// field shows its result if it has one, and otherwise a flat text of its arguments, such as 1/2 or
// H2O. Escaped \\{ and \\, come through as plain characters. A PAGE field without a result gives
// nothing, and EQUALS is not treated as EQ.
INSTANTIATE_TEST_SUITE_P(Fields, RtfText, testing::Values(
    TextCase{"ResultWithGroupsAndParagraphs",
              "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt{\\b bold}{ link}\\par second}}.}",
              {"bold link", "second."}},
    TextCase{"NestedFields",
              "{\\rtf1 {\\field{\\*\\fldinst IF {\\field{\\*\\fldinst PAGE}{\\fldrslt 2}} > 1}{\\fldrslt a{\\field{\\*\\fldinst PAGE}"
              "{\\fldrslt 3}}b}}}",
              {"a3b"}},
    TextCase{"InstructionInGroups", "{\\rtf1 {\\field{\\*\\fldinst {\\f3 SYMBOL} {183 \\\\f \"Symbol\"}}{\\fldrslt}}}", {"\u00B7"}},
    TextCase{"SymbolReplacesItsResult", "{\\rtf1 x{\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\"}{\\fldrslt {\\f0 \\u-3913\\'b7}}}y}",
              {"x\u00B7y"}},
    TextCase{"SymbolInHexadecimal", "{\\rtf1 {\\field{\\*\\fldinst SYMBOL 0x41}{\\fldrslt}}}", {"A"}},
    TextCase{"SymbolFontPrivateUse", "{\\rtf1 {\\field{\\*\\fldinst SYMBOL 61623 \\\\u \\\\f Wingdings}{\\fldrslt}}}", {"\u00B7"}},
    TextCase{"SymbolWithoutCharacterShowsResult", "{\\rtf1 {\\field{\\*\\fldinst SYMBOL}{\\fldrslt r}}}", {"r"}},
    TextCase{"EquationWithEmptyResult", "{\\rtf1 x{\\field{\\*\\fldinst EQ \\\\f(1,2)}{\\fldrslt }}y}", {"x1/2y"}},
    TextCase{"EquationWithoutResult", "{\\rtf1 H{\\field{\\*\\fldinst {EQ \\\\s\\\\do4(2)}}}O}", {"H2O"}},
    TextCase{"EquationOverstrike", "{\\rtf1 {\\field{\\*\\fldinst EQ \\\\o(=,/)}{\\fldrslt}}}", {"=/"}},
    TextCase{"EquationWithResult", "{\\rtf1 {\\field{\\*\\fldinst EQ \\\\f(1,2)}{\\fldrslt \\'bd}}}", {"\u00BD"}},
    TextCase{"EquationEscapes", "{\\rtf1 {\\field{\\*\\fldinst EQ \\\\b\\\\bc\\\\\\{(a\\\\,b)}{\\fldrslt}}}", {"{a,b"}},
    TextCase{"OtherFieldWithoutResult", "{\\rtf1 a{\\field{\\*\\fldinst PAGE}}b}", {"ab"}},
    TextCase{"EqualsIsNoEquation", "{\\rtf1 a{\\field{\\*\\fldinst EQUALS 5}{\\fldrslt}}b}", {"ab"}}));

// A level-2 table sits inside a level-1 cell. Each \\cell and \\nestcell ends one paragraph, and
// the \\nonesttables text that repeats B and C is expected to be skipped.
INSTANTIATE_TEST_SUITE_P(NestedTables, RtfText, testing::Values(
    TextCase{"CellsAsParagraphsFallbackSkipped",
              "{\\rtf1 \\trowd\\cellx4000\\cellx8000\\pard\\intbl A\\cell\\pard\\intbl\\itap2 B\\nestcell C\\nestcell"
              "{\\*\\nesttableprops\\trowd\\cellx2000\\cellx4000\\nestrow}{\\nonesttables\\par}"
              "\\pard\\intbl\\itap2 D\\nestcell E\\nestcell{\\*\\nesttableprops\\trowd\\cellx2000\\cellx4000\\nestrow}"
              "{\\nonesttables B\\tab C\\par}\\pard\\intbl\\itap1 F\\cell\\row}",
              {"A", "B", "C", "D", "E", "F"}}));

// List labels become text before a tab. \\pntext and \\listtext are kept as written, and a
// following \\pn does not add its label a second time. Otherwise \\pn builds the label from
// \\pntxtb, the count and \\pntxta, starting at \\pnstart. For example, start 3 gives 3) and then
// 4), and \\pnlcltr shows the third count, 5, as (e). A paragraph without \\pn restarts the count.
// A paragraph's own \\pntxtb and \\pntxta override those of its \\pnseclvl.
INSTANTIATE_TEST_SUITE_P(ListLabels, RtfText, testing::Values(
    TextCase{"LabelTextNotRepeated",
              "{\\rtf1 {\\pntext\\f0 1.\\tab}\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}First\\par"
              "{\\pntext 2.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}Second\\par}",
              {"1.\tFirst", "2.\tSecond"}},
    TextCase{"ListText", "{\\rtf1 {\\listtext\\pard\\plain \\'b7\\tab}\\pard\\ls1 Item\\par}", {"\u00B7\tItem"}},
    TextCase{"BlankListTextShowsNothing", "{\\rtf1 {\\listtext\\pard\\plain \\tab}\\pard\\ls1 Heading\\par}", {"Heading"}},
    TextCase{"ListTextBlanksAroundItsNumber", "{\\rtf1 {\\listtext \\tab 1.\\tab}Item\\par}", {"\t1.\tItem"}},
    TextCase{"BulletFromNumbering", "{\\rtf1 \\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}Item\\par}", {"\u00B7\tItem"}},
    TextCase{"NumbersFromNumbering",
              "{\\rtf1 {\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta )}}a\\par{\\pn\\pnlvlbody\\pndec{\\pntxta )}}b\\par"
              "{\\pn\\pnlvlbody\\pnlcltr{\\pntxtb (}{\\pntxta )}}c\\par}",
              {"3)\ta", "4)\tb", "(e)\tc"}},
    TextCase{"OutlineLevels",
              "{\\rtf1 {\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
              "{\\*\\pnseclvl2\\pnlcltr\\pnstart1{\\pntxtb (}{\\pntxta )}}{\\*\\pnseclvl3\\pnlvlblt\\pnf2{\\pntxtb \\'b7}}"
              "{\\*\\pn\\pnlvl1}One\\par{\\*\\pn\\pnlvl2}Sub\\par{\\*\\pn\\pnlvl2}Sub\\par{\\*\\pn\\pnlvl3}Dot\\par"
              "{\\*\\pn\\pnlvl1}Two\\par{\\*\\pn\\pnlvl2}Sub\\par{\\*\\pn\\pnlvl2{\\pntxtb [}{\\pntxta ]}}Own\\par}",
              {"I.\tOne", "(a)\tSub", "(b)\tSub", "\u00B7\tDot", "II.\tTwo", "(a)\tSub", "[b]\tOwn"}},
    TextCase{"UnnumberedParagraphRestartsTheCount",
              "{\\rtf1 {\\pn\\pnlvlbody\\pndec\\pnstart1}a\\par{\\pn\\pnlvlbody\\pndec\\pnstart1}b\\par\\pard c\\par"
              "{\\pn\\pnlvlbody\\pndec\\pnstart1}d\\par}",
              {"1\ta", "2\tb", "c", "1\td"}},
    TextCase{"ContinuationHasNoLabel", "{\\rtf1 {\\*\\pn\\pnlvlcont}more\\par}", {"more"}},
    TextCase{"NumberingAfterTextAddsNothing", "{\\rtf1 text{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\par}", {"text"}},
    TextCase{"LabelTextOutsideNumberingHidden", "{\\rtf1 a{\\pntxtb x}{\\pntxta y}b}", {"ab"}}));

// Groups whose text is never shown keep everything inside them hidden, destinations included.
INSTANTIATE_TEST_SUITE_P(InsideHiddenGroups, RtfText, testing::Values(
    TextCase{"ShapeText", "{\\rtf1 a{\\*\\unknown{\\shptxt x}{\\dptxbxtext y}{\\fldrslt z}{\\pntext w}}b}", {"ab"}},
    TextCase{"FieldInHiddenGroup", "{\\rtf1 a{\\info{\\field{\\*\\fldinst SYMBOL 65}{\\fldrslt}}}b}", {"ab"}},
    TextCase{"NumberingInHiddenGroup", "{\\rtf1 a{\\stylesheet{\\*\\pn\\pnlvlblt{\\pntxtb x}}}b}", {"ab"}},
    TextCase{"IgnorableMarkBeforeAGroup", "{\\rtf1 a{\\*{\\b x}y}b}", {"ab"}},
    TextCase{"IgnorableMarkBeforeText", "{\\rtf1 a{\\* x}b}", {"ab"}}));

// \\\\s 10 gives the symbol a size of 10 points, which is 20 half points, and \\\\f gives its
// font. The second SYMBOL names neither, so offset 2 keeps the surrounding Arial at \\fs24.
TEST(RtfFieldLook, SymbolInTheFontAndSizeItNames)
{
    const Loaded loaded = loadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 x{\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\" \\\\s 10}"
                                  "{\\fldrslt}}{\\field{\\*\\fldinst SYMBOL 65}{\\fldrslt}}}");
    ASSERT_EQ(loaded.joined(), "x\u00B7" "A");
    EXPECT_EQ(loaded.attributesAt(0, 1).fontName, "Symbol");
    EXPECT_EQ(loaded.attributesAt(0, 1).sizeHalfPoints, 20);
    EXPECT_EQ(loaded.attributesAt(0, 2).fontName, "Arial");
    EXPECT_EQ(loaded.attributesAt(0, 2).sizeHalfPoints, 24);
}

TEST(RtfFieldLook, BulletLabelInTheNumberingFont)
{
    // Offset 0 is the label, in the \\pnf1 font; offset 1 is the tab; offset 2 starts "Item",
    // which keeps \\f0.
    const Loaded loaded = loadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\\f0 "
                                  "{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}Item}");
    ASSERT_EQ(loaded.joined(), "\u00B7\tItem");
    EXPECT_EQ(loaded.attributesAt(0, 0).fontName, "Symbol");
    EXPECT_EQ(loaded.attributesAt(0, 2).fontName, "Arial");
}

} // namespace
