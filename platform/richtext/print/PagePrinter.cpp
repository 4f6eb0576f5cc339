#include "platform/richtext/print/PagePrinter.h"

#include "platform/printing/TPrinter.h"
#include "platform/richtext/RichTextEngine.h"

#include <QPaintDevice>
#include <QPalette>
#include <algorithm>

namespace platform::richtext {

namespace {

constexpr double kTwipsPerInch = 1440.0;

} // namespace

void PagePrinter::print(TPrinter& printer, int from, int to, int copies, const QString& title)
{
    const int first = std::max(from, 1);
    const int last = std::min(to, engine_.numberOfPages());
    if (first > last)
        return;
    header_.emplace(engine_.document(), AsideKind::Header, AsideKind::HeaderFirst, engine_.pageSettings());
    footer_.emplace(engine_.document(), AsideKind::Footer, AsideKind::FooterFirst, engine_.pageSettings());

    printer.Title = title;
    printer.BeginDoc();
    try {
        int begin = firstLineOfPage(first - 1);
        bool firstSheet = true;
        for (int page = first; page <= last; ++page) {
            const int end = firstLineOfPage(page);
            // A row split by the page break before this page has lines on it too.
            const int from = begin > 0 ? unitStart(begin - 1) : begin;
            for (int copy = 0; copy < std::max(1, copies); ++copy) {
                if (!firstSheet)
                    printer.NewPage();
                firstSheet = false;
                drawPage(printer.Canvas(), from, end, page);
            }
            begin = end;
        }
        printer.EndDoc();
    } catch (...) {
        printer.Abort();
        throw;
    }
}

// The first line of a line's table row, or the line itself outside tables.
int PagePrinter::unitStart(int line)
{
    const FormattedLine shown = engine_.line(line);
    return shown.rowHeight > 0 ? engine_.lineAtY(shown.rowTop) : line;
}

// A row's lines are not in order of their pages, but its first line is on its first page
// and rows and paragraphs are in order.
int PagePrinter::firstLineOfPage(int page)
{
    int low = 0;
    int high = engine_.lineCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (engine_.line(unitStart(middle)).page < page)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void PagePrinter::drawPage(QPainter& canvas, int firstLine, int endLine, int pageNumber)
{
    const double twipsPerPixel = kTwipsPerInch / canvas.device()->logicalDpiY();
    header_->draw(canvas, painter_, twipsPerPixel, pageNumber);
    footer_->draw(canvas, painter_, twipsPerPixel, pageNumber);
    // Where the page's text starts in the text's running y: its first line's top, or the
    // top of the first line that a split row continues with.
    std::optional<int64_t> origin;
    for (int i = firstLine; i < endLine; ++i) {
        const FormattedLine line = engine_.line(i);
        if (line.page == pageNumber - 1)
            origin = std::min(origin.value_or(line.top), line.top);
    }
    if (!origin)
        return;
    const PageSettings& page = engine_.pageSettings();
    const ScreenFrame frame{twipsPerPixel, QPointF(page.marginLeft / twipsPerPixel,
                                                   (page.marginTop - *origin) / twipsPerPixel)};
    // The cells of a split row end at the page's edges.
    canvas.save();
    canvas.setClipRect(QRectF(0, page.marginTop / twipsPerPixel, page.width / twipsPerPixel,
                              page.textHeight() / twipsPerPixel));
    painter_.paintPage(canvas, engine_, frame, firstLine, endLine, pageNumber - 1, RichTextPainter::paperPalette());
    canvas.restore();
}

} // namespace platform::richtext
