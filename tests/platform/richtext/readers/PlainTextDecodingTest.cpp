/*
 * Checks how loadPlainText turns bytes into text. Fixtures in UTF-8 with and without a byte order
 * mark, UTF-16LE and UTF-16BE all give the same lines, without the mark. Text that is not
 * well-formed UTF-8 is read whole as Windows-1252. A table of cases fixes the rules for zero
 * bytes, overlong forms, encoded surrogates, a UTF-8 mark before bad bytes, and UTF-16 line ends.
 */
#include "ReaderTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace readers_test;

namespace {

// The lines of the mixed-script fixtures, one script a line.
const std::vector<std::string> kMixedLines = {
    "Latin: Gr\u00F6\u00DFe caf\u00E9 na\u00EFve",
    "Greek: \u0391\u03B2\u03B3 \u03B4\u03AD\u03BB\u03C4\u03B1",
    "Cyrillic: \u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u0440",
    "Hebrew: \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD",
    "CJK: \u4E2D\u6587 \u65E5\u672C\u8A9E \uD55C\uAD6D\uC5B4",
    "Emoji: \U0001F600 \U0001F44D",
    "Combining: e\u0301te\u0301",
};

std::string fixture(const char* name)
{
    // A fixture that fails to open records a failure and gives empty content, so the comparison
    // fails too.
    QFile file(QString(FIXTURES_DIR "/scripts/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

class MixedScriptFile : public testing::TestWithParam<const char*> {};

TEST_P(MixedScriptFile, GivesEveryScriptWithoutTheByteOrderMark)
{
    // false leaves form feeds out, as in the rest of these cases.
    EXPECT_EQ(loadPlainText(fixture(GetParam()), false).paragraphs(), kMixedLines);
}

INSTANTIATE_TEST_SUITE_P(Encodings, MixedScriptFile,
                         testing::Values("mixed-utf8.txt", "mixed-utf8-bom.txt", "mixed-utf16le.txt",
                                         "mixed-utf16be.txt"));

TEST(PlainTextDecoding, TextThatIsNotUtf8ShowsAsWindows1252AsBefore)
{
    EXPECT_EQ(loadPlainText(fixture("western-1252.txt"), false).paragraphs(),
              (std::vector<std::string>{"Gr\u00F6\u00DFe caf\u00E9 \u2013 \u201Cquoted\u201D \u20AC5"}));
}

struct DecodingCase {
    const char* name;
    std::string content;
    std::vector<std::string> paragraphs;
};

std::ostream& operator<<(std::ostream& out, const DecodingCase& c) { return out << c.name; }

class PlainTextDecodingRules : public testing::TestWithParam<DecodingCase> {};

TEST_P(PlainTextDecodingRules, GivesTheParagraphs)
{
    EXPECT_EQ(loadPlainText(GetParam().content, false).paragraphs(), GetParam().paragraphs);
}

// A zero byte ends the text, and bytes after it take no part in choosing the encoding. One bad
// byte makes the whole text Windows-1252. Overlong forms and encoded surrogates are not UTF-8.
// After a UTF-8 mark, bad bytes become U+FFFD instead of switching encoding. In UTF-16, a zero
// character ends the text, a lone surrogate becomes U+FFFD, an odd last byte is dropped, and CR,
// LF and CR LF each end a line.
INSTANTIATE_TEST_SUITE_P(Readers, PlainTextDecodingRules, testing::Values(
    DecodingCase{"ZeroByteEndsUtf8", std::string("caf\xC3\xA9\0\xC3\xA9", 8), {"caf\u00E9"}},
    DecodingCase{"ZeroByteEnds1252", std::string("caf\xE9\0x", 6), {"caf\u00E9"}},
    DecodingCase{"BytesAfterTheZeroDoNotDecide", std::string("caf\xC3\xA9\0\xE9", 7), {"caf\u00E9"}},
    DecodingCase{"OneBadByteMakesItAll1252", "\xC3\xA9 \xE9", {"\u00C3\u00A9 \u00E9"}},
    DecodingCase{"OverlongFormIsNotUtf8", "\xC0\xAF", {"\u00C0\u00AF"}},
    DecodingCase{"EncodedSurrogateIsNotUtf8", "\xED\xA0\x80", {"\u00ED\u00A0\u20AC"}},
    DecodingCase{"Utf8MarkWithBadBytes", "\xEF\xBB\xBF" "a\xFFz", {"a\uFFFDz"}},
    DecodingCase{"MarkAlone", "\xEF\xBB\xBF", {""}},
    DecodingCase{"Utf16ZeroCharacterEnds", std::string("\xFF\xFE" "a\0\0\0b\0", 8), {"a"}},
    DecodingCase{"Utf16LoneSurrogate", std::string("\xFF\xFE" "\x3D\xD8" "a\0", 6), {"\uFFFDa"}},
    DecodingCase{"Utf16OddLastByteDropped", std::string("\xFE\xFF" "\0a\0", 5), {"a"}},
    DecodingCase{"Utf16LineEnds", std::string("\xFF\xFE" "a\0\r\0\n\0b\0\n\0c\0\r\0d\0", 18), {"a", "b", "c", "d"}}));

} // namespace
