#pragma once

#include "RtfTokenizer.h"
#include "platform/richtext/document/TableCell.h"

#include <array>
#include <optional>
#include <vector>

namespace platform::richtext {

class RtfColourTable;
class TextDocument;

// Table rows as RTF brings them: the row and cell properties (\trowd ... \cellx), and the
// paragraphs read in cells until their row ends. Properties may come after a row's cells, so
// the paragraphs get their cells only when the row ends; paragraphs of a row that never ends
// stay plain paragraphs. A nested row's \cellx count from its outer cell's text, so nested
// cells move with their outer cell once it is known.
class RtfRows {
public:
    explicit RtfRows(const RtfColourTable& colours) : colours_(colours) {}

    // The words of row and cell properties; false when the word is none of them. Those in
    // \nesttableprops describe the next nested row, the others the outer table's row.
    bool word(const RtfToken& token, bool nestedProperties);
    // A paragraph of the body ended: in a cell at `depth` (1 for an outer table, 0 outside
    // tables); `endsCell` when it ends its cell.
    void paragraphEnded(int paragraph, int depth, bool endsCell);
    // The row at `depth` ends: its paragraphs take their cells. False when it had none.
    bool rowEnded(int depth, TextDocument& document);

private:
    enum class RowSide { Top, Left, Bottom, Right, Inside, Between };

    struct CellDefinition {
        int right = 0;
        std::array<CellBorder, 4> borders;
        int pattern = -1;      // colour indexes of the shading, -1 for none
        int background = -1;
        int shading = -1;      // hundredths of a percent of the pattern colour, -1 for none
    };

    struct RowDefinition {
        int left = 0;
        int gap = 0;
        bool keep = false;
        std::array<CellBorder, 6> borders;   // by RowSide
        std::vector<CellDefinition> cells;
        CellDefinition next;                 // the cell the next \cellx ends
    };

    struct Record {
        int paragraph = 0;
        int depth = 0;
        bool endsCell = false;
        bool rowDone = false;   // its own row has ended; it waits for the outer row
    };

    TableCell cellFor(const RowDefinition& row, int index, int cellCount, const TableCell* before) const;
    std::optional<QRgb> shadingOf(const CellDefinition& cell) const;
    RowDefinition& definition(bool nested) { return nested ? nested_ : outer_; }

    const RtfColourTable& colours_;
    RowDefinition outer_;
    RowDefinition nested_;
    CellBorder* border_ = nullptr;   // the border that \brdrw, \brdrcf and the styles describe
    std::vector<Record> records_;
};

} // namespace platform::richtext
