#include "RtfWords.h"

#include "RtfNameTable.h"

#include <algorithm>
#include <array>

namespace platform::richtext {
namespace {

struct Entry {
    std::string_view name;
    RtfWord word;
    char32_t character = 0;
};

// Sorted by name for the binary search.
constexpr std::array kWords = {
    Entry{"ansi", RtfWord::CodePage, 1252},
    Entry{"ansicpg", RtfWord::AnsiCodePage},
    Entry{"b", RtfWord::Bold},
    Entry{"blue", RtfWord::Blue},
    Entry{"bullet", RtfWord::Character, 0x2022},
    Entry{"cell", RtfWord::Character, '\t'}, // table cells shown as tab-separated lines
    Entry{"cf", RtfWord::Colour},
    Entry{"colorschememapping", RtfWord::SkippedDestination},
    Entry{"colortbl", RtfWord::ColourTable},
    Entry{"cpg", RtfWord::FontCodePage},
    Entry{"datastore", RtfWord::SkippedDestination},
    Entry{"deff", RtfWord::DefaultFont},
    Entry{"emdash", RtfWord::Character, 0x2014},
    Entry{"endash", RtfWord::Character, 0x2013},
    Entry{"f", RtfWord::Font},
    Entry{"fcharset", RtfWord::FontCharset},
    Entry{"filetbl", RtfWord::SkippedDestination},
    Entry{"fldinst", RtfWord::SkippedDestination},
    Entry{"fonttbl", RtfWord::FontTable},
    Entry{"footer", RtfWord::SkippedDestination},
    Entry{"footerf", RtfWord::SkippedDestination},
    Entry{"footerl", RtfWord::SkippedDestination},
    Entry{"footerr", RtfWord::SkippedDestination},
    Entry{"footnote", RtfWord::SkippedDestination},
    Entry{"fs", RtfWord::FontSize},
    Entry{"generator", RtfWord::SkippedDestination},
    Entry{"green", RtfWord::Green},
    Entry{"header", RtfWord::SkippedDestination},
    Entry{"headerf", RtfWord::SkippedDestination},
    Entry{"headerl", RtfWord::SkippedDestination},
    Entry{"headerr", RtfWord::SkippedDestination},
    Entry{"i", RtfWord::Italic},
    Entry{"info", RtfWord::SkippedDestination},
    Entry{"latentstyles", RtfWord::SkippedDestination},
    Entry{"ldblquote", RtfWord::Character, 0x201C},
    Entry{"line", RtfWord::ParagraphEnd},
    Entry{"listoverridetable", RtfWord::SkippedDestination},
    Entry{"listtable", RtfWord::SkippedDestination},
    Entry{"lquote", RtfWord::Character, 0x2018},
    Entry{"mac", RtfWord::CodePage, 10000},
    Entry{"nonshppict", RtfWord::SkippedDestination},
    Entry{"object", RtfWord::Object},
    Entry{"page", RtfWord::PageBreak},
    Entry{"par", RtfWord::ParagraphEnd},
    Entry{"pc", RtfWord::CodePage, 437},
    Entry{"pca", RtfWord::CodePage, 850},
    Entry{"pict", RtfWord::Picture},
    Entry{"plain", RtfWord::Plain},
    Entry{"rdblquote", RtfWord::Character, 0x201D},
    Entry{"red", RtfWord::Red},
    Entry{"result", RtfWord::ObjectResult},
    Entry{"revtbl", RtfWord::SkippedDestination},
    Entry{"row", RtfWord::ParagraphEnd},
    Entry{"rquote", RtfWord::Character, 0x2019},
    Entry{"rsidtbl", RtfWord::SkippedDestination},
    Entry{"shppict", RtfWord::ShapePicture},
    Entry{"strike", RtfWord::StrikeOut},
    Entry{"striked", RtfWord::StrikeOut},
    Entry{"stylesheet", RtfWord::SkippedDestination},
    Entry{"tab", RtfWord::Character, '\t'},
    Entry{"tc", RtfWord::SkippedDestination},
    Entry{"themedata", RtfWord::SkippedDestination},
    Entry{"u", RtfWord::Unicode},
    Entry{"uc", RtfWord::UnicodeSkip},
    Entry{"ud", RtfWord::UnicodeBranch},
    Entry{"ul", RtfWord::Underline},
    Entry{"uld", RtfWord::Underline},
    Entry{"uldash", RtfWord::Underline},
    Entry{"uldashd", RtfWord::Underline},
    Entry{"uldashdd", RtfWord::Underline},
    Entry{"uldb", RtfWord::Underline},
    Entry{"ulhwave", RtfWord::Underline},
    Entry{"ulldash", RtfWord::Underline},
    Entry{"ulnone", RtfWord::UnderlineNone},
    Entry{"ulth", RtfWord::Underline},
    Entry{"ulthd", RtfWord::Underline},
    Entry{"ulthdash", RtfWord::Underline},
    Entry{"ulthdashd", RtfWord::Underline},
    Entry{"ulthdashdd", RtfWord::Underline},
    Entry{"ulthldash", RtfWord::Underline},
    Entry{"ululdbwave", RtfWord::Underline},
    Entry{"ulw", RtfWord::Underline},
    Entry{"ulwave", RtfWord::Underline},
    Entry{"upr", RtfWord::UnicodePair},
    Entry{"xe", RtfWord::SkippedDestination},
    Entry{"xmlnstbl", RtfWord::SkippedDestination},
};

static_assert(sortedByName(kWords));

} // namespace

RtfWordInfo lookupRtfWord(std::string_view name)
{
    const Entry* found = findByName(kWords, name);
    if (!found)
        return {};
    return {found->word, found->character};
}

} // namespace platform::richtext
