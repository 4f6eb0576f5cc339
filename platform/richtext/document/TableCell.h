#pragma once

#include <QRgb>
#include <array>
#include <cstdint>
#include <optional>

namespace platform::richtext {

// A line along one side of a table cell; none while its width is 0.
struct CellBorder {
    int width = 0;                // twips
    std::optional<QRgb> colour;   // none: the automatic colour

    bool operator==(const CellBorder&) const = default;
};

enum class CellSide : uint8_t { Top, Left, Bottom, Right };

// The table cell a paragraph lies in. Cells are paragraphs of the text in reading order:
// row by row, cell by cell, a nested table's cells within their outer cell. A cell holds
// the paragraphs up to the one that ends it; the last cell of a row ends the row.
struct TableCell {
    int depth = 0;     // 0 outside any table, 1 in an outer table, 2 in a table nested in it, ...
    int left = 0;      // the cell's edges, twips from the text's left edge
    int right = 0;
    int padding = 0;   // kept free inside the left and right edges
    std::array<CellBorder, 4> borders;   // by CellSide
    std::optional<QRgb> shading;
    bool keepRow = false;    // the row is not broken across pages
    bool endsCell = false;
    bool endsRow = false;

    int textLeft() const { return left + padding; }
    int textWidth() const { return right - left - 2 * padding; }
    const CellBorder& border(CellSide side) const { return borders[static_cast<size_t>(side)]; }

    bool operator==(const TableCell&) const = default;
};

} // namespace platform::richtext
