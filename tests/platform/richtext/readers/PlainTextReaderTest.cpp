/*
 * Checks the line splitting of loadPlainText. A table of cases fixes line ends, zero bytes, form
 * feeds kept or dropped, and the late fallback to Windows-1252, and it requires each paragraph to
 * be one run in the loader's attributes. A randomized test compares the reader with linesOf, a
 * short restatement of the same rules, over text built from pieces that fall anywhere.
 */
#include "ReaderTestSupport.h"

#include <gtest/gtest.h>
#include <random>

using namespace readers_test;

namespace {

struct PlainCase {
    const char* name;
    std::string content;
    bool keepFormFeeds;
    std::vector<std::string> paragraphs;
};

std::ostream& operator<<(std::ostream& out, const PlainCase& c) { return out << c.name; }

class PlainTextRules : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainTextRules, GivesTheParagraphs)
{
    const Loaded loaded = loadPlainText(GetParam().content, GetParam().keepFormFeeds);
    EXPECT_EQ(loaded.paragraphs(), GetParam().paragraphs);
    for (int p = 0; p < loaded.document.paragraphCount(); ++p) {
        // Plain text carries no formatting, so each paragraph is exactly one run with the
        // attributes the load reports.
        ASSERT_EQ(loaded.document.runs(p).size(), 1u);
        EXPECT_EQ(loaded.document.runs(p)[0].attr, loaded.attr);
    }
}

// LF then CR counts as two line ends, which gives the empty paragraph in "d\n\re". Empty input
// still gives one empty paragraph. A last line that is empty once its form feeds are dropped is no
// paragraph, but one ending in a kept form feed is. A non-UTF-8 byte on a later line re-reads
// every line as Windows-1252.
INSTANTIATE_TEST_SUITE_P(Readers, PlainTextRules, testing::Values(
    PlainCase{"CrLfLines", "one\r\ntwo\r\n", false, {"one", "two"}},
    PlainCase{"CrLfWithoutLastEnd", "one\r\ntwo", false, {"one", "two"}},
    PlainCase{"LineFeedsAlone", "one\ntwo\n", false, {"one", "two"}},
    PlainCase{"MixedLineEnds", "a\r\nb\nc\rd\n\re", false, {"a", "b", "c", "d", "", "e"}},
    PlainCase{"CrLfEndsOneParagraph", "a\r\n\r\nb", false, {"a", "", "b"}},
    PlainCase{"CarriageReturnsAlone", "one\rtwo\r", false, {"one", "two"}},
    PlainCase{"EmptyLines", "\r\n\r\nx\r\n", false, {"", "", "x"}},
    PlainCase{"ZeroByteEndsTheText", std::string("one\r\ntw\0o\r\nthree", 16), false, {"one", "tw"}},
    PlainCase{"ZeroByteFirst", std::string("\0one", 4), false, {""}},
    PlainCase{"FormFeedsDropped", "a\fb\r\n\f\r\nc\f", false, {"ab", "", "c"}},
    PlainCase{"FormFeedsKept", "a\fb\r\n\f\r\nc\f", true, {"a\fb", "\f", "c\f"}},
    PlainCase{"FormFeedsAroundLineFeeds", "\fa\n\fb\f\nc\r\n", false, {"a", "b", "c"}},
    PlainCase{"NotUtf8IsWindows1252", "\t\x80\xff\x01 \b\x81", false, {"\t\u20AC\u00FF\x01 \b\u0081"}},
    PlainCase{"Empty", "", false, {""}},
    PlainCase{"KeptFormFeedsKeepTheLastEmptyLine", "a\f\r\n", true, {"a\f", ""}},
    PlainCase{"LastLineOfFormFeedsAlone", "a\r\n\f\f", false, {"a"}},
    // A byte that is not UTF-8 after well-formed lines and dropped form feeds reads them all again.
    PlainCase{"NotUtf8AfterUtf8Lines", "caf\xC3\xA9\fx\r\nab\fc\n\xE9", false,
              {"caf\u00C3\u00A9x", "abc", "\u00E9"}},
    PlainCase{"NotUtf8AfterUtf8LinesKeepingFormFeeds", "caf\xC3\xA9\fx\r\nab\fc\n\xE9\r\n", true,
              {"caf\u00C3\u00A9\fx", "ab\fc", "\u00E9", ""}},
    PlainCase{"Utf8MarkWithABadByteOnALaterLine", "\xEF\xBB\xBF\xC3\xA9\f\r\nz\xFF", false,
              {"\u00E9", "z\uFFFD"}}));

// The rules, said again plainly: CR LF, CR and LF end a line, form feeds are dropped, a last
// empty line is no paragraph.
std::vector<std::string> linesOf(const std::string& text)
{
    // Starting with one empty line makes empty text give {""}.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR LF is skipped as one line end, not two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else if (text[i] != '\f') {
            lines.back() += text[i];
        }
    }
    // A trailing empty line is dropped unless it is the only one. So "a\r\n" gives {"a", ""} and
    // then {"a"}, and "" stays {""}.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

TEST(PlainTextReader, FindsLineEndsFormFeedsAndNonAsciiWhereverTheyFall)
{
    // Every piece is well-formed UTF-8, so no text falls back to Windows-1252 and linesOf can work
    // on the bytes as they are.
    const std::string pieces[] = {"x", "abcdefghijklmno", std::string(40, 'w'), "\r\n", "\r", "\n", "\f",
                                  "\u00E9", "\u4E2D", "\U0001F600", " "};
    // A fixed seed makes the 500 texts the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int n = std::uniform_int_distribution(0, 30)(random); n > 0; --n)
            text += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        // The generated text is printed with any failure, so a failing case can be reproduced.
        SCOPED_TRACE(text);
        EXPECT_EQ(loadPlainText(text, false).paragraphs(), linesOf(text));
    }
}

} // namespace
