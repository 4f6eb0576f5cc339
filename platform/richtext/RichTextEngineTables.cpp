/*
 * Answers table-row queries: the cell boxes of a row in whole-text coordinates and the position
 * nearest a point inside a row. A line with a row height of 0 is outside any row and falls back to
 * the plain line queries.
 */
#include "RichTextEngine.h"

#include "RichTextEngineImpl.h"

#include <algorithm>
#include <tuple>

namespace platform::richtext {

std::vector<CellBox> RichTextEngine::rowCells(int lineIndex)
{
    const FormattedLine shown = line(lineIndex);
    if (shown.rowHeight == 0)
        return {};
    std::vector<CellBox> cells = d->layout.rows().cells(shown.paragraph);
    for (CellBox& cell : cells)
        cell.top += shown.rowTop;
    return cells;
}

// In a row, the line nearest the point among the cells nearest it by x; of cells around
// each other, the innermost.
int RichTextEngine::positionAtPoint(int xTwips, int64_t yTwips)
{
    const int first = lineAtY(yTwips);
    const FormattedLine at = line(first);
    if (at.rowHeight == 0)
        return positionAt(first, xTwips);
    const TableRowLayout& rows = d->layout.rows();
    const int last = rows.rowAround(at.paragraph).second;
    const int end = d->layout.firstLineOf(last) + d->layout.linesOf(last);
    // This is the distance outside a half-open range: for a cell from 100 to 200, x 150 gives 0, x
    // 200 gives 1 and x 50 gives 50.
    auto distance = [](int64_t v, int64_t from, int64_t to) { return v < from ? from - v : v >= to ? v - to + 1 : 0; };
    int best = first;
    // Keys compare in order: x distance to the cell, then y distance to the line, then cell width,
    // so the narrowest cell wins a tie.
    std::tuple<int64_t, int64_t, int> bestKey{INT64_MAX, INT64_MAX, INT_MAX};
    for (int i = first; i < end; ++i) {
        const FormattedLine candidate = line(i);
        const TableCell* cell = rows.cellOf(candidate.paragraph);
        const std::tuple key{distance(xTwips, cell->left, cell->right),
                             distance(yTwips, candidate.top, candidate.top + candidate.height), cell->right - cell->left};
        if (key < bestKey) {
            bestKey = key;
            best = i;
        }
    }
    return positionAt(best, xTwips);
}

} // namespace platform::richtext
