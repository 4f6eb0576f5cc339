#pragma once

#include <QSize>

namespace platform {

// Lengths of a report, its bands and their elements are given in the report's units.
enum TQRUnit { MM, Inches };
// Twips (1440 to the inch) of a length in the given units, to the nearest twip.
int ToTwips(double length, TQRUnit units);

enum TQRPaperSize { Letter };
// The paper's size in twips, portrait.
QSize PaperTwips(TQRPaperSize paper);

// Where a band prints: at the top of every page, or once for each record.
enum TQRBandType { rbPageHeader, rbDetail };

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Report options, as flags.
enum TQuickRepOption {
    FirstPageHeader = 1,   // the page header prints on the first page too
    LastPageFooter = 2,    // a page footer prints on the last page too
};

} // namespace platform
