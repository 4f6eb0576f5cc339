/*
 * Turns RTF table control words into row definitions, one for the outer table and one for nested
 * rows, and gives each table paragraph its cell once its row ends. word() edits the definition
 * that the token targets, and border_ marks which border the later border words change.
 * paragraphEnded() adds a record for each table paragraph. rowEnded() walks back through those
 * records to find the open row, builds each cell with cellFor(), and writes the new formats
 * through the document's format pool. A nested row's paragraphs keep their records until the outer
 * row ends, so they can move with their outer cell.
 */
#include "RtfRows.h"

#include "RtfNameTable.h"
#include "RtfTables.h"
#include "platform/richtext/document/TextDocument.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace platform::richtext {
namespace {

// Every RTF word handled here maps to one of these, and several words can share one. The six
// RowBorder values must stay in RowSide's order, because word() turns them into an index by
// subtraction.
enum class Word {
    RowDefaults,
    RowLeft,
    RowGap,
    RowKeep,
    CellRight,
    CellBorderTop,
    CellBorderLeft,
    CellBorderBottom,
    CellBorderRight,
    RowBorderTop,
    RowBorderLeft,
    RowBorderBottom,
    RowBorderRight,
    RowBorderInside,
    RowBorderBetween,
    OtherBorder,     // a paragraph's or a character's border: what follows is not a cell's
    BorderStyle,
    BorderNone,
    BorderWidth,
    BorderColour,
    CellPattern,
    CellBackground,
    CellShading,
};

struct Entry {
    std::string_view name;
    Word word;
};

// Sorted by name for the binary search.
constexpr std::array kWords = {
    Entry{"box", Word::OtherBorder},
    Entry{"brdrb", Word::OtherBorder},
    Entry{"brdrbar", Word::OtherBorder},
    Entry{"brdrbtw", Word::OtherBorder},
    Entry{"brdrcf", Word::BorderColour},
    Entry{"brdrdash", Word::BorderStyle},
    Entry{"brdrdashd", Word::BorderStyle},
    Entry{"brdrdashdd", Word::BorderStyle},
    Entry{"brdrdashsm", Word::BorderStyle},
    Entry{"brdrdb", Word::BorderStyle},
    Entry{"brdrdot", Word::BorderStyle},
    Entry{"brdremboss", Word::BorderStyle},
    Entry{"brdrengrave", Word::BorderStyle},
    Entry{"brdrhair", Word::BorderStyle},
    Entry{"brdrinset", Word::BorderStyle},
    Entry{"brdrl", Word::OtherBorder},
    Entry{"brdrnil", Word::BorderNone},
    Entry{"brdrnone", Word::BorderNone},
    Entry{"brdroutset", Word::BorderStyle},
    Entry{"brdrr", Word::OtherBorder},
    Entry{"brdrs", Word::BorderStyle},
    Entry{"brdrsh", Word::BorderStyle},
    Entry{"brdrt", Word::OtherBorder},
    Entry{"brdrth", Word::BorderStyle},
    Entry{"brdrtriple", Word::BorderStyle},
    Entry{"brdrw", Word::BorderWidth},
    Entry{"brdrwavy", Word::BorderStyle},
    Entry{"cellx", Word::CellRight},
    Entry{"chbrdr", Word::OtherBorder},
    Entry{"clbrdrb", Word::CellBorderBottom},
    Entry{"clbrdrl", Word::CellBorderLeft},
    Entry{"clbrdrr", Word::CellBorderRight},
    Entry{"clbrdrt", Word::CellBorderTop},
    Entry{"clcbpat", Word::CellBackground},
    Entry{"clcfpat", Word::CellPattern},
    Entry{"clshdng", Word::CellShading},
    Entry{"trbrdrb", Word::RowBorderBottom},
    Entry{"trbrdrh", Word::RowBorderBetween},
    Entry{"trbrdrl", Word::RowBorderLeft},
    Entry{"trbrdrr", Word::RowBorderRight},
    Entry{"trbrdrt", Word::RowBorderTop},
    Entry{"trbrdrv", Word::RowBorderInside},
    Entry{"trgaph", Word::RowGap},
    Entry{"trkeep", Word::RowKeep},
    Entry{"trleft", Word::RowLeft},
    Entry{"trowd", Word::RowDefaults},
};

// findByName relies on this order, so a new entry that breaks it fails at compile time.
static_assert(sortedByName(kWords));

// 22 inches, the most a page may measure, keeps every sum of edges far from overflow.
constexpr int kLargestTwips = 31680;
// Border widths are capped at this value, and a styled border without \brdrw gets kDefaultBorder.
constexpr int kLargestBorder = 1440;
constexpr int kDefaultBorder = 10;
// A cell without a \cellx of its own, and the narrowest a cell becomes.
constexpr int kDefaultCellWidth = 1440;
constexpr int kNarrowestCell = 30;
// Shading is given in hundredths of a percent, so this value means the pattern colour alone.
constexpr int kWholeShading = 10000;

// Lengths are clamped to a page in either direction, so edge sums later cannot overflow.
int length(const RtfToken& token) { return std::clamp(token.param, -kLargestTwips, kLargestTwips); }

size_t side(CellSide s) { return static_cast<size_t>(s); }

// Blends each channel by `parts` out of kWholeShading with integer division: over red 0, under red
// 255 and parts 2500 give 255*7500/10000 = 191.
QRgb mix(QRgb over, QRgb under, int parts)
{
    auto channel = [&](int a, int b) { return (a * parts + b * (kWholeShading - parts)) / kWholeShading; };
    return qRgb(channel(qRed(over), qRed(under)), channel(qGreen(over), qGreen(under)),
                channel(qBlue(over), qBlue(under)));
}

} // namespace

