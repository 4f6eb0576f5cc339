/*
 * Draws one laid-out page of twip-placed items onto a QPainter at the resolution of the painter's
 * device. Paint works out the pixels-per-twip scale first and then draws the items in list order,
 * so later items cover earlier ones. paintText and paintRichText both read that stored scale, so
 * they are only right once Paint has set it for the current device. Fills are converted to pixels
 * by hand, plain text by scaling the painter itself, and rich text by passing an offset frame to
 * the shared rich-text painter.
 */
#include "ReportPagePainter.h"

#include "TQRRichText.h"
#include "platform/richtext/document/FontAttributes.h"
#include "platform/richtext/layout/FontResolver.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

namespace platform {

void ReportPagePainter::Paint(QPainter& painter, const PrintedPage& page)
{
    // There are 1440 twips to the inch, so at 600 dpi this is 600 / 1440 ≈ 0.417 pixels per twip,
    // and a 1440-twip fill covers 600 pixels.
    pixelsPerTwip_ = painter.device()->logicalDpiX() / 1440.0;
    for (const PrintedItem& item : page.items) {
        if (const auto* fill = std::get_if<PrintedFill>(&item)) {
            const QRectF area(fill->area.x() * pixelsPerTwip_, fill->area.y() * pixelsPerTwip_,
                              fill->area.width() * pixelsPerTwip_, fill->area.height() * pixelsPerTwip_);
            painter.fillRect(area, fill->colour);
        } else if (const auto* text = std::get_if<PrintedText>(&item)) {
            paintText(painter, *text);
        } else {
            paintRichText(painter, std::get<PrintedRichText>(item));
        }
    }
}

void ReportPagePainter::paintText(QPainter& painter, const PrintedText& text)
{
    const richtext::CharAttributes attributes = richtext::attributesOf(text.font);
    QFont font = richtext::qfontFor(attributes);
    // A half point is 10 twips, and under the painter's scale one font pixel is one twip. So 20
    // half-points (10 pt) gives a 200-pixel font. A zero or negative size is clamped to one
    // half-point, which is 10 pixels.
    font.setPixelSize(std::max(1, attributes.sizeHalfPoints) * 10);   // one pixel per twip
    // Hinting would fit glyphs to the font's own pixel grid, which here is twips rather than the
    // device's pixels.
    font.setHintingPreference(QFont::PreferNoHinting);

    // save and restore keep the scale, font and pen from carrying over to the next item.
    painter.save();
    painter.scale(pixelsPerTwip_, pixelsPerTwip_);
    painter.setFont(font);
    // A font colour that was never set is invalid and is drawn in black.
    painter.setPen(text.font.Color.isValid() ? text.font.Color : QColor(Qt::black));
    const Qt::Alignment horizontal = text.alignment == taRightJustify ? Qt::AlignRight
        : text.alignment == taCenter                                  ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
    // TextDontClip lets text run past its area, and TextSingleLine keeps it on one line. The area
    // stays in twips because the painter is scaled.
    painter.drawText(text.area, horizontal | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text.text);
    painter.restore();
}

void ReportPagePainter::paintRichText(QPainter& painter, const PrintedRichText& part)
{
    richtext::RichTextEngine& engine = part.element->Engine();
    // An empty line range draws nothing.
    if (part.firstLine >= part.endLine)
        return;
    richtext::ScreenFrame frame;
    frame.twipsPerPixel = 1.0 / pixelsPerTwip_;
    // The origin is shifted up by the first line's top, so that line lands at the area's top. For
    // example, area y 2000 and line top 3000 at 0.5 px/twip give origin y -500. The line's 3000
    // then lands at 1000 px, which is 2000 twips.
    frame.origin = QPointF(part.area.x() * pixelsPerTwip_,
                           (part.area.y() - engine.line(part.firstLine).top) * pixelsPerTwip_);
    richText_.paintLineRange(painter, engine, frame, part.firstLine, part.endLine, richtext::RichTextPainter::paperPalette());
}

} // namespace platform
