#include "ReaderTestSupport.h"

#include <gtest/gtest.h>

using namespace readers_test;

namespace {

struct UnicodeCase {
    const char* name;
    std::string rtf;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const UnicodeCase& c) { return out << c.name; }

class RtfUnicodeText : public testing::TestWithParam<UnicodeCase> {};

TEST_P(RtfUnicodeText, GivesTheCharacters)
{
    EXPECT_EQ(loadRtf(GetParam().rtf).joined(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Readers, RtfUnicodeText, testing::Values(
    UnicodeCase{"Greek", "{\\rtf1 \\u913?\\u946?\\u947?}", "\u0391\u03B2\u03B3"},
    UnicodeCase{"Cyrillic", "{\\rtf1 \\u1055?\\u1088?\\u1080?}", "\u041F\u0440\u0438"},
    UnicodeCase{"Hebrew", "{\\rtf1 \\u1513?\\u1500?}", "\u05E9\u05DC"},
    UnicodeCase{"Cjk", "{\\rtf1\\uc2 \\u20013\\'a4\\'a4\\u25991\\'a4\\'e5}", "\u4E2D\u6587"},
    UnicodeCase{"EmojiAsSurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?!}", "\U0001F600!"},
    UnicodeCase{"PairSplitByAGroupEdge", "{\\rtf1 {\\u55357?}{\\u56832?}}", "\U0001F600"},
    UnicodeCase{"FirstHalfAlone", "{\\rtf1 \\u-10179?x}", "\uFFFDx"},
    UnicodeCase{"SecondHalfAlone", "{\\rtf1 \\u-8704?x}", "\uFFFDx"},
    UnicodeCase{"CombiningAccent", "{\\rtf1 e\\u769?t}", "e\u0301t"},
    UnicodeCase{"Windows1251", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}", "\u041F\u0440\u0438\u0432\u0435\u0442"},
    UnicodeCase{"Windows1253", "{\\rtf1\\ansi\\ansicpg1253 \\'c1\\'e2\\'e3}", "\u0391\u03B2\u03B3"},
    UnicodeCase{"ShiftJisPairs", "{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}", "\u65E5\u672C"},
    UnicodeCase{"ShiftJisTrailAsText", "{\\rtf1\\ansi\\ansicpg932 \\'83T}", "\u30B5"},
    UnicodeCase{"CutDoubleByte", "{\\rtf1\\ansi\\ansicpg932 a\\'93}", "a\uFFFD"},
    UnicodeCase{"RawHighBytesInTheCodePage", "{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0\xe8}", "\u041F\u0440\u0438"},
    UnicodeCase{"MacRoman", "{\\rtf1\\mac \\'8e}", "\u00E9"},
    UnicodeCase{"UnknownCodePageReadsAs1252", "{\\rtf1\\ansi\\ansicpg99999 \\'e9}", "\u00E9"},
    UnicodeCase{"CharsetSwitchesMidParagraph",
                "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial;}"
                "{\\f2\\fcharset161 Arial;}}\\f0 caf\\'e9 \\f1\\'cf\\'f0\\'e8 \\f2\\'c1\\'e2\\'e3\\f0\\'e9}",
                "caf\u00E9 \u041F\u0440\u0438 \u0391\u03B2\u03B3\u00E9"},
    UnicodeCase{"CharsetOfTheDefaultFont", "{\\rtf1\\deff0{\\fonttbl{\\f0\\fcharset161 Arial;}}\\'c1}", "\u0391"},
    UnicodeCase{"FontCodePageWinsOverCharset", "{\\rtf1{\\fonttbl{\\f0\\fcharset0\\cpg1251 X;}}\\f0\\'cf}", "\u041F"},
    UnicodeCase{"UnicodePairTakesTheUnicodeBranch", "{\\rtf1 {\\upr{ansi?}{\\*\\ud{uni\\u233?}}}x}", "uni\u00E9x"},
    UnicodeCase{"UnicodeBranchAloneIsSkipped", "{\\rtf1 a{\\*\\ud b}c}", "ac"}));

TEST(RtfFontNames, DecodeInTheirCharset)
{
    const Loaded loaded = loadRtf("{\\rtf1{\\fonttbl{\\f0\\fcharset204 \\'d2\\'e5\\'ec;}}\\f0 x}");
    // The name's \' bytes are decoded in the font's charset 204 before the name is stored.
    EXPECT_EQ(loaded.attributesAt(0, 0).fontName, QString::fromUtf8("\u0422\u0435\u043C"));
}

} // namespace
