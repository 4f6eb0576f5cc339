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
    const int lineCount = engine_.lineCount();
    header_.emplace(engine_.document(), AsideKind::Header, AsideKind::HeaderFirst, engine_.pageSettings());
    footer_.emplace(engine_.document(), AsideKind::Footer, AsideKind::FooterFirst, engine_.pageSettings());

    printer.Title = title;
    printer.BeginDoc();
    try {
        int line = firstLineOfPage(first - 1);
        bool firstSheet = true;
        for (int page = first; page <= last; ++page) {
            int end = line;
            while (end < lineCount && engine_.line(end).page == page - 1)
                ++end;
            for (int copy = 0; copy < std::max(1, copies); ++copy) {
                if (!firstSheet)
                    printer.NewPage();
                firstSheet = false;
                drawPage(printer.Canvas(), line, end, page);
            }
            line = end;
        }
        printer.EndDoc();
    } catch (...) {
        printer.Abort();
        throw;
    }
}

int PagePrinter::firstLineOfPage(int page)
{
    int low = 0;
    int high = engine_.lineCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (engine_.line(middle).page < page)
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
    if (firstLine >= endLine)
        return;
    const PageSettings& page = engine_.pageSettings();
    const int pageTop = engine_.line(firstLine).top;
    const ScreenFrame frame{twipsPerPixel, QPointF(page.marginLeft / twipsPerPixel,
                                                   (page.marginTop - pageTop) / twipsPerPixel)};
    painter_.paintLineRange(canvas, engine_, frame, firstLine, endLine, RichTextPainter::paperPalette());
}

} // namespace platform::richtext
