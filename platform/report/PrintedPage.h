#pragma once

#include "ReportTypes.h"
#include "platform/core/TFont.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <variant>
#include <vector>

namespace platform {

class TQRRichText;

// What one page of a run holds, placed in twips from the paper's top left corner, in the order
// it is drawn.
struct PrintedFill {
    QRect area;
    QColor colour;
};

struct PrintedText {
    QRect area;   // the text starts at its top, on its left or right edge by the alignment
    QString text;
    TFont font;
    TAlignment alignment = taLeftJustify;
};

// Formatted lines [firstLine, endLine) of an element's text, the first at the area's top.
struct PrintedRichText {
    TQRRichText* element = nullptr;
    QRect area;
    int firstLine = 0;
    int endLine = 0;
};

using PrintedItem = std::variant<PrintedFill, PrintedText, PrintedRichText>;

struct PrintedPage {
    std::vector<PrintedItem> items;
};

} // namespace platform
