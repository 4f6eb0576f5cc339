#include "DocumentReaders.h"

#include "RtfFormatting.h"
#include "RtfPictures.h"
#include "RtfTables.h"
#include "RtfTokenizer.h"
#include "RtfWords.h"
#include "platform/text/CodePageDecoder.h"
#include "platform/text/Utf8.h"

#include <QChar>
#include <algorithm>
#include <climits>
#include <vector>

namespace platform::richtext {
namespace {

// Deeper groups share the state of the deepest saved one, so hostile nesting costs no memory.
constexpr size_t kMaxSavedGroups = 1000;
constexpr int kNoFont = INT_MIN;
constexpr int kBaseColour = -1;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 510;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxUnicodeSkip = 0xFFFF;
constexpr int kWindowsWestern = 1252;
constexpr char32_t kReplacement = 0xFFFD;

enum class Destination { Text, FontTable, ColourTable, Picture, Skipped };

struct GroupState {
    Destination destination = Destination::Text;
    int font = kNoFont;
    int sizeHalfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int colour = kBaseColour;
    RtfCharacterLook look;
    int paragraphFormat = 0;   // an id of the document's paragraph formats
    int unicodeSkip = 1;
    bool inUnicodePair = false;                            // within \upr
    Destination unicodePairOuter = Destination::Text;      // where \ud sends its text
    bool inObject = false;
    Destination objectOuter = Destination::Text;           // where \result sends its text
    int attr = -1;             // interned attributes of this state; -1 until needed
    unsigned tablesSeen = 0;   // the tables' revision that `attr` was resolved against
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
    void unicode(int value);
    void unicodeCharacter(char32_t c);
    void dropHalfPair();
    void flushBytes();
    int codePage() const;
    void appendText(std::string_view utf8) { appendText(utf8, currentAttr()); }
    void appendText(std::string_view utf8, int attr);
    void appendPicture();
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
    std::vector<GroupState> saved_;
    size_t unsavedDepth_ = 0;
    bool groupSeen_ = false;
    CodePageDecoder decoder_;
    RtfFontTable fonts_{decoder_};
    RtfColourTable colours_;
    RtfPicture picture_;
    RtfFormatting formatting_{document_.paragraphFormats()};
    int documentCodePage_ = kWindowsWestern;
    std::string pendingBytes_;   // 8-bit text of the current state, decoded together
    std::string decoded_;
    char16_t highSurrogate_ = 0; // the first half of a pair written as two \uN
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
        // Only text and bytes leave the state as it is, so the bytes gathered so far share
        // one code page and one set of attributes.
        if (token.kind != RtfToken::Kind::Text && token.kind != RtfToken::Kind::Byte)
            flushBytes();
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
            if (!skipReplacement() && state_.destination == Destination::Picture)
                picture_.binary(token.text);
            break;
        }
    }
}

void RtfReader::openGroup()
{
    groupSeen_ = true;
    pendingSkip_ = 0;
    if (saved_.size() < kMaxSavedGroups)
        saved_.push_back(state_);
    else
        ++unsavedDepth_;
}

