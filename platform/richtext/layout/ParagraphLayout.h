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
    int height = 0;   // the paragraph's space before and after included
    int ascent = 0;   // from the line's top to its baseline
    int width = 0;    // taken by the characters, from x on
    int x = 0;        // from the text's left edge to the first character: indents and alignment
    int spread = 0;   // added over the blanks of a justified line
    int above = 0;    // space before the paragraph, on its first line
    int below = 0;    // space after the paragraph, on its last line
};

// Where the characters of one line stand.
struct LinePlacement {
    std::vector<int> edges;   // x of each character boundary from the text's left edge: length + 1
    std::vector<std::pair<int, TabLeader>> leaders;   // tabs (offsets) drawn with a leader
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

// Breaks a paragraph into formatted lines between its indents, within its table cell if it
// lies in one: after blanks, a word longer
// than the line split by characters, at least one character a line, one line for an empty
// paragraph; then aligns them and spaces them as its format says.
void breakParagraph(const LayoutContext& context, int paragraph, std::vector<LineBreak>& lines);

// The same lines, found by summing advances character by character. breakParagraph finds the
// breaks of one fixed-pitch font over printable ASCII from the column limit instead, where
// breaksAtFixedPitch says so.
void breakParagraphByAdvances(const LayoutContext& context, int paragraph, std::vector<LineBreak>& lines);
bool breaksAtFixedPitch(const LayoutContext& context, int paragraph);

// The characters of one line of a paragraph, as breakParagraph gave it.
LinePlacement placeLine(const LayoutContext& context, int paragraph, const LineBreak& line);

} // namespace platform::richtext
