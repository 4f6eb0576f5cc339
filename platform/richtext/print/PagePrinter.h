#pragma once

#include "platform/richtext/print/HeaderFooter.h"
#include "platform/richtext/render/RichTextPainter.h"

#include <QString>
#include <optional>

namespace platform {
class TPrinter;
}

namespace platform::richtext {

class RichTextEngine;

// Puts pages of an engine's current layout on paper: each page drawn by the painter that
// draws the screen, at the printer's resolution, placed within the page's margins from the
// paper's corner, with the document's own header and footer. One page is drawn at a time,
// so a job costs no memory per page.
class PagePrinter {
public:
    explicit PagePrinter(RichTextEngine& engine) : engine_(engine) {}

    // Pages `from` to `to` (from 1; a From below 1 counts as 1, a To beyond the text ends at
    // its last page), each `copies` times in a row (at least once), as one job named `title`.
    // When that leaves no page, no job is started.
    void print(TPrinter& printer, int from, int to, int copies, const QString& title);

private:
    int firstLineOfPage(int page);   // 0-based page
    int unitStart(int line);
    void drawPage(QPainter& canvas, int firstLine, int endLine, int pageNumber);

    RichTextEngine& engine_;
    RichTextPainter painter_;
    std::optional<HeaderFooter> header_;
    std::optional<HeaderFooter> footer_;
};

} // namespace platform::richtext
