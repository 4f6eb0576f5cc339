/*
 * Builds table row geometry from the line heights of the row's paragraphs and splits rows across
 * pages. advance keeps each row paragraph's heights in waiting_ until the paragraph ending the
 * outer row arrives. layOutRow then stacks each cell's paragraphs and nested rows and makes every
 * cell of one level as tall as the tallest, and the row is stored by its first paragraph. The
 * lookups find that row through rowOf, and place reuses a row's page splits while its start page,
 * used height and page height stay the same.
 */
#include "platform/richtext/layout/TableRowLayout.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace platform::richtext {

void TableRowLayout::clear()
{
    rows_.clear();
    waiting_.clear();
}

const TableCell* TableRowLayout::cellOf(int paragraph) const
{
    const TableCell& cell = document_.paragraphFormats().at(document_.format(paragraph)).cell;
    return cell.depth > 0 ? &cell : nullptr;
}

bool TableRowLayout::endsOuterRow(int paragraph) const
{
    const TableCell* cell = cellOf(paragraph);
    return cell && cell->depth == 1 && cell->endsRow;
}

// A row cut short by an edit ends where the table's paragraphs do.
std::pair<int, int> TableRowLayout::rowAround(int paragraph) const
{
    int first = paragraph;
    // Walks back while the previous paragraph is in a table and does not end an outer row.
    // Paragraph 0 or a paragraph outside any table stops the walk.
    while (first > 0 && cellOf(first - 1) && !endsOuterRow(first - 1))
        --first;
    int last = paragraph;
    // This loop ends, since endsRow holds at the document's last paragraph.
    while (!endsRow(last))
        ++last;
    return {first, last};
}

bool TableRowLayout::endsRow(int paragraph) const
{
    // A row also ends at the document's last paragraph or before a paragraph outside any table, so
    // a row cut short still closes.
    return endsOuterRow(paragraph) || paragraph + 1 == document_.paragraphCount() || !cellOf(paragraph + 1);
}

const TableRowLayout::Row* TableRowLayout::rowOf(int paragraph) const
{
    // upper_bound finds the first row starting after the paragraph. The row before it is the only
    // one that can hold the paragraph, and only if it reaches that far.
    auto after = rows_.upper_bound(paragraph);
    if (after == rows_.begin())
        return nullptr;
    const Row& row = std::prev(after)->second;
    return paragraph <= row.last ? &row : nullptr;
}

int64_t TableRowLayout::advance(int paragraph, std::span<const LineBreak> lines)
{
    // Laying out a paragraph again replaces its earlier heights instead of adding to them.
    std::vector<int>& heights = waiting_[paragraph];
    heights.clear();
    for (const LineBreak& line : lines)
        heights.push_back(line.height);
    // Paragraphs before the row's end add nothing to the running y.
    if (!endsRow(paragraph))
        return 0;
    const auto [first, last] = rowAround(paragraph);
    Row row;
    row.first = first;
    row.last = last;
    row.tops.assign(static_cast<size_t>(last - first + 1), 0);
    for (int p = first; p <= last; ++p) {
        auto found = waiting_.find(p);
        // A row paragraph with no heights on record gets an empty list, so it adds 0 to its cell's
        // stack.
        row.lineHeights.push_back(found == waiting_.end() ? std::vector<int>{} : std::move(found->second));
        if (found != waiting_.end())
            waiting_.erase(found);
    }
    // The outer row starts at its first paragraph's depth, with top 0.
    row.height = layOutRow(row, first, last, cellOf(first)->depth, 0);
    // Flattens every line of the row into a (top, height) pair for paginate, stacking each
    // paragraph's lines down from that paragraph's top.
    for (int p = first; p <= last; ++p) {
        int64_t top = row.tops[static_cast<size_t>(p - first)];
        for (int height : row.lineHeights[static_cast<size_t>(p - first)]) {
            row.lines.emplace_back(top, height);
            top += height;
        }
    }
    // Whether the row is kept whole comes from its last paragraph's cell.
    row.keep = cellOf(last)->keepRow;
    const int64_t height = row.height;
    // Replaces any earlier layout of a row starting at the same paragraph.
    rows_[first] = std::move(row);
    return height;
}

int64_t TableRowLayout::paragraphHeight(const Row& row, int paragraph) const
{
    const std::vector<int>& heights = row.lineHeights[static_cast<size_t>(paragraph - row.first)];
    return std::accumulate(heights.begin(), heights.end(), int64_t{0});
}

