#include "ReaderTestSupport.h"

#include <gtest/gtest.h>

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
        ASSERT_EQ(loaded.document.runs(p).size(), 1u);
        EXPECT_EQ(loaded.document.runs(p)[0].attr, loaded.attr);
    }
}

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
    PlainCase{"Empty", "", false, {""}}));

} // namespace
