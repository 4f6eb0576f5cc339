#pragma once

#include "platform/richtext/document/CharAttributes.h"
#include "platform/richtext/document/ParagraphFormat.h"
#include "platform/richtext/document/Picture.h"
#include "platform/richtext/document/SideLists.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::richtext {

// A change of attributes at character `start` of a paragraph, lasting to the next run.
struct Run {
    int start = 0;
    int attr = 0;
};

// Which paragraphs changed since a layout last looked, so it renews only those.
struct DocumentChanges {
    bool all = false;             // the paragraph list itself changed
    std::vector<int> paragraphs;  // indices whose text, runs or flag changed; may repeat
    bool empty() const { return !all && paragraphs.empty(); }
};

// Where text kept aside from the body belongs on the printed page.
enum class AsideKind : uint8_t {
    Header, HeaderFirst, HeaderLeft, HeaderRight,
    Footer, FooterFirst, FooterLeft, FooterRight,
    Footnote,
};

// In a header or footer, stands for the number of the page being printed. The body never
// holds it, and text read into a header or footer never brings one of its own.
constexpr char kPageNumberMark = '\x01';

// The text as a list of paragraphs of Unicode text, each with attribute runs, a paragraph
// format and a new-page-before flag. There is always at least one paragraph. Offsets within a paragraph
// count characters as the user sees them (grapheme clusters): an accent combined with its
// letter or a character outside the BMP is one.
//
// Storage is compact because a large plain text is one short paragraph per line: all text
// lives in one UTF-8 buffer, a paragraph is a fixed record, only paragraphs with several runs
// keep a run list of their own, only paragraphs with a character of several bytes keep
// the byte ends of their characters, and paragraph formats are kept only once one paragraph
// leaves the default.
//
// The text holds fewer than 2^31 positions (characters and paragraph ends); what a reader
// appends beyond that is dropped, as a read that stopped there.
class TextDocument {
public:
    // `defaults` becomes attribute id 0, the attributes of the first, empty paragraph.
    explicit TextDocument(const CharAttributes& defaults = {});

    AttributePool& attributes() { return pool_; }
    const AttributePool& attributes() const { return pool_; }
    ParagraphFormatPool& paragraphFormats() { return formatPool_; }
    const ParagraphFormatPool& paragraphFormats() const { return formatPool_; }

    // --- building, used by the readers: text goes to the last paragraph
    void reserve(size_t bytes, size_t paragraphs);   // room for a reader
    void append(std::string_view utf8, int attr);   // well-formed UTF-8
    void endParagraph();                       // a paragraph end; a last one opens no paragraph
    void setLastNewPageBefore(bool flag);      // the last paragraph starts a new page
    void setLastFormat(int format);            // of the last paragraph, an id of paragraphFormats()
    void setFormat(int paragraph, int format); // a table row's formats are known only at its end
    int addPicture(Picture picture);           // its id for CharAttributes::picture

    // --- building over a text read whole, without copying it: the document takes the text as
    // its own, and the reader then names the paragraphs, in order, as spans of it that it may
    // still rewrite in place while it goes; bytes no span covers (line ends, dropped
    // characters) stay unused. A text past the size limit is cut. Until the first span
    // the document holds no paragraph.
    void adoptText(std::string&& utf8);
    std::span<char> adoptedText() { return text_; }
    void addParagraph(size_t start, size_t bytes, int attr, bool ascii);   // ascii: no byte above 0x7F

