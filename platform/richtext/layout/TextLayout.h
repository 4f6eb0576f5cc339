#pragma once

#include "platform/richtext/layout/FormattedLine.h"
#include "platform/richtext/layout/LayoutIndex.h"

#include <utility>
#include <vector>

namespace platform::richtext {

// The formatted lines of a document and the mapping between caret positions, lines and
// points: what the caret, the painter and the printer ask of the layout.
class TextLayout {
public:
    explicit TextLayout(TextDocument& document) : document_(document) {}

    LayoutIndex& index() { return index_; }
    const LayoutIndex& index() const { return index_; }
    LayoutContext context() { return index_.context(); }
    // A new document: its attribute ids and every line are measured afresh.
    void forget();

    int lineCount() { return index_.lineCount(); }
    FormattedLine line(int index);
    int lineAtY(int64_t yTwips) { return index_.lineAtY(yTwips); }
    int64_t lineTop(int line) { return index_.lineTop(line); }
    int64_t textHeight() { return index_.height(); }
    int widestLine() { return index_.widest(); }
    int pageCount() { return index_.pageCount(); }
    LinePlacement placement(int lineIndex);

    // --- positions: every character and every paragraph end counts one
    int characterCount() const { return index_.characterCount(); }
    int positionOf(int paragraph, int offset) const { return index_.positionOf(paragraph, offset); }
    std::pair<int, int> paragraphOf(int position) const { return index_.paragraphOf(position); }
    int lineOfPosition(int position);
    int positionAt(int lineIndex, int xTwips);   // the nearest character boundary on that line
    // The position nearest a point; in a table row, in the cell under x.
    int positionAtPoint(int xTwips, int64_t yTwips);
    // The cells of the table row a line is in, tops from the top of the whole text.
    std::vector<CellBox> rowCells(int lineIndex);
    // Where the caret stands at the end of a line: a wrapped line ends before its last
    // character, whose end is the next line's start.
    int lineEndPosition(int lineIndex);
    int lineStartPosition(int lineIndex);

private:
    int lastCaretColumn(int paragraph, int lineInParagraph, const LineBreak& line);

    TextDocument& document_;
    FontTable fonts_{document_};
    mutable LayoutIndex index_{document_, fonts_};
};

} // namespace platform::richtext
