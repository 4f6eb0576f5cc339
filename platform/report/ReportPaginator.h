#pragma once

#include "PrintedPage.h"
#include "TQRSysData.h"

#include <QRect>
#include <vector>

namespace platform {

class TQRBand;
class TQRPrintable;
class TQRRichText;
class TQuickRep;

// Lays one run of a report out into pages: the page header at the top of each page, then the
// detail bands once for each record. A detail band's stretching rich-text element carries its
// text on below the header of the next pages; everything else keeps the size it was given.
class ReportPaginator {
public:
    ReportPaginator(TQuickRep& report, ReportRunState run);
    std::vector<PrintedPage> Paginate();

private:
    int twips(double length) const;
    void startPage();
    void printDetail(TQRBand& band);
    void printElements(const TQRBand& band, int bandTop, const TQRPrintable* except);
    void printRichText(TQRRichText& element, QRect area, int firstLine, int endLine);
    // The lines from `first` whose heights fit in `room`; at least one when `atLeastOne`.
    int fittingLines(TQRRichText& element, int first, int room, bool atLeastOne);
    QRect bandArea(int top, int height) const;
    void add(PrintedItem item);

    TQuickRep& report_;
    ReportRunState run_;
    QRect content_;       // the paper within the margins
    int y_ = 0;           // where the next band starts on the current page
    int bodyTop_ = 0;     // below the current page's header
    std::vector<PrintedPage> pages_;
};

} // namespace platform
