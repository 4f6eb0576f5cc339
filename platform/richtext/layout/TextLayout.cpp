/*
 * Answers the caret, painter and printer through the layout index: line breaks per paragraph, line
 * tops and pages, and table row geometry. A line index is turned into a paragraph and a line
 * within it by paragraphOfLine. Caret positions map to paragraph offsets through positionOf and
 * paragraphOf. Columns within a line come from the character edges of placeLine.
 */
#include "platform/richtext/layout/TextLayout.h"

#include <climits>
#include <cstdint>
#include <tuple>

namespace platform::richtext {

void TextLayout::forget()
{
    fonts_.forget();
    index_.invalidateAll();
}

FormattedLine TextLayout::line(int index)
{
    const auto [paragraph, k] = index_.paragraphOfLine(index);
    const LineBreak lb = index_.lineBreak(paragraph, k);
    // Top and page are looked up by the index rebuilt from the paragraph and k, so they match the
    // line whose break is used.
    const int clamped = index_.firstLineOf(paragraph) + k;
    FormattedLine line;
    line.paragraph = paragraph;
    line.start = lb.start;
    line.length = lb.length;
    line.top = index_.lineTop(clamped);
    line.height = lb.height;
    line.ascent = lb.ascent;
    line.width = lb.width;
    line.x = lb.x;
    line.above = lb.above;
    line.below = lb.below;
    line.page = index_.pageOfLine(clamped);
    // Only table lines get row fields. rowCells and positionAtPoint treat a zero rowHeight as a
    // line outside a table.
    if (index_.rows().cellOf(paragraph)) {
        line.rowTop = index_.rowTop(paragraph);
        line.rowHeight = index_.rows().rowHeight(paragraph);
    }
    return line;
}

std::vector<CellBox> TextLayout::rowCells(int lineIndex)
{
    const FormattedLine shown = line(lineIndex);
    if (shown.rowHeight == 0)
        return {};
    std::vector<CellBox> cells = index_.rows().cells(shown.paragraph);
    // Cell tops are within the row; adding the row's top makes them tops within the whole text.
    for (CellBox& cell : cells)
        cell.top += shown.rowTop;
    return cells;
}

// In a row, the line nearest the point among the cells nearest it by x; of cells around
// each other, the innermost.
int TextLayout::positionAtPoint(int xTwips, int64_t yTwips)
{
    const int first = lineAtY(yTwips);
    const FormattedLine at = line(first);
    if (at.rowHeight == 0)
        return positionAt(first, xTwips);
    const TableRowLayout& rows = index_.rows();
    // Candidates run from the line under the point to the last line of its outer row.
    const int last = rows.rowAround(at.paragraph).second;
    const int end = index_.firstLineOf(last) + index_.linesOf(last);
    // Gives 0 inside [from, to), otherwise the gap. A point at or past `to` counts one more, so a
    // point at `to` is 1 away.
    auto distance = [](int64_t v, int64_t from, int64_t to) { return v < from ? from - v : v >= to ? v - to + 1 : 0; };
    int best = first;
    std::tuple<int64_t, int64_t, int> bestKey{INT64_MAX, INT64_MAX, INT_MAX};
    for (int i = first; i < end; ++i) {
        const FormattedLine candidate = line(i);
        const TableCell* cell = rows.cellOf(candidate.paragraph);
        // Keys compare in order: x distance to the cell, then y distance to the line, then cell
        // width, so narrower, inner cells win ties. For example, a point inside an outer cell
        // 0..6000 and a nested cell 1000..3000, at equal y distances, picks the nested cell.
        const std::tuple key{distance(xTwips, cell->left, cell->right),
                             distance(yTwips, candidate.top, candidate.top + candidate.height), cell->right - cell->left};
        if (key < bestKey) {
            bestKey = key;
            best = i;
        }
    }
    return positionAt(best, xTwips);
}

LinePlacement TextLayout::placement(int lineIndex)
{
    const auto [paragraph, k] = index_.paragraphOfLine(lineIndex);
    return placeLine(index_.context(), paragraph, index_.lineBreak(paragraph, k));
}

int TextLayout::lineOfPosition(int position)
{
    const auto [paragraph, offset] = paragraphOf(position);
    return index_.lineOf(paragraph, offset);
}

int TextLayout::lastCaretColumn(int paragraph, int lineInParagraph, const LineBreak& line)
{
    const bool lastLine = lineInParagraph + 1 == index_.linesOf(paragraph);
    // On a wrapped line the last caret column is one short of its length. For example, a wrapped
    // 10-character line allows columns 0 to 9.
    return lastLine || line.length == 0 ? line.length : line.length - 1;
}

int TextLayout::positionAt(int lineIndex, int xTwips)
{
    const auto [paragraph, k] = index_.paragraphOfLine(lineIndex);
    const LineBreak lb = index_.lineBreak(paragraph, k);
    const std::vector<int> edges = placeLine(index_.context(), paragraph, lb).edges;
    const int last = lastCaretColumn(paragraph, k, lb);
    int column = 0;
    // Steps past each character whose midpoint is at or left of x. Doubling x avoids halving the
    // two edges, and 64 bits keep the sum from overflowing. For example, with edges 0,100,250 and
    // x 130: 260 >= 100 moves to column 1, and 260 < 350 stops there.
    while (column < last
           && int64_t{xTwips} * 2 >= int64_t{edges[static_cast<size_t>(column)]} + edges[static_cast<size_t>(column) + 1])
        ++column;
    return positionOf(paragraph, lb.start + column);
}

int TextLayout::lineStartPosition(int lineIndex)
{
    const auto [paragraph, k] = index_.paragraphOfLine(lineIndex);
    return positionOf(paragraph, index_.lineBreak(paragraph, k).start);
}

int TextLayout::lineEndPosition(int lineIndex)
{
    const auto [paragraph, k] = index_.paragraphOfLine(lineIndex);
    const LineBreak lb = index_.lineBreak(paragraph, k);
    return positionOf(paragraph, lb.start + lastCaretColumn(paragraph, k, lb));
}

} // namespace platform::richtext
