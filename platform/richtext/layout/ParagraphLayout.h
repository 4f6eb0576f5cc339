#pragma once

#include "platform/richtext/layout/FontResolver.h"
#include "platform/richtext/document/TextDocument.h"

#include <deque>
#include <vector>

namespace platform::richtext {

// One formatted line of a paragraph; offsets count characters of the paragraph, sizes twips.
struct LineBreak {
    int start = 0;
    int length = 0;
    int height = 0;
    int ascent = 0;
    int width = 0;
};

// The measures of each attribute id of one document, looked up once per id. A picture's
// attributes measure as their font, but its object character takes the picture's width and
// the line's height above the baseline at least the picture's height.
class FontTable {
public:
    explicit FontTable(const TextDocument& document) : document_(document) {}
    const FontMeasure& operator()(int attr);
    void forget()   // the document's attribute ids changed meaning
    {
        measures_.clear();
        pictures_.clear();
    }

private:
    const FontMeasure& pictureMeasure(const CharAttributes& attributes);

    const TextDocument& document_;
    std::vector<const FontMeasure*> measures_;
    std::deque<FontMeasure> pictures_;
};

// What breaking a paragraph into lines depends on.
struct LayoutContext {
    const TextDocument& document;
    FontTable& fonts;
    int wrapWidth = 0;
    int tabWidth = 254;
};

// The common case cheaply: true, with its line, when the paragraph is one line in one font.
bool singleLine(const LayoutContext& context, int paragraph, LineBreak& line);

// Breaks a paragraph into formatted lines: after blanks, a word longer than the line split
// by characters, at least one character a line, one line for an empty paragraph.
void breakParagraph(const LayoutContext& context, int paragraph, std::vector<LineBreak>& lines);

// x of each character boundary of characters [start, start + length) of a paragraph, counted
// from the line start at `start`: length + 1 values.
std::vector<int> characterEdges(const LayoutContext& context, int paragraph, int start, int length);

} // namespace platform::richtext
