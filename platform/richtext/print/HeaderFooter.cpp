#include "platform/richtext/print/HeaderFooter.h"

#include "platform/richtext/render/RichTextPainter.h"

#include <QPainter>
#include <QPalette>
#include <string>

namespace platform::richtext {

HeaderFooter::HeaderFooter(const TextDocument& document, AsideKind kind, const PageSettings& page)
    : atTop_(kind == AsideKind::Header || kind == AsideKind::HeaderFirst || kind == AsideKind::HeaderLeft
             || kind == AsideKind::HeaderRight)
{
    for (int a = 0; a < document.asideCount() && !text_; ++a)
        if (document.asideKind(a) == kind)
            text_ = &document.aside(a);
    layout_.setPageSettings(page);
    layout_.setWrapWidth(page.textWidth());
}

void HeaderFooter::draw(QPainter& canvas, RichTextPainter& painter, double twipsPerPixel, int pageNumber)
{
    if (!text_)
        return;
    fill(pageNumber);
    const int lines = layout_.lineCount();
    const PageSettings& page = layout_.pageSettings();
    const int top = atTop_ ? page.headerMargin : page.height - page.footerMargin - layout_.textHeight();
    const ScreenFrame frame{twipsPerPixel, QPointF(page.marginLeft / twipsPerPixel,
                                                   (top - layout_.line(0).top) / twipsPerPixel)};
    painter.paintLineRange(canvas, layout_, frame, 0, lines, RichTextPainter::paperPalette());
}

// The kept text again, its page number marks replaced by the page's number.
void HeaderFooter::fill(int pageNumber)
{
    const std::string number = std::to_string(pageNumber);
    TextDocument& target = layout_.document();
    target.clear(0);
    for (int p = 0; p < text_->paragraphCount(); ++p) {
        if (p > 0)
            target.endParagraph();
        const std::string_view text = text_->text(p);
        const std::span<const Run> runs = text_->runs(p);
        for (size_t r = 0; r < runs.size(); ++r) {
            const int attr = target.attributes().intern(text_->attributes().at(runs[r].attr));
            const size_t end = r + 1 < runs.size() ? static_cast<size_t>(runs[r + 1].start) : text.size();
            std::string_view piece = text.substr(static_cast<size_t>(runs[r].start), end - static_cast<size_t>(runs[r].start));
            size_t mark;
            while ((mark = piece.find(kPageNumberMark)) != std::string_view::npos) {
                target.append(piece.substr(0, mark), attr);
                target.append(number, attr);
                piece.remove_prefix(mark + 1);
            }
            target.append(piece, attr);
        }
    }
    layout_.documentChanged();
}

} // namespace platform::richtext
