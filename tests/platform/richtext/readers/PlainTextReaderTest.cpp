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
    PlainCase{"LineFeedsAloneMakeOneParagraph", "one\ntwo\n", false, {"onetwo"}},
    PlainCase{"CarriageReturnsAlone", "one\rtwo\r", false, {"one", "two"}},
    PlainCase{"EmptyLines", "\r\n\r\nx\r\n", false, {"", "", "x"}},
    PlainCase{"ZeroByteEndsTheText", std::string("one\r\ntw\0o\r\nthree", 16), false, {"one", "tw"}},
    PlainCase{"ZeroByteFirst", std::string("\0one", 4), false, {""}},
    PlainCase{"FormFeedsDropped", "a\fb\r\n\f\r\nc\f", false, {"ab", "", "c"}},
    PlainCase{"FormFeedsKept", "a\fb\r\n\f\r\nc\f", true, {"a\fb", "\f", "c\f"}},
    PlainCase{"FeedsMixedInOneLine", "\n\fa\n\fb\f\nc\n\r\n", false, {"abc"}},
    PlainCase{"OtherBytesKept", "\t\x80\xff\x01 \b", false, {"\t\x80\xff\x01 \b"}},
    PlainCase{"Empty", "", false, {""}}));

} // namespace