// False once the document's outermost group has closed: what follows is not part of it.
bool RtfReader::closeGroup()
{
    pendingSkip_ = 0;
    if (unsavedDepth_ > 0) {
        --unsavedDepth_;
        return true;
    }
    if (saved_.empty())
        return true;
    if (state_.destination == Destination::FontTable)
        fonts_.endGroup();
    const bool inPicture = state_.destination == Destination::Picture;
    state_ = saved_.back();
    saved_.pop_back();
    if (inPicture && state_.destination != Destination::Picture)
        appendPicture();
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
        if (!skipReplacement())
            unicodeCharacter(info.character);
        return;
    case RtfWord::Unicode:
        if (token.hasParam) {
            unicode(token.param);
            pendingSkip_ = state_.unicodeSkip;
        }
        return;
    case RtfWord::UnicodePair:
        state_.unicodePairOuter = state_.destination;
        state_.inUnicodePair = true;
        state_.destination = Destination::Skipped;
        return;
    case RtfWord::UnicodeBranch:
        if (state_.inUnicodePair)
            state_.destination = state_.unicodePairOuter;
        return;
    case RtfWord::Picture:
        if (state_.destination == Destination::Text) {
            picture_.begin();
            state_.destination = Destination::Picture;
        } else if (state_.destination != Destination::Picture) {
            state_.destination = Destination::Skipped;
        }
        return;
    case RtfWord::ShapePicture:
        if (unsavedDepth_ == 0 && !saved_.empty())
            state_.destination = saved_.back().destination;
        return;
    case RtfWord::Object:
        state_.objectOuter = state_.destination;
        state_.inObject = true;
        state_.destination = Destination::Skipped;
        return;
    case RtfWord::ObjectResult:
        if (state_.inObject)
            state_.destination = state_.objectOuter;
        return;
    case RtfWord::CodePage:
        documentCodePage_ = static_cast<int>(info.character);
        return;
    case RtfWord::AnsiCodePage:
        if (token.param > 0)
            documentCodePage_ = token.param;
        return;
    case RtfWord::UnicodeSkip:
        state_.unicodeSkip = std::clamp(token.param, 0, kMaxUnicodeSkip);
        return;
    default:
        break;
    }

    switch (state_.destination) {
    case Destination::Text:
        if (formatting_.characterWord(token, state_.look))
            formattingChanged();
        else if (!formatting_.paragraphWord(token, state_.paragraphFormat))
            textWord(info.word, token);
        break;
    case Destination::FontTable:
        if (info.word == RtfWord::Font)
            fonts_.beginEntry(token.param);
        else if (info.word == RtfWord::FontCharset)
            fonts_.setCharset(token.param);
        else if (info.word == RtfWord::FontCodePage)
            fonts_.setCodePage(token.param);
        break;
    case Destination::ColourTable:
        if (info.word == RtfWord::Red)
            colours_.set(RtfColourTable::Component::Red, token.param);
        else if (info.word == RtfWord::Green)
            colours_.set(RtfColourTable::Component::Green, token.param);
        else if (info.word == RtfWord::Blue)
            colours_.set(RtfColourTable::Component::Blue, token.param);
        break;
    case Destination::Picture:
        picture_.word(token.text, token.param, token.hasParam);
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
        if (!skipReplacement())
            unicodeCharacter(0xA0);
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
        dropHalfPair();
        if (pendingBytes_.empty() && isAscii(chars))
            appendText(chars);
        else
            pendingBytes_.append(chars);
        break;
    case Destination::FontTable:
        fonts_.addText(chars);
        ++tablesRevision_;
        break;
    case Destination::ColourTable:
        colours_.addText(chars);
        ++tablesRevision_;
        break;
    case Destination::Picture:
        picture_.hexText(chars);
        break;
    case Destination::Skipped:
        break;
    }
}

// \uN: a signed 16-bit code unit; a character outside the BMP comes as two, a surrogate pair.
void RtfReader::unicode(int value)
{
    if (value < -32768 || value > 65535) {
        unicodeCharacter(kReplacement);
        return;
    }
    const auto unit = static_cast<char16_t>(value < 0 ? value + 65536 : value);
    if (QChar::isHighSurrogate(unit)) {
        dropHalfPair();
        highSurrogate_ = unit;
        return;
    }
    if (QChar::isLowSurrogate(unit)) {
        const char32_t c = highSurrogate_ ? QChar::surrogateToUcs4(highSurrogate_, unit) : kReplacement;
        highSurrogate_ = 0;
        unicodeCharacter(c);
        return;
    }
    unicodeCharacter(unit);
}

void RtfReader::unicodeCharacter(char32_t c)
{
    if (state_.destination != Destination::Text || c == 0)
        return;
    dropHalfPair();
    flushBytes();
    std::string utf8;
    appendUtf8(utf8, c);
    appendText(utf8);
}

// A first half without its second stands for a character that is not there.
void RtfReader::dropHalfPair()
{
    if (!highSurrogate_)
        return;
    highSurrogate_ = 0;
    unicodeCharacter(kReplacement);
}

void RtfReader::flushBytes()
{
    if (pendingBytes_.empty())
        return;
    decoded_.clear();
    decoder_.decode(codePage(), pendingBytes_, decoded_);
    pendingBytes_.clear();
    appendText(decoded_);
}

// The code page of the current font, else the document's.
int RtfReader::codePage() const
{
    const int page = fonts_.codePage(state_.font != kNoFont ? state_.font : defaultFont_);
    return page ? page : documentCodePage_;
}

// Hidden text is left out, so that it is neither shown, copied nor counted.
void RtfReader::appendText(std::string_view utf8, int attr)
{
    if (state_.look.hidden)
        return;
    document_.append(utf8, attr);
    document_.setLastFormat(state_.paragraphFormat);
    paragraphHasText_ = true;
    if (pageBreakPending_) {
        document_.setLastNewPageBefore(true);
        pageBreakPending_ = false;
    }
}

// The picture is one character in the attributes around it, marked with the picture.
void RtfReader::appendPicture()
{
    CharAttributes attributes = resolve();
    attributes.picture = document_.addPicture(picture_.finish());
    appendText(kObjectCharacterUtf8, document_.attributes().intern(attributes));
}

// A hidden paragraph end joins its paragraph to the next, as the text shows without it.
void RtfReader::endParagraph()
{
    if (state_.look.hidden)
        return;
    document_.endParagraph();
    document_.setLastFormat(state_.paragraphFormat);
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
    state_.look = {};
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
    state_.look.applyTo(a, colours_);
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
