#pragma once

#include "platform/richtext/RichTextEngine.h"

class QPainter;

namespace platform::richtext {

class RichTextPainter;

// A document's own header or footer on the printed page: laid out at the page's text width
// with the number of the page it is printed on, its top (a header) or its bottom (a footer)
// the page's header or footer margin from the paper's edge. A document with a title page has
// its first page's own.
class HeaderFooter {
public:
    // The first header or footer of `kind` (and of `firstPageKind`) that `document` keeps.
    HeaderFooter(const TextDocument& document, AsideKind kind, AsideKind firstPageKind, const PageSettings& page);

    void draw(QPainter& canvas, RichTextPainter& painter, double twipsPerPixel, int pageNumber);

private:
    void fill(const TextDocument& text, int pageNumber);

    const TextDocument* text_ = nullptr;
    const TextDocument* firstPageText_ = nullptr;
    bool atTop_ = true;
    RichTextEngine layout_;
};

} // namespace platform::richtext