// Changes the definition that nestedProperties picks; border words only change whatever border_
// points at.
bool RtfRows::word(const RtfToken& token, bool nestedProperties)
{
    const Entry* entry = findByName(kWords, token.text);
    if (!entry)
        return false;
    RowDefinition& row = definition(nestedProperties);
    switch (entry->word) {
    case Word::RowDefaults:
        // \trowd clears the row and drops border_, so border words cannot reach the previous row's
        // borders.
        row = RowDefinition{};
        border_ = nullptr;
        break;
    case Word::RowLeft:
        row.left = length(token);
        break;
    case Word::RowGap:
        row.gap = std::clamp(token.param, 0, kLargestTwips);
        break;
    case Word::RowKeep:
        // A bare \trkeep or \trkeep1 keeps the row, and \trkeep0 clears it.
        row.keep = !token.hasParam || token.param != 0;
        break;
    case Word::CellRight:
        row.next.right = length(token);
        // At most 31680/30 = 1056 cells are stored; a \cellx past that count still resets `next`
        // but is not kept.
        if (row.cells.size() < kLargestTwips / kNarrowestCell)
            row.cells.push_back(row.next);
        // After \cellx the next cell starts blank, and border_ is cleared because it pointed into
        // the old `next`.
        row.next = CellDefinition{};
        border_ = nullptr;
        break;
    case Word::CellBorderTop:
        border_ = &row.next.borders[side(CellSide::Top)];
        break;
    case Word::CellBorderLeft:
        border_ = &row.next.borders[side(CellSide::Left)];
        break;
    case Word::CellBorderBottom:
        border_ = &row.next.borders[side(CellSide::Bottom)];
        break;
    case Word::CellBorderRight:
        border_ = &row.next.borders[side(CellSide::Right)];
        break;
    case Word::RowBorderTop:
    case Word::RowBorderLeft:
    case Word::RowBorderBottom:
    case Word::RowBorderRight:
    case Word::RowBorderInside:
    case Word::RowBorderBetween:
        // The offset from RowBorderTop is the RowSide index, so \trbrdrv (Inside) gives 4.
        border_ = &row.borders[static_cast<size_t>(entry->word) - static_cast<size_t>(Word::RowBorderTop)];
        break;
    case Word::OtherBorder:
        border_ = nullptr;
        break;
    case Word::BorderStyle:
        // A style alone makes the border visible at the default width, and it keeps any width an
        // earlier \brdrw set.
        if (border_ && border_->width == 0)
            border_->width = kDefaultBorder;
        break;
    case Word::BorderNone:
        if (border_)
            *border_ = CellBorder{};
        break;
    case Word::BorderWidth:
        if (border_)
            border_->width = std::clamp(token.param, 1, kLargestBorder);
        break;
    case Word::BorderColour:
        if (border_)
            border_->colour = colours_.colour(token.param);
        break;
    case Word::CellPattern:
        row.next.pattern = token.param;
        break;
    case Word::CellBackground:
        row.next.background = token.param;
        break;
    case Word::CellShading:
        row.next.shading = std::clamp(token.param, 0, kWholeShading);
        break;
    }
    return true;
}

// Only records the paragraph here; the cell is worked out later in rowEnded().
void RtfRows::paragraphEnded(int paragraph, int depth, bool endsCell)
{
    // A paragraph outside tables leaves any row still open unended.
    if (depth == 0) {
        records_.clear();
        return;
    }
    // A paragraph at or below the last recorded index is ignored, so one paragraph never gets two
    // records.
    if (!records_.empty() && records_.back().paragraph >= paragraph)
        return;
    records_.push_back(Record{paragraph, depth, endsCell});
}

// The pattern colour (black unless given) over the background (white unless given), by the
// shading's share; the background alone where no shading is given.
std::optional<QRgb> RtfRows::shadingOf(const CellDefinition& cell) const
{
    const std::optional<QRgb> background = colours_.colour(cell.background);
    // Without shading the cell takes its background colour, or no fill at all when it has no
    // background index.
    if (cell.shading <= 0)
        return cell.background >= 0 ? background : std::nullopt;
    const QRgb pattern = colours_.colour(cell.pattern).value_or(qRgb(0, 0, 0));
    return mix(pattern, background.value_or(qRgb(255, 255, 255)), cell.shading);
}

