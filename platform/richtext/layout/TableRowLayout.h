#pragma once

#include "platform/richtext/document/TextDocument.h"
#include "platform/richtext/layout/ParagraphLayout.h"

#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::richtext {

// One cell of a row as laid out: its edges, and its top and height within its row (a nested
// row's cells lie within their outer cell). `paragraph` is the cell's last, whose format
// holds the cell's borders and shading.
struct CellBox {
    int paragraph = 0;
    int left = 0;
    int right = 0;
    int64_t top = 0;
    int64_t height = 0;
};

// The geometry of table rows. The paragraphs of an outer row, its cells' and its nested
// rows' alike, stand side by side: each cell stacks its paragraphs and nested rows, and the
// row is as tall as its tallest cell. In the running y of the text, a row's paragraphs add
// nothing but its last, which adds the whole row.
class TableRowLayout {
public:
    explicit TableRowLayout(const TextDocument& document) : document_(document) {}

    void clear();
    const TableCell* cellOf(int paragraph) const;   // nullptr outside tables
    // The first and last paragraph of the outer row holding a paragraph of a table.
    std::pair<int, int> rowAround(int paragraph) const;
    bool endsRow(int paragraph) const;   // the last paragraph of its outer row

    // Takes a row paragraph's lines as they are laid out, the row's in order, and gives what
    // the paragraph adds to the running y.
    int64_t advance(int paragraph, std::span<const LineBreak> lines);

    // Of a paragraph in a laid-out row: the top of its first line within the row.
    int64_t topInRow(int paragraph) const;
    // The row's height, and every cell of it, tops within the row.
    int64_t rowHeight(int paragraph) const;
    std::vector<CellBox> cells(int paragraph) const;

    // Places the row holding `paragraph` on pages `pageHeight` tall, starting with `used`
    // twips of page `page` taken, and gives the page of that paragraph's line
    // `lineInParagraph`. A kept row that does not fit starts the next page unless it already
    // starts one or is taller than a page; any other row is split above the first of its
    // lines that does not fit, so no line is cut. `page` and `used` become the state after the row.
    int place(int paragraph, int lineInParagraph, int& page, int64_t& used, int pageHeight) const;

private:
    // A row's pages from one state at its start: where it is split, and what it leaves used.
    struct Pages {
        int startPage = -1;
        int64_t startUsed = 0;
        int pageHeight = 0;
        int firstPage = 0;              // a kept row or a first line that does not fit moves on
        std::vector<int64_t> splits;    // tops within the row that start the next page
        int64_t endUsed = 0;
    };

    struct Row {
        int first = 0;
        int last = 0;
        int64_t height = 0;
        std::vector<int64_t> tops;                // per paragraph of the row
        std::vector<std::vector<int>> lineHeights;   // per paragraph of the row
        std::vector<std::pair<int64_t, int>> lines;   // top within the row and height of every line
        std::vector<CellBox> cells;
        bool keep = false;
        mutable Pages pages;
    };

    const Row* rowOf(int paragraph) const;
    bool endsOuterRow(int paragraph) const;
    int64_t layOutRow(Row& row, int first, int last, int depth, int64_t top);
    int64_t paragraphHeight(const Row& row, int paragraph) const;
    const Pages& paginate(const Row& row, int page, int64_t used, int pageHeight) const;

    const TextDocument& document_;
    std::map<int, Row> rows_;   // by first paragraph
    std::unordered_map<int, std::vector<int>> waiting_;   // line heights of a row not yet complete
};

} // namespace platform::richtext
