/*
 * Runs a report to the printer. The constructor seeds the PAGENUMBER, COLUMNNUMBER and REPORTTITLE
 * values. Print asks BeforePrint, lays out every page through ReportPaginator and limits them to
 * the configured range. It then paints each page Copies times in a row onto the printer's canvas,
 * aborting the job if painting throws.
 */
#include "TQuickRep.h"

#include "ReportPagePainter.h"
#include "ReportPaginator.h"

#include "platform/classes/StandardClasses.h"
#include "platform/dates/DateText.h"
#include "platform/printing/TPrinter.h"

#include <QDateTime>

namespace platform {

TQuickRep::TQuickRep(QWidget* owner) : QWidget(owner)
{
    // These are seeded so the names exist before the first run, which only overwrites their
    // values.
    Functions.Add(QStringLiteral("PAGENUMBER"), QStringLiteral("0"));
    Functions.Add(QStringLiteral("COLUMNNUMBER"), QStringLiteral("0"));
    Functions.Add(QStringLiteral("REPORTTITLE"), QStringLiteral("''"));
}

const ComponentClass& TQuickRep::ClassType()
{
    // The class chain runs TCustomPanel, TQRBasePanel, TCustomQuickRep, TQuickRep; only TQuickRep
    // has a constructor.
    static const ComponentClass basePanel{"TQRBasePanel", &TCustomPanelClass(), {}, {}};
    static const ComponentClass customQuickRep{"TCustomQuickRep", &basePanel, {}, {}};
    static const ComponentClass quickRep{"TQuickRep", &customQuickRep, ConstructorOf<TQuickRep>(), {}};
    return quickRep;
}

void TQuickRep::Print()
{
    bool printReport = true;
    if (BeforePrint)
        BeforePrint(this, printReport);
    if (!printReport)
        return;

    ReportRunState run;
    run.reportTitle = ReportTitle;
    run.printedAt = DateTimeToStr(QDateTime::currentDateTime());
    const std::vector<PrintedPage> pages = ReportPaginator(*this, std::move(run)).Paginate();
    // A FirstPage of 0 or less starts at page 1.
    const int first = std::max(1, PrinterSettings.FirstPage);
    // LastPage is capped at the page count. With 5 pages, FirstPage 2 and LastPage 9, pages 2 to 5
    // print.
    const int last = PrinterSettings.LastPage > 0 ? std::min(PrinterSettings.LastPage, static_cast<int>(pages.size()))
                                                  : static_cast<int>(pages.size());
    if (first > last)
        return;

    TPrinter& printer = TPrinter::instance();
    printer.Title = ReportTitle;
    printer.BeginDoc();
    try {
        ReportPagePainter painter;
        bool firstSheet = true;
        for (int page = first; page <= last; ++page) {
            // Each page goes out Copies times before the next page; a Copies of 0 or less counts
            // as one.
            for (int copy = 0; copy < std::max(1, PrinterSettings.Copies); ++copy) {
                // NewPage runs only between sheets, so the first sheet uses the page BeginDoc
                // opened.
                if (!firstSheet)
                    printer.NewPage();
                firstSheet = false;
                painter.Paint(printer.Canvas(), pages[static_cast<size_t>(page - 1)]);
            }
        }
        printer.EndDoc();
    } catch (...) {
        // The job is aborted and the exception passed on, so the printer never stays in an open
        // document.
        printer.Abort();
        throw;
    }
}

} // namespace platform
