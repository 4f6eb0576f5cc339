#include "DocumentReaders.h"

#include "RtfFields.h"
#include "RtfFormatting.h"
#include "RtfGroupStack.h"
#include "RtfNumbering.h"
#include "RtfPictures.h"
#include "RtfRows.h"
#include "RtfTables.h"
#include "RtfTokenizer.h"
#include "RtfWords.h"
#include "platform/text/CodePageDecoder.h"
#include "platform/text/Utf8.h"

#include <QChar>
#include <QHashFunctions>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>
#include <utility>

namespace platform::richtext {
namespace {

constexpr int kNoFont = INT_MIN;
constexpr int kBaseColour = -1;
constexpr int kMinHalfPoints = 2;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxUnicodeSkip = 0xFFFF;
constexpr int kWindowsWestern = 1252;
constexpr char32_t kReplacement = 0xFFFD;
// Far more footnotes than a book has; each aside is a document, so hostile input stops here.
constexpr int kMaxAsides = 1 << 16;
// Deeper than any writer nests tables; each level costs the layout a little stack.
constexpr int kMaxTableDepth = 16;

enum class Destination {
    Text, FontTable, ColourTable, Picture, Skipped, FieldInstruction, Numbering, NumberingBefore, NumberingAfter,
};

struct GroupState {
    Destination destination = Destination::Text;
    TextDocument* target = nullptr;  // the document the text goes to: the body or one aside
    int font = kNoFont;
    int sizeHalfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int colour = kBaseColour;
    RtfCharacterLook look;
    int paragraphFormat = 0;   // an id of the body's paragraph formats
    int unicodeSkip = 1;
    bool inUnicodePair = false;                            // within \upr
    Destination unicodePairOuter = Destination::Text;      // where \ud sends its text
    bool inObject = false;
    Destination objectOuter = Destination::Text;           // where \result sends its text
    bool pageBreakBefore = false;
    bool shapeText = false;
    bool listLabel = false;          // within a list label the writer gives as text
    int tableDepth = 0;              // of the paragraph's cell; 0 outside tables
    bool nestedRowProperties = false;
    int attr = -1;             // interned attributes of this state; -1 until needed
    unsigned tablesSeen = 0;   // the tables' revision that `attr` was resolved against

    bool operator==(const GroupState&) const = default;
};

struct GroupStateHash {
    size_t operator()(const GroupState& s) const
    {
        return qHashMulti(0, static_cast<int>(s.destination), s.target, s.font, s.sizeHalfPoints, s.colour,
                          s.bold, s.italic, s.underline, s.strikeOut, s.attr);
    }
};

// What the reader knows of the paragraph being filled.
struct ParagraphProgress {
    bool hasText = false;
    bool labelled = false;  // its list label came as text
    bool numbered = false;  // it had numbering, shown or not
};

bool switchedOn(const RtfToken& token) { return !token.hasParam || token.param != 0; }

class RtfReader {
public:
    RtfReader(TextDocument& document, int attr)
        : document_(document), base_(document.attributes().at(attr))
    {
        state_.target = &document_;
        resetCharacterFormatting();
    }

    void read(std::string_view content);

private:
    bool closeGroup();
    void openGroup();
    void word(const RtfToken& token);
    bool destinationWord(const RtfWordInfo& info, const RtfToken& token);
    void enterAside(AsideKind kind);
    void leaveGroup(const GroupState& closed);
    void textWord(RtfWord word, const RtfToken& token);
    void footnoteMark();
    void symbol(char c);
    void character(unsigned char c);
    void characters(std::string_view chars);
    void numberingText(std::string_view utf8);
    void unicode(int value);
    void unicodeCharacter(char32_t c);
    void dropHalfPair();
    void flushBytes();
    int codePage() const;
    void appendText(std::string_view utf8);
    void appendText(std::string_view utf8, int attr);
    void appendLabel(const RtfNumbering::Label& label);
    bool holdBlankLabel(std::string_view utf8, int attr);
    void appendFieldText(const FieldText& shown);
    void appendPicture();
    void endParagraph(int cellDepth = 0);
    void endCell(bool nested);
    void endRow(bool nested);
    void markNewPage();
    bool inBody() const { return state_.target == &document_; }
    void pageBreak();
    bool skipReplacement();
    void resetCharacterFormatting();
    void formattingChanged() { state_.attr = -1; }
    int currentAttr();
    CharAttributes resolve(const GroupState& state) const;

