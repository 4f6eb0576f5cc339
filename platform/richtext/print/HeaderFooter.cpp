/*
 * Prints a document's header or footer on each page. The constructor picks the first aside of the
 * asked kind, and for a title page a separate first-page aside. draw copies the chosen text into
 * the layout's own document, with its page number marks filled in, and lays it out to the page's
 * text width. It then paints it at the header margin from the top, or so that it ends at the
 * footer margin from the bottom.
 */
#include "platform/richtext/print/HeaderFooter.h"

#include "platform/richtext/render/RichTextPainter.h"

#include <QPainter>
#include <QPalette>
#include <string>

namespace platform::richtext {

namespace {

const TextDocument* firstAside(const TextDocument& document, AsideKind kind)
{
    for (int a = 0; a < document.asideCount(); ++a)
        if (document.asideKind(a) == kind)
            return &document.aside(a);
    return nullptr;
}

} // namespace

// Only the header kinds place the text at the top. Without a title page, page 1 uses the same text
// as every other page.
HeaderFooter::HeaderFooter(const TextDocument& document, AsideKind kind, AsideKind firstPageKind,
                           const PageSettings& page)
    : text_(firstAside(document, kind)),
      firstPageText_(document.titlePage() ? firstAside(document, firstPageKind) : text_),
      atTop_(kind == AsideKind::Header || kind == AsideKind::HeaderFirst || kind == AsideKind::HeaderLeft
             || kind == AsideKind::HeaderRight)
{
    layout_.setPageSettings(page);
    layout_.setWrapWidth(page.textWidth());
}

void HeaderFooter::draw(QPainter& canvas, RichTextPainter& painter, double twipsPerPixel, int pageNumber)
{
    // When no aside of the chosen kind exists, nothing is drawn.
    const TextDocument* text = pageNumber == 1 ? firstPageText_ : text_;
    if (!text)
        return;
    fill(*text, pageNumber);
    const int lines = layout_.lineCount();
    const PageSettings& page = layout_.pageSettings();
    // A footer's whole text ends footerMargin above the page's bottom. For example, a page height
    // of 15840, a footer margin of 720 and a text 400 tall give top 14720.
    const int top = atTop_ ? page.headerMargin : page.height - page.footerMargin - layout_.textHeight();
    const ScreenFrame frame{twipsPerPixel, QPointF(page.marginLeft / twipsPerPixel,
                                                   (top - layout_.line(0).top) / twipsPerPixel)};
    painter.paintLineRange(canvas, layout_, frame, 0, lines, RichTextPainter::paperPalette());
}

// The kept text again, its page number marks replaced by the page's number.
void HeaderFooter::fill(const TextDocument& text, int pageNumber)
{
    const std::string number = std::to_string(pageNumber);
    TextDocument& target = layout_.document();
    target.clear(0);
    for (int p = 0; p < text.paragraphCount(); ++p) {
        if (p > 0)
            target.endParagraph();
        const std::string_view chars = text.text(p);
        const std::span<const Run> runs = text.runs(p);
        for (size_t r = 0; r < runs.size(); ++r) {
            // Attributes are interned into the target's table, since the source's attribute ids
            // mean nothing there.
            const int attr = target.attributes().intern(text.attributes().at(runs[r].attr));
            const size_t end = r + 1 < runs.size() ? static_cast<size_t>(runs[r + 1].start) : chars.size();
            std::string_view piece = chars.substr(static_cast<size_t>(runs[r].start), end - static_cast<size_t>(runs[r].start));
            size_t mark;
            // Each mark is skipped as one character, by mark + 1, after the number is appended in
            // its place with the run's attributes.
            while ((mark = piece.find(kPageNumberMark)) != std::string_view::npos) {
                target.append(piece.substr(0, mark), attr);
                target.append(number, attr);
                piece.remove_prefix(mark + 1);
            }
            target.append(piece, attr);
        }
    }
    // Called after the text is rebuilt, so the line count and text height that draw reads come
    // from the new text.
    layout_.documentChanged();
}

} // namespace platform::richtext
