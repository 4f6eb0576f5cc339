/*
 * Feeds the RTF reader truncated, malformed and oversized input and checks that text read before
 * the fault still appears in the joined document text. Damage later in a file should cost only
 * what follows it. One further test checks that an over-long font name is cut to a fixed length.
 */
#include "ReaderTestSupport.h"

#include <gtest/gtest.h>

using namespace readers_test;

namespace {

struct BadInput {
    const char* name;
    std::string rtf;
    std::string shown; // text read before the fault, which must be in the document
};

std::ostream& operator<<(std::ostream& out, const BadInput& c) { return out << c.name; }

std::string nested(int depth, const std::string& inner)
{
    // Puts depth opening braces, the inner text and as many closing braces inside an outer rtf1
    // group; a depth of 100000 nests the text that many groups deep.
    return "{\\rtf1 " + std::string(static_cast<size_t>(depth), '{') + inner + std::string(static_cast<size_t>(depth), '}') + "}";
}

std::string allBytes()
{
    std::string bytes;
    // Four rounds of all 256 byte values from 255 down to 0, 1024 bytes with braces, backslashes
    // and zero bytes among them.
    for (int round = 0; round < 4; ++round)
        for (int c = 255; c >= 0; --c)
            bytes.push_back(static_cast<char>(c));
    return bytes;
}

class RtfBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(RtfBadInput, KeepsWhatWasReadBeforeTheFault)
{
    const Loaded loaded = loadRtf(GetParam().rtf);
    // Searching for an empty string always succeeds, so the Empty case only checks that loading
    // returns. The joined text is printed when a search fails.
    EXPECT_NE(loaded.joined().find(GetParam().shown), std::string::npos) << loaded.joined();
}

INSTANTIATE_TEST_SUITE_P(Readers, RtfBadInput, testing::Values(
    BadInput{"Empty", "", ""},
    BadInput{"TruncatedText", "{\\rtf1 Hello\\par Wor", "HelloWor"},
    BadInput{"TruncatedWord", "{\\rtf1 Hello\\b", "Hello"},
    BadInput{"TruncatedHex", "{\\rtf1 Hello\\'4", "Hello"},
    BadInput{"TruncatedEscape", "{\\rtf1 Hello\\", "Hello"},
    BadInput{"TruncatedUnicode", "{\\rtf1 Hello\\u", "Hello"},
    BadInput{"MissingClosingBraces", "{\\rtf1 {\\b Hello {\\i world", "Hello world"},
    BadInput{"ExtraClosingBraces", "}}}{\\rtf1 Hello}}}", "Hello"},
    BadInput{"NoGroupAtAll", "Hello \\b world", "Hello world"},
    BadInput{"DeepNesting", nested(100000, "Hello"), "Hello"},
    BadInput{"DeepNestingWithFormatting", nested(5000, "\\b Hello{\\i}}}}\\b0 world"), "Hello"},
    BadInput{"DeepUnclosedNesting", "{\\rtf1 Hello" + std::string(100000, '{') + "world", "Helloworld"},
    BadInput{"NegativeBinaryCount", "{\\rtf1 Hello\\bin-5 world}", "Helloworld"},
    BadInput{"BinaryBeyondTheEnd", "{\\rtf1 Hello\\bin99999999999 world}", "Hello"},
    BadInput{"NegativeUnicodeSkip", "{\\rtf1 Hello\\uc-3\\u233 world}", "Hello\u00E9world"},
    BadInput{"HugeUnicodeSkip", "{\\rtf1 Hello\\uc99999999\\u233 world}", "Hello\u00E9"},
    BadInput{"UnknownWords", "{\\rtf1 \\qwertyuiop123 \\zz-99999999999999999 Hello\\Caps world}", "Helloworld"},
    BadInput{"HugeNumbers", "{\\rtf1 \\fs99999999999999999999 \\f-99999999999999\\cf99999999999\\deff-9999999999999"
                            "\\u99999999999 ?Hello\\u-99999999999 ?world}", "\uFFFDHello\uFFFDworld"},
    BadInput{"LongWord", "{\\rtf1 Hello\\" + std::string(100000, 'a') + "1 world}", "Helloworld"},
    BadInput{"ZeroBytes", std::string("{\\rtf1 Hel\0lo\0 world}", 21), "Hello world"},
    BadInput{"Junk", "{\\rtf1 Hello" + allBytes(), "Hello"},
    BadInput{"JunkAfterBackslashes", "{\\rtf1 Hello\\\xff\\\x80\\\x01\\\\", "Hello"},
    BadInput{"FontTableRunaway", "{\\rtf1{\\fonttbl\\f0 " + std::string(100000, 'x') + "}Hello\\f0 world}", "Helloworld"},
    BadInput{"ColourTableJunk", "{\\rtf1{\\colortbl\\red-5\\green99999\\blue;;;x}\\cf2 Hello\\cf-1 world}", "Helloworld"}));

TEST(RtfBadInputLimits, RunawayFontNameIsCut)
{
    const Loaded loaded = loadRtf("{\\rtf1{\\fonttbl\\f0 " + std::string(100000, 'x') + ";}\\f0 Hello}");
    EXPECT_EQ(loaded.joined(), "Hello");
    // The 100000-character name is kept only up to 255 characters.
    EXPECT_EQ(loaded.attributesAt(0, 0).fontName.size(), 255);
}

} // namespace
