/*
 * Runs the same group-handling checks at nesting depths from 1 to 50000, clustered at 997 to 1002.
 * Each depth wraps the text in that many braces, followed by "z". The checks are that a hidden
 * destination hides only itself and that each closing brace restores exactly its own group's bold
 * and italic.
 */
#include "ReaderTestSupport.h"

#include <gtest/gtest.h>

using namespace readers_test;

namespace {

std::string nestedAt(int depth, const std::string& inner)
{
    // For depth 2 and inner "q" this gives "{\\rtf1 {{q}}z}".
    return "{\\rtf1 " + std::string(static_cast<size_t>(depth), '{') + inner
         + std::string(static_cast<size_t>(depth), '}') + "z}";
}

// Depths on both sides of where the reader stops keeping plain copies of the saved states.
class RtfDeepGroups : public testing::TestWithParam<int> {};

TEST_P(RtfDeepGroups, HiddenGroupHidesOnlyItself)
{
    EXPECT_EQ(loadRtf(nestedAt(GetParam(), "a{\\*\\foo hidden}b{\\fonttbl{\\f9 X;}}c")).joined(), "abcz");
}

TEST_P(RtfDeepGroups, EachCloseUndoesWhatItsGroupSet)
{
    const Loaded loaded = loadRtf(nestedAt(GetParam(), "a{\\b b{\\i c{\\b0 d}e}f}g"));
    ASSERT_EQ(loaded.joined(), "abcdefgz");
    // a plain; b bold; c bold and italic; d italic only after \\b0; e bold and italic again; f
    // bold; g and z plain.
    const std::vector<std::pair<bool, bool>> expected = {
        {false, false}, {true, false}, {true, true}, {false, true}, {true, true}, {true, false}, {false, false}, {false, false}};
    for (int i = 0; i < 8; ++i) {
        const CharAttributes& a = loaded.attributesAt(0, i);
        EXPECT_EQ(std::make_pair(a.bold, a.italic), expected[static_cast<size_t>(i)]) << "character " << i;
    }
}

TEST_P(RtfDeepGroups, RepeatedStatesStillCloseOneByOne)
{
    // Many groups that save the same state, then groups that alternate between two.
    const std::string alternating = "{\\b{\\b0{\\b{\\b0 x}}}}";
    // x ends up not bold after the alternating groups. {\\*\\x} hides only itself, so y keeps
    // italic, w keeps the outer \\i after the inner group closes, and v has neither.
    const Loaded loaded = loadRtf(nestedAt(GetParam(), "{{{{\\b a}}}}" + alternating + "{\\i{\\i{\\*\\x}y}w}v"));
    ASSERT_EQ(loaded.joined(), "axywvz");
    EXPECT_TRUE(loaded.attributesAt(0, 0).bold);
    EXPECT_FALSE(loaded.attributesAt(0, 1).bold);
    EXPECT_TRUE(loaded.attributesAt(0, 2).italic);
    EXPECT_TRUE(loaded.attributesAt(0, 3).italic);
    EXPECT_FALSE(loaded.attributesAt(0, 4).italic);
}

INSTANTIATE_TEST_SUITE_P(Readers, RtfDeepGroups, testing::Values(1, 997, 998, 999, 1000, 1001, 1002, 2000, 50000));

} // namespace
