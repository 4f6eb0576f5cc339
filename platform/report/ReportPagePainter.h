#pragma once

#include "PrintedPage.h"
#include "platform/richtext/render/RichTextPainter.h"

class QPainter;

namespace platform {

// Draws a page of a run at the resolution of the painter's device; rich text through the
// painter the view draws with.
class ReportPagePainter {
public:
    void Paint(QPainter& painter, const PrintedPage& page);

private:
    void paintText(QPainter& painter, const PrintedText& text);
    void paintRichText(QPainter& painter, const PrintedRichText& part);

    double pixelsPerTwip_ = 1.0;
    richtext::RichTextPainter richText_;
};

} // namespace platform