// Lays out paragraphs [first, last] as a row at `depth` whose top is `top` within the outer
// row, and gives its height. A deeper paragraph starts a nested row, which runs to the
// paragraph that ends a row at its depth.
int64_t TableRowLayout::layOutRow(Row& row, int first, int last, int depth, int64_t top)
{
    int64_t height = 0;
    int64_t cellY = 0;
    std::vector<size_t> boxes;
    for (int p = first; p <= last; ++p) {
        const TableCell* cell = cellOf(p);
        if (cell->depth > depth) {
            const int nested = cell->depth;
            int end = p;
            // The nested row runs to the paragraph that ends a row at its depth, or stops before
            // the next paragraph climbs out. For example, depths 1,2,2,1, where the second 2 ends
            // its row, give a nested row of the two middle paragraphs.
            while (end < last && !(cellOf(end)->depth == nested && cellOf(end)->endsRow)
                   && cellOf(end + 1)->depth >= nested)
                ++end;
            // A nested row adds its height to the current cell's stack as one block.
            cellY += layOutRow(row, p, end, nested, top + cellY);
            p = end;
            continue;
        }
        row.tops[static_cast<size_t>(p - row.first)] = top + cellY;
        cellY += paragraphHeight(row, p);
        // A cell closes at a paragraph that ends a cell, or at the range's last paragraph. Its box
        // gets a height only once the whole level is measured.
        if (cell->endsCell || p == last) {
            boxes.push_back(row.cells.size());
            row.cells.push_back(CellBox{p, cell->left, cell->right, top, 0});
            height = std::max(height, cellY);
            cellY = 0;
        }
    }
    // Takes in a stack left open, such as one ending in a nested row at the range's end.
    height = std::max(height, cellY);
    // Every cell of this level is as tall as the tallest. For example, stacks of 300 and 500 twips
    // both become 500.
    for (size_t box : boxes)
        row.cells[box].height = height;
    return height;
}

int64_t TableRowLayout::topInRow(int paragraph) const
{
    const Row* row = rowOf(paragraph);
    return row ? row->tops[static_cast<size_t>(paragraph - row->first)] : 0;
}

int64_t TableRowLayout::rowHeight(int paragraph) const
{
    const Row* row = rowOf(paragraph);
    return row ? row->height : 0;
}

std::vector<CellBox> TableRowLayout::cells(int paragraph) const
{
    const Row* row = rowOf(paragraph);
    return row ? row->cells : std::vector<CellBox>{};
}

// Kept for the state the row starts from, which holds while the text above it stays.
const TableRowLayout::Pages& TableRowLayout::paginate(const Row& row, int page, int64_t used, int pageHeight) const
{
    Pages& pages = row.pages;
    // The cached pages are valid only for the same start page, used height and page height.
    if (pages.startPage == page && pages.startUsed == used && pages.pageHeight == pageHeight)
        return pages;
    pages = Pages{};
    pages.startPage = page;
    pages.startUsed = used;
    pages.pageHeight = pageHeight;
    // A kept row that fits on a page, but not in what is left of this one, moves to the next page
    // unless this page is still empty.
    if (row.keep && row.height <= pageHeight && used > 0 && used + row.height > pageHeight) {
        ++page;
        used = 0;
    }
    constexpr int64_t kNone = std::numeric_limits<int64_t>::max();
    // The smallest top from `segment` on (or after it) of the lines that do not fit in what
    // is left of the page.
    auto split = [&](int64_t segment, bool after) {
        int64_t at = kNone;
        for (const auto& [top, height] : row.lines)
            if ((after ? top > segment : top >= segment) && top - segment + height > pageHeight - used)
                at = std::min(at, top);
        return at;
    };
    int64_t segment = 0;
    for (;;) {
        // Example with a page 1000 tall, 800 used, and lines (0,300) and (300,300). The first line
        // overflows, so the row starts a new page. From there nothing overflows, so the loop ends
        // with firstPage one later and endUsed 600.
        int64_t at = split(segment, false);
        if (at == segment && used > 0) {
            ++page;
            used = 0;
            continue;
        }
        // A line taller than a page stays whole on a page of its own.
        if (at == segment)
            at = split(segment, true);
        if (at == kNone)
            break;
        // firstPage is the page that holds the row's first segment. It is set at the first split,
        // or after the loop when there is none.
        if (pages.splits.empty())
            pages.firstPage = page;
        pages.splits.push_back(at);
        ++page;
        used = 0;
        segment = at;
    }
    if (pages.splits.empty())
        pages.firstPage = page;
    // endUsed is what the last segment fills, that is, the part of the row below the last split.
    pages.endUsed = used + row.height - segment;
    return pages;
}

int TableRowLayout::place(int paragraph, int lineInParagraph, int& page, int64_t& used, int pageHeight) const
{
    const Row* row = rowOf(paragraph);
    if (!row)
        return page;
    const Pages& pages = paginate(*row, page, used, pageHeight);
    const size_t index = static_cast<size_t>(paragraph - row->first);
    const std::vector<int>& heights = row->lineHeights[index];
    // lineInParagraph is clamped to the paragraph's lines, so an index past the end gives the top
    // just below its last line.
    const auto before = std::clamp<ptrdiff_t>(lineInParagraph, 0, static_cast<ptrdiff_t>(heights.size()));
    const int64_t top = row->tops[index] + std::accumulate(heights.begin(), heights.begin() + before, int64_t{0});
    // page and used become the state after the whole row, whichever line was asked for.
    page = pages.firstPage + static_cast<int>(pages.splits.size());
    used = pages.endUsed;
    // The line's page is firstPage plus the number of splits at or above its top. For example,
    // splits {600, 1400} and top 600 give firstPage + 1.
    return pages.firstPage + static_cast<int>(std::upper_bound(pages.splits.begin(), pages.splits.end(), top) - pages.splits.begin());
}

} // namespace platform::richtext
