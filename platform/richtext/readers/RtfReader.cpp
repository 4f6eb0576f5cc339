#include "DocumentReaders.h"

#include "RtfGroupStack.h"
#include "RtfTables.h"
#include "RtfTokenizer.h"
#include "RtfUnicode.h"
#include "RtfWords.h"

#include <QHashFunctions>
#include <algorithm>
#include <climits>
#include <utility>

namespace platform::richtext {
namespace {

constexpr int kNoFont = INT_MIN;
constexpr int kBaseColour = -1;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 510;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxUnicodeSkip = 0xFFFF;

enum class Destination { Text, FontTable, ColourTable, Skipped };

struct GroupState {
    Destination destination = Destination::Text;
    int font = kNoFont;
    int sizeHalfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int colour = kBaseColour;
    int unicodeSkip = 1;
    int attr = -1;             // interned attributes of this state; -1 until needed
    unsigned tablesSeen = 0;   // the tables' revision that `attr` was resolved against

    bool operator==(const GroupState&) const = default;
};

struct GroupStateHash {
    size_t operator()(const GroupState& s) const
    {
        return qHashMulti(0, static_cast<int>(s.destination), s.font, s.sizeHalfPoints, s.colour,
                          s.bold, s.italic, s.underline, s.strikeOut, s.attr);
    }
};

bool switchedOn(const RtfToken& token) { return !token.hasParam || token.param != 0; }

class RtfReader {
public:
    RtfReader(TextDocument& document, int attr)
        : document_(document), base_(document.attributes().at(attr))
    {
        resetCharacterFormatting();
    }

    void read(std::string_view content);

private:
    bool closeGroup();
    void openGroup();
    void word(const RtfToken& token);
    void textWord(RtfWord word, const RtfToken& token);
    void symbol(char c);
    void character(unsigned char c);
    void characters(std::string_view chars);
    void appendText(std::string_view chars);
    void endParagraph();
    void pageBreak();
    bool skipReplacement();
    void resetCharacterFormatting();
    void formattingChanged() { state_.attr = -1; }
    int currentAttr();
    CharAttributes resolve() const;

