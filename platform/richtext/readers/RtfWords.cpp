/*
 * Maps control word names to what the RTF reader does with them. kWords lists every known name
 * with its RtfWord and, for some, a character, a code page or a variant. lookupRtfWord finds a
 * name with findByName and copies those three fields out, giving Unknown for any name not listed.
 * Many names share one meaning: every underline style is Underline, \par and \line both end a
 * paragraph, and \listtext and \pntext are both ListLabel. Headers, footers and footnotes are all
 * one Aside word, told apart by variant.
 */
#include "RtfWords.h"

#include "RtfNameTable.h"
#include "RtfNumbering.h"
#include "platform/richtext/document/TextDocument.h"

#include <algorithm>
#include <array>

namespace platform::richtext {
namespace {

// One row of the table. Rows that give only a name and a word keep character and variant at 0.
struct Entry {
    // The control word without its backslash or parameter, as the tokenizer cuts it, so letters
    // only.
    std::string_view name;
    // What the reader does with the word; several names map to the same value.
    RtfWord word;
    // For Character words this is the character stood for, such as 0x2022 for \bullet or '\t' for
    // \tab. For CodePage words it is the code page, such as 1252 for \ansi. Other words leave it
    // 0.
    char32_t character = 0;
    // An AsideKind for Aside words or an RtfNumbering::Property for NumberingProperty words,
    // stored as unsigned char; what it means depends on word.
    unsigned char variant = 0;
};

// Sorted by name for the binary search.
constexpr std::array kWords = {
    Entry{"aftncn", RtfWord::SkippedDestination},
    Entry{"aftnsep", RtfWord::SkippedDestination},
    Entry{"aftnsepc", RtfWord::SkippedDestination},
    Entry{"ansi", RtfWord::CodePage, 1252},
    Entry{"ansicpg", RtfWord::AnsiCodePage},
    Entry{"b", RtfWord::Bold},
    Entry{"blue", RtfWord::Blue},
    Entry{"bullet", RtfWord::Character, 0x2022},
    Entry{"cell", RtfWord::CellEnd},
    Entry{"cf", RtfWord::Colour},
    Entry{"chftn", RtfWord::FootnoteMark},
    Entry{"chpgn", RtfWord::PageNumber},
    Entry{"colorschememapping", RtfWord::SkippedDestination},
    Entry{"colortbl", RtfWord::ColourTable},
    Entry{"cpg", RtfWord::FontCodePage},
    Entry{"datastore", RtfWord::SkippedDestination},
    Entry{"deff", RtfWord::DefaultFont},
    Entry{"do", RtfWord::TextDestination},
    Entry{"dptxbx", RtfWord::TextDestination},
    Entry{"dptxbxtext", RtfWord::ShapeText},
    Entry{"emdash", RtfWord::Character, 0x2014},
    Entry{"endash", RtfWord::Character, 0x2013},
    Entry{"f", RtfWord::Font},
    Entry{"fcharset", RtfWord::FontCharset},
    Entry{"field", RtfWord::Field},
    Entry{"filetbl", RtfWord::SkippedDestination},
    Entry{"fldinst", RtfWord::FieldInstruction},
    Entry{"fldrslt", RtfWord::FieldResult},
    Entry{"fonttbl", RtfWord::FontTable},
    Entry{"footer", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::Footer)},
    Entry{"footerf", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::FooterFirst)},
    Entry{"footerl", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::FooterLeft)},
    Entry{"footerr", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::FooterRight)},
    Entry{"footnote", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::Footnote)},
    Entry{"fs", RtfWord::FontSize},
    Entry{"ftncn", RtfWord::SkippedDestination},
    Entry{"ftnsep", RtfWord::SkippedDestination},
    Entry{"ftnsepc", RtfWord::SkippedDestination},
    Entry{"generator", RtfWord::SkippedDestination},
    Entry{"green", RtfWord::Green},
    Entry{"header", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::Header)},
    Entry{"headerf", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::HeaderFirst)},
    Entry{"headerl", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::HeaderLeft)},
    Entry{"headerr", RtfWord::Aside, 0, static_cast<unsigned char>(AsideKind::HeaderRight)},
    Entry{"i", RtfWord::Italic},
    Entry{"info", RtfWord::SkippedDestination},
    Entry{"intbl", RtfWord::InTable},
    Entry{"itap", RtfWord::TableDepth},
    Entry{"latentstyles", RtfWord::SkippedDestination},
    Entry{"ldblquote", RtfWord::Character, 0x201C},
    Entry{"line", RtfWord::ParagraphEnd},
    Entry{"listoverridetable", RtfWord::SkippedDestination},
    Entry{"listtable", RtfWord::SkippedDestination},
    Entry{"listtext", RtfWord::ListLabel},
    Entry{"lquote", RtfWord::Character, 0x2018},
    Entry{"mac", RtfWord::CodePage, 10000},
    Entry{"nestcell", RtfWord::NestedCellEnd},
    Entry{"nestrow", RtfWord::NestedRowEnd},
    Entry{"nesttableprops", RtfWord::NestedRowProperties},
    Entry{"nonesttables", RtfWord::SkippedDestination}, // what readers without nested tables show
    Entry{"nonshppict", RtfWord::SkippedDestination}, // what readers without shapes show
    Entry{"object", RtfWord::Object},
    Entry{"page", RtfWord::PageBreak},
    Entry{"pagebb", RtfWord::PageBreakBefore},
    Entry{"par", RtfWord::ParagraphEnd},
    Entry{"pard", RtfWord::ParagraphDefaults},
    Entry{"pc", RtfWord::CodePage, 437},
    Entry{"pca", RtfWord::CodePage, 850},
    Entry{"pict", RtfWord::Picture},
    Entry{"plain", RtfWord::Plain},
    Entry{"pn", RtfWord::Numbering},
    Entry{"pndec", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::Decimal)},
    Entry{"pnf", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::Font)},
    Entry{"pnlcltr", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::LowerLetter)},
    Entry{"pnlcrm", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::LowerRoman)},
    Entry{"pnlvl", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::Level)},
    Entry{"pnlvlblt", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::Bullet)},
    Entry{"pnlvlbody", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::Body)},
    Entry{"pnlvlcont", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::Continue)},
    Entry{"pnseclvl", RtfWord::NumberingLevel},
    Entry{"pnstart", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::Start)},
    Entry{"pntext", RtfWord::ListLabel},
    Entry{"pntxta", RtfWord::NumberingTextAfter},
    Entry{"pntxtb", RtfWord::NumberingTextBefore},
    Entry{"pnucltr", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::UpperLetter)},
    Entry{"pnucrm", RtfWord::NumberingProperty, 0, static_cast<unsigned char>(RtfNumbering::Property::UpperRoman)},
    Entry{"rdblquote", RtfWord::Character, 0x201D},
    Entry{"red", RtfWord::Red},
    Entry{"result", RtfWord::ObjectResult},
    Entry{"revtbl", RtfWord::SkippedDestination},
    Entry{"row", RtfWord::RowEnd},
    Entry{"rquote", RtfWord::Character, 0x2019},
    Entry{"rsidtbl", RtfWord::SkippedDestination},
    Entry{"sect", RtfWord::SectionEnd},
    Entry{"shpinst", RtfWord::TextDestination},
    Entry{"shppict", RtfWord::TextDestination},
    Entry{"shprslt", RtfWord::SkippedDestination}, // what readers without shapes show
    Entry{"shptxt", RtfWord::ShapeText},
    Entry{"sp", RtfWord::SkippedDestination},
    Entry{"strike", RtfWord::StrikeOut},
    Entry{"striked", RtfWord::StrikeOut},
    Entry{"stylesheet", RtfWord::SkippedDestination},
    Entry{"tab", RtfWord::Character, '\t'},
    Entry{"tc", RtfWord::SkippedDestination},
    Entry{"themedata", RtfWord::SkippedDestination},
    Entry{"titlepg", RtfWord::TitlePage},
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

// The build fails when sortedByName rejects the table, so a name inserted out of order is caught
// at compile time rather than by look-ups that miss it.
static_assert(sortedByName(kWords));

} // namespace

RtfWordInfo lookupRtfWord(std::string_view name)
{
    const Entry* found = findByName(kWords, name);
    // A name the table lacks gives the default RtfWordInfo: Unknown, with character 0 and variant
    // 0, which the reader ignores.
    if (!found)
        return {};
    // Only word, character and variant leave the table; the name stays behind.
    return {found->word, found->character, found->variant};
}

} // namespace platform::richtext
