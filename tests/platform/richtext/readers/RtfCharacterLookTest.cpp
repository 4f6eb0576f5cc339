/*
 * Checks single RTF character words against the attributes the reader sets, each written as a
 * change to the caller's attributes. It also checks that hidden text marked with \\v is left out,
 * together with any paragraph ends inside it. document() puts each body after a colour table and a
 * leading "a" that must keep the caller's look.
 */
#include "ReaderTestSupport.h"

#include <functional>

using platform::richtext::Capitals;
using platform::richtext::ScriptPosition;

namespace readers_test {
namespace {

// Entry 0 is the empty entry before the first ';', so index 1 picks the first colour and index 9
// lies past the table.
constexpr const char* kColours = "{\\colortbl;\\red255\\green255\\blue0;\\red0\\green0\\blue255;}";

std::string document(const std::string& body)
{
    return std::string("{\\rtf1") + kColours + "a" + body + "\\par}";
}

TEST(RtfCharacterLook, WordsSetTheLookOfTheirText)
{
    using Change = std::function<void(CharAttributes&)>;
    // Each Change turns a copy of the caller's attributes into what the character "x" should
    // carry; none means x must match the caller exactly.
    const Change none = [](CharAttributes&) {};
    const Change underline = [](CharAttributes& a) { a.underline = true; };
    const auto script = [](ScriptPosition p) { return Change([p](CharAttributes& a) { a.script = p; }); };
    const auto raise = [](int r) { return Change([r](CharAttributes& a) { a.raiseHalfPoints = r; }); };
    const auto capitals = [](Capitals c) { return Change([c](CharAttributes& a) { a.capitals = c; }); };
    // \\highlight, \\cb and \\chcbpat all set the same background flag and colour. Index 0 or an
    // index past the table leaves the background off.
    const auto background = [](QRgb rgb) {
        return Change([rgb](CharAttributes& a) {
            a.background = true;
            a.backgroundColour = rgb;
        });
    };
    // Each body's text "x" follows the paragraph's first "a", whose look is the caller's.
    const std::vector<std::pair<std::string, Change>> cases = {
        {"{\\super x}", script(ScriptPosition::Superscript)},
        {"{\\sub x}", script(ScriptPosition::Subscript)},
        {"{\\super\\nosupersub x}", none},
        {"{\\super\\super0 x}", none},
        {"{\\up8 x}", raise(8)},
        {"{\\dn x}", raise(-6)},
        {"{\\caps x}", capitals(Capitals::All)},
        {"{\\scaps x}", capitals(Capitals::Small)},
        {"{\\caps\\caps0 x}", none},
        {"{\\highlight1 x}", background(qRgb(255, 255, 0))},
        {"{\\cb2 x}", background(qRgb(0, 0, 255))},
        {"{\\chcbpat1 x}", background(qRgb(255, 255, 0))},
        {"{\\highlight0 x}", none},
        {"{\\cb9 x}", none},   // past the colour table
        {"{\\super\\caps\\cb1\\up4\\plain x}", none},
        {"{\\uld x}", underline},
        {"{\\uldb x}", underline},
        {"{\\ulw x}", underline},
        {"{\\ulwave x}", underline},
        {"{\\ulthdashdd x}", underline},
        {"{\\ululdbwave x}", underline},
    };
    for (const auto& [body, change] : cases) {
        SCOPED_TRACE(body);
        const Loaded loaded = loadRtf(document(body));
        ASSERT_EQ(loaded.paragraphs().front(), "ax");
        const CharAttributes& caller = loaded.document.attributes().at(loaded.attr);
        // Character 0 must equal the caller's attributes, showing that the word set inside the
        // group did not leak out before it.
        EXPECT_EQ(loaded.attributesAt(0, 0), caller);
        CharAttributes expected = caller;
        change(expected);
        EXPECT_EQ(loaded.attributesAt(0, 1), expected);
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