    // --- reading
    int paragraphCount() const { return static_cast<int>(paragraphs_.size()); }
    std::string_view text(int paragraph) const        // UTF-8
    {
        const Paragraph& p = record(paragraph);
        return std::string_view(text_.data() + p.start, p.bytes);
    }
    std::span<const Run> runs(int paragraph) const;  // at least one, the first at start 0
    int attrAt(int paragraph, int offset) const;     // the attributes of that character
    bool newPageBefore(int paragraph) const;
    int format(int paragraph) const
    {
        return formats_.empty() ? 0 : formats_[static_cast<size_t>(paragraph)];
    }
    const Picture& picture(int id) const { return pictures_[static_cast<size_t>(id) - 1]; }
    int length(int paragraph) const                  // characters
    {
        const Paragraph& p = record(paragraph);
        return static_cast<int>(p.ends ? characterEnds_[p.ends].size() : p.bytes);
    }
    // The byte end of each character in text(); empty when every character is one byte.
    std::span<const uint32_t> characterEnds(int paragraph) const
    {
        const Paragraph& p = record(paragraph);
        return p.ends ? std::span<const uint32_t>(characterEnds_[p.ends]) : std::span<const uint32_t>();
    }
    size_t byteOffset(int paragraph, int offset) const;     // of character `offset`, 0..length
    QString string(int paragraph, int from, int to) const;  // characters [from, to)

    // --- editing
    void clear(int attr);                                  // one empty paragraph, nothing aside
    void setText(int paragraph, std::string_view utf8);    // keeps the first run's attributes
    void remove(std::span<const int> ascendingParagraphs); // in one pass; the last one left becomes empty
    void setNewPageBefore(int paragraph, bool flag);
    // Gives characters [from, to) the attributes that `map` makes of theirs; a range that
    // covers a whole paragraph, an empty one included, restyles every run of it.
    void restyle(int paragraph, int from, int to, const std::function<int(int)>& map);

    // --- text kept aside for the printed page (headers, footers, footnote texts), in the
    // order the document gives them; each a document of its own, never part of the body
    TextDocument& addAside(AsideKind kind, const CharAttributes& defaults);
    int asideCount() const { return static_cast<int>(asides_.size()); }
    AsideKind asideKind(int index) const { return asides_[static_cast<size_t>(index)].kind; }
    const TextDocument& aside(int index) const { return *asides_[static_cast<size_t>(index)].text; }
    // The first page takes the first-page header and footer, none where there is none.
    void setTitlePage(bool flag) { titlePage_ = flag; }
    bool titlePage() const { return titlePage_; }

    const DocumentChanges& changes() const { return changes_; }
    void forgetChanges();

private:
    struct Paragraph {
        uint32_t start = 0;     // into text_
        uint32_t bytes = 0;
        Run run;                // the only run while runList is 0
        uint32_t runList = 0;   // into runLists_ when there are several runs
        uint32_t ends : 31 = 0; // into characterEnds_ when a character has several bytes
        uint32_t newPageBefore : 1 = 0;
    };

    struct Aside {
        AsideKind kind;
        std::unique_ptr<TextDocument> text;
    };

    const Paragraph& record(int paragraph) const { return paragraphs_[static_cast<size_t>(paragraph)]; }
    Paragraph& editable(int paragraph);
    void openParagraph();
    void resetParagraphs(int attr);
    void setRuns(Paragraph& p, const std::vector<Run>& runs);
    void dropRunList(Paragraph& p);
    void dropCharacterEnds(Paragraph& p);
    void extendCharacterEnds(Paragraph& p, uint32_t oldBytes);
    size_t room() const;
    void moveTextToEnd(Paragraph& p);
    void compactText();
    void structureChanged();

    AttributePool pool_;
    ParagraphFormatPool formatPool_;
    std::vector<int> formats_;   // one per paragraph, or empty while all have format 0
    std::string text_;
    size_t unusedText_ = 0;   // bytes of text_ no paragraph refers to any more
    std::vector<Paragraph> paragraphs_;
    std::vector<Picture> pictures_;   // kept while attribute ids may name them
    SideLists<Run> runLists_;
    SideLists<uint32_t> characterEnds_;
    bool paragraphOpen_ = true;
    DocumentChanges changes_;
    std::vector<Aside> asides_;
    bool titlePage_ = false;
};

} // namespace platform::richtext