    TextDocument& document_;
    const CharAttributes base_;
    GroupState state_;
    RtfGroupStack<GroupState, GroupStateHash> saved_;
    bool groupSeen_ = false;
    bool ignorable_ = false;     // a \* waits for the word it marks
    RtfFields fields_;
    RtfNumbering numbering_;
    uint64_t textShown_ = 0;     // characters given to any document so far
    std::vector<std::pair<std::string, int>> labelBlanks_;   // a list label's blanks so far
    bool labelVisible_ = false;  // the list label being read has shown a character
    int footnotes_ = 0;
    CodePageDecoder decoder_;
    RtfFontTable fonts_{decoder_};
    RtfColourTable colours_;
    RtfPicture picture_;
    RtfFormatting formatting_{document_.paragraphFormats()};
    RtfRows rows_{colours_};
    int documentCodePage_ = kWindowsWestern;
    std::string pendingBytes_;   // 8-bit text of the current state, decoded together
    std::string decoded_;
    char16_t highSurrogate_ = 0; // the first half of a pair written as two \uN
    unsigned tablesRevision_ = 0;
    int defaultFont_ = kNoFont;
    int pendingSkip_ = 0;        // replacement characters still to drop after \uN
    ParagraphProgress paragraph_;
    ParagraphProgress bodyParagraph_;  // the body's, while an aside is filled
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
        // Only a word can be what \* marks as ignorable; anything else hides the group.
        if (ignorable_ && token.kind != RtfToken::Kind::ControlWord) {
            ignorable_ = false;
            state_.destination = Destination::Skipped;
        }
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
    saved_.push(state_);
}

// False once the document's outermost group has closed: what follows is not part of it.
bool RtfReader::closeGroup()
{
    pendingSkip_ = 0;
    if (saved_.empty())
        return true;
    if (const std::optional<FieldText> shown = fields_.close(saved_.depth(), textShown_, !inBody());
        shown && state_.destination == Destination::Text)
        appendFieldText(*shown);
    const GroupState closed = std::exchange(state_, saved_.pop());
    leaveGroup(closed);
    return !saved_.empty();
}

// What a group's end does beyond giving back the state: a font entry ends, a text box's
// text ends its paragraph, the reader returns to the body from an aside, a paragraph's
// numbering gives its label.
void RtfReader::leaveGroup(const GroupState& closed)
{
    if (closed.destination == Destination::FontTable)
        fonts_.endGroup();
    if (closed.listLabel && !state_.listLabel)
        labelBlanks_.clear();
    if (closed.destination == Destination::Picture && state_.destination != Destination::Picture)
        appendPicture();
    if (closed.shapeText && !state_.shapeText && paragraph_.hasText)
        endParagraph();
    if (closed.target != state_.target && inBody())
        paragraph_ = bodyParagraph_;
    if (closed.destination == Destination::Numbering && state_.destination != Destination::Numbering) {
        const std::optional<RtfNumbering::Label> label = numbering_.end();
        paragraph_.numbered = paragraph_.numbered || label.has_value();
        if (label && state_.destination == Destination::Text && !paragraph_.hasText && !paragraph_.labelled) {
            appendLabel(*label);
            paragraph_.labelled = true;
        }
    }
}

void RtfReader::word(const RtfToken& token)
{
    if (skipReplacement())
        return;
    const RtfWordInfo info = lookupRtfWord(token.text);
    const bool ignorable = std::exchange(ignorable_, false);
    if (destinationWord(info, token))
        return;
    if (ignorable) {
        state_.destination = Destination::Skipped;
        return;
    }
    switch (info.word) {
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
        if (info.word == RtfWord::ParagraphDefaults) {
            state_.pageBreakBefore = false;
            state_.tableDepth = 0;
        }
        if (formatting_.characterWord(token, state_.look))
            formattingChanged();
        else if (!formatting_.paragraphWord(token, state_.paragraphFormat)
                 && !rows_.word(token, state_.nestedRowProperties))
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
    case Destination::Numbering:
        if (info.word == RtfWord::NumberingProperty)
            numbering_.property(static_cast<RtfNumbering::Property>(info.variant), token.param);
        break;
    default:
        break;
    }
}

// Words that say where a group's text goes. Inside a group whose text is not the
// document's, none of them brings text back into view.
bool RtfReader::destinationWord(const RtfWordInfo& info, const RtfToken& token)
{
    const Destination from = state_.destination;
    const bool inText = from == Destination::Text;
    Destination& to = state_.destination;
    switch (info.word) {
    case RtfWord::SkippedDestination:
        to = Destination::Skipped;
        return true;
    case RtfWord::TextDestination:
        return true;
    case RtfWord::NestedRowProperties:
        state_.nestedRowProperties = true;
        return true;
    case RtfWord::UnicodePair:
        state_.unicodePairOuter = from;
        state_.inUnicodePair = true;
        to = Destination::Skipped;
        return true;
    case RtfWord::UnicodeBranch:
        if (!state_.inUnicodePair)
            return false;
        to = state_.unicodePairOuter;
        return true;
    case RtfWord::Picture:
        if (inText) {
            picture_.begin();
            to = Destination::Picture;
        } else if (from != Destination::Picture) {
            to = Destination::Skipped;
        }
        return true;
    case RtfWord::Object:
        state_.objectOuter = from;
        state_.inObject = true;
        to = Destination::Skipped;
        return true;
    case RtfWord::ObjectResult:
        if (!state_.inObject)
            return false;
        to = state_.objectOuter;
        return true;
    case RtfWord::ShapeText:
        if (inText && !state_.shapeText) {
            if (paragraph_.hasText)
                endParagraph();
            state_.shapeText = true;
        }
        return true;
    case RtfWord::ListLabel:
        if (inText) {
            paragraph_.labelled = true;
            state_.listLabel = true;
            labelBlanks_.clear();
            labelVisible_ = false;
        }
        return true;
    case RtfWord::FontTable:
        to = inText ? Destination::FontTable : Destination::Skipped;
        return true;
    case RtfWord::ColourTable:
        to = inText ? Destination::ColourTable : Destination::Skipped;
        return true;
    case RtfWord::Field:
        if (inText || from == Destination::FieldInstruction)
            fields_.open(saved_.depth(), textShown_);
        return true;
    case RtfWord::FieldInstruction:
        to = inText || from == Destination::FieldInstruction ? Destination::FieldInstruction : Destination::Skipped;
        return true;
    case RtfWord::FieldResult:
        if (inText && fields_.replacesResult(!inBody()))
            to = Destination::Skipped;
        return true;
    case RtfWord::Aside:
        if (inText && document_.asideCount() < kMaxAsides)
            enterAside(static_cast<AsideKind>(info.variant));
        else
            to = Destination::Skipped;
        return true;
    case RtfWord::Numbering:
    case RtfWord::NumberingLevel:
        if (inText)
            numbering_.begin(info.word == RtfWord::NumberingLevel ? std::max(token.param, 1) : 0);
        to = inText ? Destination::Numbering : Destination::Skipped;
        return true;
    case RtfWord::NumberingTextBefore:
        to = from == Destination::Numbering ? Destination::NumberingBefore : Destination::Skipped;
        return true;
    case RtfWord::NumberingTextAfter:
        to = from == Destination::Numbering ? Destination::NumberingAfter : Destination::Skipped;
        return true;
    default:
        return false;
    }
}

// Headers, footers and footnote texts fill documents of their own, kept for the printed page.
void RtfReader::enterAside(AsideKind kind)
{
    if (inBody())
        bodyParagraph_ = paragraph_;
    paragraph_ = {};
    state_.target = &document_.addAside(kind, base_);
}

void RtfReader::textWord(RtfWord word, const RtfToken& token)
{
    switch (word) {
    case RtfWord::ParagraphEnd:
        endParagraph();
        return;
    case RtfWord::SectionEnd:
        if (paragraph_.hasText)
            endParagraph();
        return;
    case RtfWord::PageBreak:
        pageBreak();
        return;
    case RtfWord::PageBreakBefore:
        state_.pageBreakBefore = switchedOn(token);
        return;
    case RtfWord::InTable:
        state_.tableDepth = std::max(state_.tableDepth, 1);
        return;
    case RtfWord::TableDepth:
        state_.tableDepth = std::clamp(token.param, 0, kMaxTableDepth);
        return;
    case RtfWord::CellEnd:
    case RtfWord::NestedCellEnd:
        endCell(word == RtfWord::NestedCellEnd);
        return;
    case RtfWord::RowEnd:
    case RtfWord::NestedRowEnd:
        endRow(word == RtfWord::NestedRowEnd);
        return;
    case RtfWord::FootnoteMark:
        footnoteMark();
        return;
    case RtfWord::TitlePage:
        document_.setTitlePage(switchedOn(token));
        return;
    case RtfWord::PageNumber:
        if (!inBody())
            appendText(std::string_view(&kPageNumberMark, 1), currentAttr());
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
        state_.sizeHalfPoints = token.hasParam ? std::clamp(token.param, kMinHalfPoints, kLargestHalfPoints)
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

// Footnotes are numbered in the order of their marks in the body; the mark inside a
// footnote's own text repeats its number. The body's mark is raised even where the writer
// left it level, as a reference mark always reads.
void RtfReader::footnoteMark()
{
    if (!inBody()) {
        appendText(std::to_string(std::max(footnotes_, 1)));
        return;
    }
    GroupState mark = state_;
    if (mark.look.script == ScriptPosition::Normal && mark.look.raiseHalfPoints == 0)
        mark.look.script = ScriptPosition::Superscript;
    appendText(std::to_string(++footnotes_), document_.attributes().intern(resolve(mark)));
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
        ignorable_ = true;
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
    case Destination::FieldInstruction:
        fields_.addInstruction(chars);
        break;
    case Destination::NumberingBefore:
    case Destination::NumberingAfter: {
        std::string utf8;
        decoder_.decode(codePage(), chars, utf8);
        numberingText(utf8);
        break;
    }
    default:
        break;
    }
}

void RtfReader::numberingText(std::string_view utf8)
{
    if (state_.destination == Destination::NumberingBefore)
        numbering_.addTextBefore(utf8);
    else if (state_.destination == Destination::NumberingAfter)
        numbering_.addTextAfter(utf8);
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
    if (c == 0)
        return;
    std::string utf8;
    appendUtf8(utf8, c);
    if (state_.destination != Destination::Text) {
        numberingText(utf8);
        return;
    }
    dropHalfPair();
    flushBytes();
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

// A header or footer keeps the page number mark for its page number fields alone.
void RtfReader::appendText(std::string_view utf8)
{
    if (inBody()) {
        appendText(utf8, currentAttr());
        return;
    }
    size_t mark;
    while ((mark = utf8.find(kPageNumberMark)) != std::string_view::npos) {
        if (mark > 0)
            appendText(utf8.substr(0, mark), currentAttr());
        utf8.remove_prefix(mark + 1);
    }
    if (!utf8.empty())
        appendText(utf8, currentAttr());
}

// Hidden text is left out, so that it is neither shown, copied nor counted.
void RtfReader::appendText(std::string_view utf8, int attr)
{
    if (state_.look.hidden || holdBlankLabel(utf8, attr))
        return;
    state_.target->append(utf8, attr);
    if (inBody())
        document_.setLastFormat(state_.paragraphFormat);
    textShown_ += utf8.size();
    paragraph_.hasText = true;
    markNewPage();
}

// A list label of blanks alone (a number left empty, then its tab) shows nothing, as the
// list's own definition shows it: its blanks wait until the label shows a character.
bool RtfReader::holdBlankLabel(std::string_view utf8, int attr)
{
    if (!state_.listLabel || labelVisible_)
        return false;
    if (utf8.find_first_not_of(" \t") == std::string_view::npos) {
        labelBlanks_.emplace_back(utf8, attr);
        return true;
    }
    labelVisible_ = true;
    for (const auto& [blanks, blankAttr] : std::exchange(labelBlanks_, {}))
        appendText(blanks, blankAttr);
    return false;
}

void RtfReader::appendLabel(const RtfNumbering::Label& label)
{
    GroupState look = state_;
    look.font = label.font.value_or(look.font);
    appendText(label.text, state_.target->attributes().intern(resolve(look)));
}

void RtfReader::appendFieldText(const FieldText& shown)
{
    CharAttributes look = resolve(state_);
    look.fontName = shown.fontName.value_or(look.fontName);
    look.sizeHalfPoints = shown.sizeHalfPoints.value_or(look.sizeHalfPoints);
    appendText(shown.text, state_.target->attributes().intern(look));
}

// The picture is one character in the attributes around it, marked with the picture.
void RtfReader::appendPicture()
{
    CharAttributes attributes = resolve(state_);
    attributes.picture = state_.target->addPicture(picture_.finish());
    appendText(kObjectCharacterUtf8, state_.target->attributes().intern(attributes));
}

// A hidden paragraph end joins its paragraph to the next, as the text shows without it.
// In the body, a paragraph of a table is kept for its row; `cellDepth` is the depth of the
// cell it ends, 0 when it ends none.
void RtfReader::endParagraph(int cellDepth)
{
    if (state_.look.hidden)
        return;
    if (!paragraph_.numbered)
        numbering_.unnumberedParagraph();
    state_.target->endParagraph();
    if (inBody()) {
        document_.setLastFormat(state_.paragraphFormat);
        rows_.paragraphEnded(document_.paragraphCount() - 1, cellDepth > 0 ? cellDepth : state_.tableDepth,
                             cellDepth > 0);
    }
    markNewPage();
    paragraph_ = {};
}

// Outside the body a table's cells are paragraphs of their own.
void RtfReader::endCell(bool nested)
{
    endParagraph(inBody() ? (nested ? std::max(state_.tableDepth, 2) : 1) : 0);
}

// Text after a row's last cell end is a last cell. A row end with no cells before it ends
// a paragraph, as it did before tables were laid out.
void RtfReader::endRow(bool nested)
{
    if (paragraph_.hasText)
        endCell(nested);
    if (nested)
        state_.nestedRowProperties = false;
    if (!inBody())
        return;
    if (!rows_.rowEnded(nested ? std::max(state_.tableDepth, 2) : 1, document_))
        endParagraph();
}

// Once the paragraph that a break before it belongs to is the body's last.
void RtfReader::markNewPage()
{
    if (!inBody() || !(pageBreakPending_ || state_.pageBreakBefore))
        return;
    pageBreakPending_ = false;
    if (!document_.newPageBefore(document_.paragraphCount() - 1))
        document_.setLastNewPageBefore(true);
}

// We have no break inside a paragraph: the break ends the paragraph and the next one
// starts the new page. A second break in a row leaves an empty page. An aside has no pages.
void RtfReader::pageBreak()
{
    if (!inBody()) {
        endParagraph();
        return;
    }
    if (paragraph_.hasText || pageBreakPending_)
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

// The body's attributes are cached per state; an aside's are interned in its own document.
int RtfReader::currentAttr()
{
    if (!inBody())
        return state_.target->attributes().intern(resolve(state_));
    if (state_.attr < 0 || state_.tablesSeen != tablesRevision_) {
        state_.attr = document_.attributes().intern(resolve(state_));
        state_.tablesSeen = tablesRevision_;
    }
    return state_.attr;
}

CharAttributes RtfReader::resolve(const GroupState& state) const
{
    CharAttributes a = base_;
    const QString* name = fonts_.name(state.font);
    if (!name)
        name = fonts_.name(defaultFont_);
    if (name)
        a.fontName = *name;
    a.sizeHalfPoints = state.sizeHalfPoints;
    a.bold = state.bold;
    a.italic = state.italic;
    a.underline = state.underline;
    a.strikeOut = state.strikeOut;
    if (state.colour != kBaseColour) {
        const std::optional<QRgb> colour = colours_.colour(state.colour);
        a.autoColour = !colour;
        a.colour = colour.value_or(0);
    }
    state.look.applyTo(a, colours_);
    return a;
}

} // namespace

void readRtf(std::string_view content, TextDocument& document, int attr)
{
    // An upper bound: room never filled costs address space only, not memory.
    document.reserve(content.size(), content.size() / 32);
    RtfReader(document, attr).read(content);
}

} // namespace platform::richtext