// A cell's own border wins; else the row's outer border on the row's outer sides and its
// inside border between cells and rows.
// A cell starts where the one before it ends; one without a \cellx of its own is as wide as
// the one before it. Edges stay within twice the widest page, however many cells a row has.
TableCell RtfRows::cellFor(const RowDefinition& row, int index, int cellCount, const TableCell* before) const
{
    // Cells are built in order, each from the one before, so widths and edges carry along the row.
    TableCell cell;
    const auto count = static_cast<int>(row.cells.size());
    // Given \cellx rights 2000 and 4000, a third cell with no \cellx starts at 4000, is 2000 wide,
    // and ends at 6000.
    const int left = before ? std::min(before->right, kLargestTwips) : row.left;
    const int width = before ? before->right - before->left : kDefaultCellWidth;
    const int right = index < count ? row.cells[static_cast<size_t>(index)].right : left + width;
    cell.left = left;
    // Each cell is at least kNarrowestCell wide, and its right edge never goes past one default
    // cell beyond the widest page.
    cell.right = std::clamp(right, left + kNarrowestCell, kLargestTwips + kDefaultCellWidth);
    // The padding is the row gap, but at most a quarter of the width: a gap of 300 in an 800-wide
    // cell gives 200.
    cell.padding = std::min(row.gap, (right - left) / 4);
    const CellDefinition own = index < count ? row.cells[static_cast<size_t>(index)] : CellDefinition{};
    auto either = [](const CellBorder& first, const CellBorder& second) { return first.width > 0 ? first : second; };
    auto rowBorder = [&](RowSide s) { return row.borders[static_cast<size_t>(s)]; };
    cell.borders[side(CellSide::Top)] = either(own.borders[side(CellSide::Top)], rowBorder(RowSide::Top));
    cell.borders[side(CellSide::Bottom)] = either(own.borders[side(CellSide::Bottom)],
                                                  either(rowBorder(RowSide::Bottom), rowBorder(RowSide::Between)));
    cell.borders[side(CellSide::Left)] = either(own.borders[side(CellSide::Left)],
                                                rowBorder(index == 0 ? RowSide::Left : RowSide::Inside));
    cell.borders[side(CellSide::Right)] = either(own.borders[side(CellSide::Right)],
                                                 rowBorder(index + 1 == cellCount ? RowSide::Right : RowSide::Inside));
    cell.shading = shadingOf(own);
    cell.keepRow = row.keep;
    return cell;
}

// Records of nested rows come between this row's records, and they already hold cells measured
// from zero.
bool RtfRows::rowEnded(int depth, TextDocument& document)
{
    // The row's records: the last ones at its depth whose row is still open, with the
    // nested rows among them.
    auto first = records_.end();
    // Walks back over deeper records and over open ones at this depth, and stops at a shallower
    // record or at this depth's last finished row.
    while (first != records_.begin()) {
        const Record& before = *std::prev(first);
        if (before.depth < depth || (before.depth == depth && before.rowDone))
            break;
        --first;
    }
    const auto own = [depth](const Record& r) { return r.depth == depth; };
    const auto last = std::find_if(std::make_reverse_iterator(records_.end()), std::make_reverse_iterator(first), own);
    if (last == std::make_reverse_iterator(first))
        return false;
    // The row's last paragraph always ends a cell, even without a \cell of its own.
    last->endsCell = true;
    const int cellCount = static_cast<int>(std::count_if(first, records_.end(), [&](const Record& r) {
        return own(r) && r.endsCell;
    }));
    // Depth 1 reads the outer definition, and every deeper row reads the nested one.
    const RowDefinition& row = definition(depth > 1);
    ParagraphFormatPool& formats = document.paragraphFormats();
    int index = 0;
    TableCell cell = cellFor(row, 0, cellCount, nullptr);
    for (auto r = first; r != records_.end(); ++r) {
        // Edits a copy of the pooled format, then interns it and sets it back, so other paragraphs
        // that share the old format are left unchanged.
        ParagraphFormat format = formats.at(document.format(r->paragraph));
        if (own(*r)) {
            format.cell = cell;
            format.cell.depth = depth;
            format.cell.endsCell = r->endsCell;
            format.cell.endsRow = &*r == &*last;
            r->rowDone = true;
        } else if (format.cell.depth > 0) {
            format.cell.left += cell.textLeft();
            format.cell.right += cell.textLeft();
        }
        document.setFormat(r->paragraph, formats.intern(format));
        if (own(*r) && r->endsCell)
            cell = cellFor(row, ++index, cellCount, &cell);
    }
    // Outer rows clear every record, and nested records stay until their outer row ends.
    if (depth == 1)
        records_.clear();
    return true;
}

} // namespace platform::richtext
