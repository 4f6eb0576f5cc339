/*
 * Maps RTF control words for paragraph and character formatting onto a paragraph format id and a
 * character look. Words are found by binary search of a name-sorted table. paragraphWord copies
 * the current paragraph format, changes the copy and interns it to get the new id. Tab-kind and
 * leader words only set pending state, which the next \tx uses and then resets. \pard resets that
 * state along with the format, and lengths are clamped so later sums stay small.
 */
#include "RtfFormatting.h"

#include "RtfNameTable.h"
#include "RtfTables.h"

#include <algorithm>
#include <array>

namespace platform::richtext {
namespace {

enum class Word {
    Pard,
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustified,
    FirstIndent,
    LeftIndent,
    RightIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    TabPosition,
    BarTab,
    TabRight,
    TabCentre,
    TabDecimal,
    LeaderDots,
    LeaderHyphens,
    LeaderLine,
    Hidden,
    Superscript,
    Subscript,
    NoScript,
    Up,
    Down,
    AllCapitals,
    SmallCapitals,
    Background
};

struct Entry {
    std::string_view name;
    Word word;
};

// Sorted by name for the binary search.
constexpr std::array kWords = {
    Entry{"caps", Word::AllCapitals},
    Entry{"cb", Word::Background},
    Entry{"chcbpat", Word::Background},
    Entry{"dn", Word::Down},
    Entry{"fi", Word::FirstIndent},
    Entry{"highlight", Word::Background},
    Entry{"li", Word::LeftIndent},
    Entry{"lin", Word::LeftIndent},
    Entry{"nosupersub", Word::NoScript},
    Entry{"pard", Word::Pard},
    Entry{"qc", Word::AlignCentre},
    Entry{"qd", Word::AlignJustified},
    Entry{"qj", Word::AlignJustified},
    Entry{"ql", Word::AlignLeft},
    Entry{"qr", Word::AlignRight},
    Entry{"ri", Word::RightIndent},
    Entry{"rin", Word::RightIndent},
    Entry{"sa", Word::SpaceAfter},
    Entry{"sb", Word::SpaceBefore},
    Entry{"scaps", Word::SmallCapitals},
    Entry{"sl", Word::LineSpacing},
    Entry{"slmult", Word::LineMultiple},
    Entry{"sub", Word::Subscript},
    Entry{"super", Word::Superscript},
    Entry{"tb", Word::BarTab},
    Entry{"tldot", Word::LeaderDots},
    Entry{"tleq", Word::LeaderLine},
    Entry{"tlhyph", Word::LeaderHyphens},
    Entry{"tlmdot", Word::LeaderDots},
    Entry{"tlth", Word::LeaderLine},
    Entry{"tlul", Word::LeaderLine},
    Entry{"tqc", Word::TabCentre},
    Entry{"tqdec", Word::TabDecimal},
    Entry{"tqr", Word::TabRight},
    Entry{"tx", Word::TabPosition},
    Entry{"up", Word::Up},
    Entry{"v", Word::Hidden},
};

// Keeps the binary search valid as entries are added, because a misplaced name fails the build.
static_assert(sortedByName(kWords));

const Entry* lookup(std::string_view name)
{
    // Null for a word the table lacks, which both callers report as not handled.
    return findByName(kWords, name);
}

// 22 inches, the most a page may measure, keeps every sum of lengths far from overflow.
constexpr int kLargestTwips = 31680;
constexpr int kMostTabStops = 64;
constexpr int kLargestRaise = 510;
constexpr int kDefaultRaise = 6;

// Indents may be negative, while spacing and tab positions are clamped to 0..31680.
int length(const RtfToken& token) { return std::clamp(token.param, -kLargestTwips, kLargestTwips); }
int space(const RtfToken& token) { return std::clamp(token.param, 0, kLargestTwips); }
// A toggle is on when bare or given any nonzero parameter, so \v and \v1 hide text and \v0 shows
// it.
bool switchedOn(const RtfToken& token) { return !token.hasParam || token.param != 0; }
int raise(const RtfToken& token) { return token.hasParam ? std::clamp(token.param, 0, kLargestRaise) : kDefaultRaise; }

// \slN: 0 spaces lines by their text, a negative N exactly -N twips, a positive N at least N,
// or N 240ths of a line once \slmult1 follows.
void setLineSpacing(ParagraphFormat& format, int n)
{
    // For example, \sl-360 gives Exactly 360, \sl360 gives AtLeast 360, and \sl0 gives Auto with
    // spacing 0.
    format.lineRule = n == 0 ? LineRule::Auto : n < 0 ? LineRule::Exactly : LineRule::AtLeast;
    format.lineSpacing = n < 0 ? -n : n;
}

void addTab(ParagraphFormat& format, TabStop stop)
{
    auto& tabs = format.tabs;
    // Tabs stay sorted by position. A stop at an existing position replaces it, and a new one is
    // added only while fewer than 64 are held.
    const auto at = std::lower_bound(tabs.begin(), tabs.end(), stop.position,
                                     [](const TabStop& t, int position) { return t.position < position; });
    if (at != tabs.end() && at->position == stop.position)
        *at = stop;
    else if (static_cast<int>(tabs.size()) < kMostTabStops)
        tabs.insert(at, stop);
}

} // namespace

void RtfCharacterLook::applyTo(CharAttributes& attributes, const RtfColourTable& colours) const
{
    attributes.script = script;
    attributes.raiseHalfPoints = raiseHalfPoints;
    attributes.capitals = capitals;
    // A negative index, or one the colour table does not resolve, clears the background with
    // colour 0.
    const std::optional<QRgb> colour = background >= 0 ? colours.colour(background) : std::nullopt;
    attributes.background = colour.has_value();
    attributes.backgroundColour = colour.value_or(0);
}

bool RtfFormatting::paragraphWord(const RtfToken& token, int& format)
{
    const Entry* entry = lookup(token.text);
    if (!entry)
        return false;
    // \pard returns to format 0 and clears the pending tab kind and leader.
    if (entry->word == Word::Pard) {
        format = 0;
        tabAlignment_ = TabAlignment::Left;
        tabLeader_ = TabLeader::None;
        return true;
    }
    // Changes go to a copy, and intern then gives the id of the changed format.
    ParagraphFormat changed = formats_.at(format);
    switch (entry->word) {
    case Word::AlignLeft:
        changed.alignment = Alignment::Left;
        break;
    case Word::AlignCentre:
        changed.alignment = Alignment::Centre;
        break;
    case Word::AlignRight:
        changed.alignment = Alignment::Right;
        break;
    case Word::AlignJustified:
        changed.alignment = Alignment::Justified;
        break;
    case Word::FirstIndent:
        changed.firstIndent = length(token);
        break;
    case Word::LeftIndent:
        changed.leftIndent = length(token);
        break;
    case Word::RightIndent:
        changed.rightIndent = length(token);
        break;
    case Word::SpaceBefore:
        changed.spaceBefore = space(token);
        break;
    case Word::SpaceAfter:
        changed.spaceAfter = space(token);
        break;
    case Word::LineSpacing:
        setLineSpacing(changed, length(token));
        break;
    case Word::LineMultiple:
        // \slmult1 turns an AtLeast spacing into Multiple and \slmult0 turns it back, so
        // \sl360\slmult1 means 360/240, or one and a half lines; after \sl0 or a negative \sl it
        // has no effect.
        if (changed.lineRule == LineRule::AtLeast && switchedOn(token))
            changed.lineRule = LineRule::Multiple;
        else if (changed.lineRule == LineRule::Multiple && !switchedOn(token))
            changed.lineRule = LineRule::AtLeast;
        break;
    case Word::TabPosition:
        addTab(changed, TabStop{space(token), tabAlignment_, tabLeader_});
        // After \tx adds its stop, it falls through to reset kind and leader as \tb does, so each
        // applies to one stop only; \tb itself adds no stop.
        [[fallthrough]];
    case Word::BarTab:
        tabAlignment_ = TabAlignment::Left;
        tabLeader_ = TabLeader::None;
        break;
    case Word::TabRight:
        tabAlignment_ = TabAlignment::Right;
        // Tab kind and leader words return before interning because they change no format, only
        // the next stop.
        return true;
    case Word::TabCentre:
        tabAlignment_ = TabAlignment::Centre;
        return true;
    case Word::TabDecimal:
        tabAlignment_ = TabAlignment::Decimal;
        return true;
    case Word::LeaderDots:
        tabLeader_ = TabLeader::Dots;
        return true;
    case Word::LeaderHyphens:
        tabLeader_ = TabLeader::Hyphens;
        return true;
    case Word::LeaderLine:
        tabLeader_ = TabLeader::Underline;
        return true;
    default:
        // Table words that belong to characters fall here and are left to characterWord.
        return false;
    }
    // The caller's format id changes only here and at \pard.
    format = formats_.intern(changed);
    return true;
}

bool RtfFormatting::characterWord(const RtfToken& token, RtfCharacterLook& look) const
{
    const Entry* entry = lookup(token.text);
    if (!entry)
        return false;
    switch (entry->word) {
    case Word::Hidden:
        look.hidden = switchedOn(token);
        break;
    case Word::Superscript:
        // \super0 and \sub0 both return text to normal, whichever position was set.
        look.script = switchedOn(token) ? ScriptPosition::Superscript : ScriptPosition::Normal;
        break;
    case Word::Subscript:
        look.script = switchedOn(token) ? ScriptPosition::Subscript : ScriptPosition::Normal;
        break;
    case Word::NoScript:
        look.script = ScriptPosition::Normal;
        break;
    case Word::Up:
        look.raiseHalfPoints = raise(token);
        break;
    case Word::Down:
        look.raiseHalfPoints = -raise(token);
        break;
    case Word::AllCapitals:
        // \caps and \scaps share one setting, so the later word wins and \caps0 also ends small
        // capitals.
        look.capitals = switchedOn(token) ? Capitals::All : Capitals::None;
        break;
    case Word::SmallCapitals:
        look.capitals = switchedOn(token) ? Capitals::Small : Capitals::None;
        break;
    case Word::Background:
        // A bare word or a zero parameter clears the background; a positive parameter is a colour
        // table index, resolved later by applyTo.
        look.background = token.hasParam && token.param > 0 ? token.param : -1;
        break;
    default:
        return false;
    }
    return true;
}

} // namespace platform::richtext