    TextDocument& document_;
    const CharAttributes base_;
    GroupState state_;
    RtfGroupStack<GroupState, GroupStateHash> saved_;
    bool groupSeen_ = false;
    RtfFontTable fonts_;
    RtfColourTable colours_;
    unsigned tablesRevision_ = 0;
    int defaultFont_ = kNoFont;
    int pendingSkip_ = 0;        // replacement characters still to drop after \uN
    bool paragraphHasText_ = false;
    bool pageBreakPending_ = false;
};

void RtfReader::read(std::string_view content)
{
    RtfTokenizer tokenizer(content);
    for (;;) {
        const RtfToken token = tokenizer.next();
        switch (token.kind) {
        case RtfToken::Kind::End:
            return;
        case RtfToken::Kind::GroupOpen:
            openGroup();
            break;
        case RtfToken::Kind::GroupClose:
            if (!closeGroup())
                return;
            break;
        case RtfToken::Kind::ControlWord:
            word(token);
            break;
        case RtfToken::Kind::ControlSymbol:
            if (!skipReplacement())
                symbol(token.symbol);
            break;
        case RtfToken::Kind::Text:
            characters(token.text);
            break;
        case RtfToken::Kind::Byte:
            character(token.byte);
            break;
        case RtfToken::Kind::Binary:
            skipReplacement();
            break;
        }
    }
}

void RtfReader::openGroup()
{
    groupSeen_ = true;
    pendingSkip_ = 0;
    saved_.push(state_);
}

// False once the document's outermost group has closed: what follows is not part of it.
bool RtfReader::closeGroup()
{
    pendingSkip_ = 0;
    if (saved_.empty())
        return true;
    if (state_.destination == Destination::FontTable)
        fonts_.endGroup();
    state_ = saved_.pop();
    return !saved_.empty();
}

void RtfReader::word(const RtfToken& token)
{
    if (skipReplacement())
        return;
    const RtfWordInfo info = lookupRtfWord(token.text);
    switch (info.word) {
    case RtfWord::SkippedDestination:
        state_.destination = Destination::Skipped;
        return;
    case RtfWord::FontTable:
        state_.destination = Destination::FontTable;
        return;
    case RtfWord::ColourTable:
        state_.destination = Destination::ColourTable;
        return;
    case RtfWord::Character:
        character(info.character);
        return;
    case RtfWord::Unicode:
        if (token.hasParam) {
            character(ansiFromRtfUnicode(token.param));
            pendingSkip_ = state_.unicodeSkip;
        }
        return;
    case RtfWord::UnicodeSkip:
        state_.unicodeSkip = std::clamp(token.param, 0, kMaxUnicodeSkip);
        return;
    default:
        break;
    }

    switch (state_.destination) {
    case Destination::Text:
        textWord(info.word, token);
        break;
    case Destination::FontTable:
        if (info.word == RtfWord::Font)
            fonts_.beginEntry(token.param);
        break;
    case Destination::ColourTable:
        if (info.word == RtfWord::Red)
            colours_.set(RtfColourTable::Component::Red, token.param);
        else if (info.word == RtfWord::Green)
            colours_.set(RtfColourTable::Component::Green, token.param);
        else if (info.word == RtfWord::Blue)
            colours_.set(RtfColourTable::Component::Blue, token.param);
        break;
    case Destination::Skipped:
        break;
    }
}

void RtfReader::textWord(RtfWord word, const RtfToken& token)
{
    switch (word) {
    case RtfWord::ParagraphEnd:
        endParagraph();
        return;
    case RtfWord::PageBreak:
        pageBreak();
        return;
    case RtfWord::DefaultFont:
        defaultFont_ = token.param;
        ++tablesRevision_;
        return;
    case RtfWord::Plain:
        resetCharacterFormatting();
        break;
    case RtfWord::Bold:
        state_.bold = switchedOn(token);
        break;
    case RtfWord::Italic:
        state_.italic = switchedOn(token);
        break;
    case RtfWord::Underline:
        state_.underline = switchedOn(token);
        break;
    case RtfWord::UnderlineNone:
        state_.underline = false;
        break;
    case RtfWord::StrikeOut:
        state_.strikeOut = switchedOn(token);
        break;
    case RtfWord::Font:
        state_.font = token.param;
        break;
    case RtfWord::FontSize:
        state_.sizeHalfPoints = token.hasParam ? std::clamp(token.param, kMinHalfPoints, kMaxHalfPoints)
                                               : kDefaultHalfPoints;
        break;
    case RtfWord::Colour:
        state_.colour = std::max(token.param, 0);
        break;
    default:
        return;
    }
    formattingChanged();
}

void RtfReader::symbol(char c)
{
    switch (c) {
    case '\\':
    case '{':
    case '}':
        character(static_cast<unsigned char>(c));
        break;
    case '~':
        character(0xA0);
        break;
    case '_':
        character('-');
        break;
    case '*':
        state_.destination = Destination::Skipped;
        break;
    case '\r':
    case '\n':
        if (state_.destination == Destination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void RtfReader::character(unsigned char c)
{
    if (skipReplacement() || c == 0)
        return;
    const char ch = static_cast<char>(c);
    characters(std::string_view(&ch, 1));
}

void RtfReader::characters(std::string_view chars)
{
    // Blanks before the document's opening brace are not part of its text.
    if (!groupSeen_ && chars.find_first_not_of(" \t\b\r\n") == std::string_view::npos)
        return;
    const size_t skipped = std::min(static_cast<size_t>(pendingSkip_), chars.size());
    chars.remove_prefix(skipped);
    pendingSkip_ -= static_cast<int>(skipped);
    if (chars.empty())
        return;
    switch (state_.destination) {
    case Destination::Text:
        appendText(chars);
        break;
    case Destination::FontTable:
        fonts_.addText(chars);
        ++tablesRevision_;
        break;
    case Destination::ColourTable:
        colours_.addText(chars);
        ++tablesRevision_;
        break;
    case Destination::Skipped:
        break;
    }
}

void RtfReader::appendText(std::string_view chars)
{
    document_.append(chars, currentAttr());
    paragraphHasText_ = true;
    if (pageBreakPending_) {
        document_.setLastNewPageBefore(true);
        pageBreakPending_ = false;
    }
}

void RtfReader::endParagraph()
{
    document_.endParagraph();
    paragraphHasText_ = false;
    if (pageBreakPending_) {
        document_.setLastNewPageBefore(true);
        pageBreakPending_ = false;
    }
}

// We have no break inside a paragraph: the break ends the paragraph and the next one
// starts the new page. A second break in a row leaves an empty page.
void RtfReader::pageBreak()
{
    if (paragraphHasText_ || pageBreakPending_)
        endParagraph();
    pageBreakPending_ = true;
}

bool RtfReader::skipReplacement()
{
    if (pendingSkip_ == 0)
        return false;
    --pendingSkip_;
    return true;
}

void RtfReader::resetCharacterFormatting()
{
    state_.font = kNoFont;
    state_.sizeHalfPoints = base_.sizeHalfPoints;
    state_.bold = base_.bold;
    state_.italic = base_.italic;
    state_.underline = base_.underline;
    state_.strikeOut = base_.strikeOut;
    state_.colour = kBaseColour;
    formattingChanged();
}

int RtfReader::currentAttr()
{
    if (state_.attr < 0 || state_.tablesSeen != tablesRevision_) {
        state_.attr = document_.attributes().intern(resolve());
        state_.tablesSeen = tablesRevision_;
    }
    return state_.attr;
}

CharAttributes RtfReader::resolve() const
{
    CharAttributes a = base_;
    const QString* name = fonts_.name(state_.font);
    if (!name)
        name = fonts_.name(defaultFont_);
    if (name)
        a.fontName = *name;
    a.sizeHalfPoints = state_.sizeHalfPoints;
    a.bold = state_.bold;
    a.italic = state_.italic;
    a.underline = state_.underline;
    a.strikeOut = state_.strikeOut;
    if (state_.colour != kBaseColour) {
        const std::optional<QRgb> colour = colours_.colour(state_.colour);
        a.autoColour = !colour;
        a.colour = colour.value_or(0);
    }
    return a;
}

} // namespace

void readRtf(std::string_view content, TextDocument& document, int attr)
{
    // An upper bound: room never filled costs address space only, not memory.
    document.reserve(content.size(), content.size() / 32, false);
    RtfReader(document, attr).read(content);
}

} // namespace platform::richtext
