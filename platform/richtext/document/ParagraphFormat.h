#pragma once

#include "platform/richtext/document/Interner.h"
#include "platform/richtext/document/TableCell.h"

#include <QHash>
#include <cstdint>
#include <vector>

namespace platform::richtext {

enum class Alignment : uint8_t { Left, Centre, Right, Justified };

enum class TabAlignment : uint8_t { Left, Centre, Right, Decimal };

enum class TabLeader : uint8_t { None, Dots, Hyphens, Underline };

struct TabStop {
    int position = 0;   // twips from the left edge of the text
    TabAlignment alignment = TabAlignment::Left;
    TabLeader leader = TabLeader::None;

    bool operator==(const TabStop&) const = default;
};

// How the lines of a paragraph are spaced: by their text, at least or exactly a height, or
// a multiple of their text's height.
enum class LineRule : uint8_t { Auto, AtLeast, Exactly, Multiple };

// The formatting of a paragraph; lengths in twips. The first line starts at leftIndent +
// firstIndent, every other line at leftIndent; rightIndent is kept free at the right.
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int firstIndent = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    LineRule lineRule = LineRule::Auto;
    int lineSpacing = 0;   // twips, or 240ths of a line for Multiple
    std::vector<TabStop> tabs;   // ascending positions
    TableCell cell;              // depth 0 outside tables

    bool operator==(const ParagraphFormat&) const = default;
};

size_t qHash(const ParagraphFormat& f, size_t seed = 0);

// Interns paragraph formats; id 0 is the default format, which plain text never leaves.
class ParagraphFormatPool : public Interner<ParagraphFormat> {
public:
    ParagraphFormatPool() { intern(ParagraphFormat{}); }
};

} // namespace platform::richtext
