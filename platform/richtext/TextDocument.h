#pragma once

#include "CharAttributes.h"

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

// The text as a list of paragraphs of 8-bit characters (Windows-1252), each with attribute
// runs and a new-page-before flag. There is always at least one paragraph.
class TextDocument {
public:
    // `defaults` becomes attribute id 0, the attributes of the first, empty paragraph.
    explicit TextDocument(const CharAttributes& defaults = {});

    AttributePool& attributes() { return pool_; }
    const AttributePool& attributes() const { return pool_; }

    // --- building, used by the readers: text goes to the last paragraph
    void append(std::string_view chars, int attr);
    void endParagraph();                       // a paragraph end; a last one opens no paragraph
    void setLastNewPageBefore(bool flag);      // the last paragraph starts a new page

    // --- reading
    int paragraphCount() const { return static_cast<int>(paragraphs_.size()); }
    std::string_view text(int paragraph) const;
    std::span<const Run> runs(int paragraph) const;  // at least one, the first at start 0
    int attrAt(int paragraph, int offset) const;     // the attributes of that character
    bool newPageBefore(int paragraph) const;
    int length(int paragraph) const { return static_cast<int>(text(paragraph).size()); }

    // --- editing
    void clear(int attr);                                  // one empty paragraph
    void setText(int paragraph, std::string_view chars);   // keeps the first run's attributes
    void remove(int paragraph);                            // the last one left becomes empty
    void remove(std::span<const int> ascendingParagraphs); // several at once, in one pass
    void setNewPageBefore(int paragraph, bool flag);
    void setAttributes(int paragraph, int attr);           // the whole paragraph, one run

    // Counts changes to a paragraph, so caches can tell when to lay it out again.
    unsigned revision(int paragraph) const;

private:
    struct Paragraph {
        std::string text;
        std::vector<Run> runs;
        bool newPageBefore = false;
        unsigned revision = 0;
    };

    Paragraph& editable(int paragraph);

    AttributePool pool_;
    std::vector<Paragraph> paragraphs_;
    bool paragraphOpen_ = true;
};

} // namespace platform::richtext
