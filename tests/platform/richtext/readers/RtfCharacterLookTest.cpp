#include "ReaderTestSupport.h"

using platform::richtext::Capitals;
using platform::richtext::ScriptPosition;

namespace readers_test {
namespace {

constexpr const char* kColours = "{\\colortbl;\\red255\\green255\\blue0;\\red0\\green0\\blue255;}";

std::string document(const std::string& body)
{
    return std::string("{\\rtf1") + kColours + "a" + body + "\\par}";
}

TEST(RtfCharacterLook, WordsSetTheLookOfTheirText)
{
    struct Case {
        std::string body;   // its text "x" follows the paragraph's first "a"
        ScriptPosition script = ScriptPosition::Normal;
        int raise = 0;
        Capitals capitals = Capitals::None;
        std::optional<QRgb> background;
        bool underline = false;
    };
    const std::vector<Case> cases = {
        {"{\\super x}", ScriptPosition::Superscript},
        {"{\\sub x}", ScriptPosition::Subscript},
        {"{\\super\\nosupersub x}"},
        {"{\\super\\super0 x}"},
        {"{\\up8 x}", ScriptPosition::Normal, 8},
        {"{\\dn x}", ScriptPosition::Normal, -6},
        {"{\\caps x}", ScriptPosition::Normal, 0, Capitals::All},
        {"{\\scaps x}", ScriptPosition::Normal, 0, Capitals::Small},
        {"{\\caps\\caps0 x}"},
        {"{\\highlight1 x}", ScriptPosition::Normal, 0, Capitals::None, qRgb(255, 255, 0)},
        {"{\\cb2 x}", ScriptPosition::Normal, 0, Capitals::None, qRgb(0, 0, 255)},
        {"{\\chcbpat1 x}", ScriptPosition::Normal, 0, Capitals::None, qRgb(255, 255, 0)},
        {"{\\highlight0 x}"},
        {"{\\cb9 x}"},   // past the colour table: none
        {"{\\super\\caps\\cb1\\plain x}"},
        {"{\\uld x}", ScriptPosition::Normal, 0, Capitals::None, {}, true},
        {"{\\uldb x}", ScriptPosition::Normal, 0, Capitals::None, {}, true},
        {"{\\ulw x}", ScriptPosition::Normal, 0, Capitals::None, {}, true},
        {"{\\ulwave x}", ScriptPosition::Normal, 0, Capitals::None, {}, true},
        {"{\\ulthdashdd x}", ScriptPosition::Normal, 0, Capitals::None, {}, true},
        {"{\\ululdbwave x}", ScriptPosition::Normal, 0, Capitals::None, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const Loaded loaded = loadRtf(document(c.body));
        ASSERT_EQ(loaded.paragraphs().front(), "ax");
        const CharAttributes& x = loaded.attributesAt(0, 1);
        EXPECT_EQ(x.script, c.script);
        EXPECT_EQ(x.raiseHalfPoints, c.raise);
        EXPECT_EQ(x.capitals, c.capitals);
        EXPECT_EQ(x.background, c.background.has_value());
        EXPECT_EQ(x.backgroundColour, c.background.value_or(0));
        EXPECT_EQ(x.underline, c.underline);
        EXPECT_EQ(loaded.attributesAt(0, 0), loaded.document.attributes().at(loaded.attr));
    }
}

TEST(RtfCharacterLook, HiddenTextIsLeftOut)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"{\\rtf1 ab{\\v hidden}cd\\par}", {"abcd"}},
        {"{\\rtf1 ab\\v hidden\\v0 cd\\par}", {"abcd"}},
        {"{\\rtf1 ab{\\v \\'e9\\u8364?}cd\\par}", {"abcd"}},
        // A hidden paragraph end joins the paragraphs it stood between.
        {"{\\rtf1 ab{\\v\\par}cd\\par}", {"abcd"}},
        {"{\\rtf1 one\\par{\\v whole\\par}two\\par}", {"one", "two"}},
        {"{\\rtf1 ab{\\v x\\plain cd}\\par}", {"abcd"}},
    };
    for (const auto& [rtf, paragraphs] : cases) {
        SCOPED_TRACE(rtf);
        EXPECT_EQ(loadRtf(rtf).paragraphs(), paragraphs);
    }
}

} // namespace
} // namespace readers_test
