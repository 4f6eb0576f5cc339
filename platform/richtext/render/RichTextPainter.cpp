#include "platform/richtext/render/RichTextPainter.h"

#include "platform/richtext/layout/FontResolver.h"
#include "platform/richtext/RichTextEngine.h"
#include "platform/text/Utf8.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform::richtext {

namespace {

// The selected paragraph end shows as a narrow block after the line's last character.
constexpr int kParagraphEndMarkTwips = 90;
constexpr double kCaretWidthPixels = 1.0;

QColor textColour(const CharAttributes& attributes, bool selected, const QPalette& palette)
{
    if (selected)
        return palette.color(QPalette::HighlightedText);
    if (attributes.autoColour)
        return palette.color(QPalette::Text);
    return QColor(qRed(attributes.colour), qGreen(attributes.colour), qBlue(attributes.colour));
}

// Tabs and other control characters take their layout width but show as blank.
bool blank(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// A font of the attributes at the device's size, for text that Qt itself lays out and draws.
QFont deviceFont(const CharAttributes& attributes, double twipsPerPixel, const QPainter& painter)
{
    QFont font = qfontFor(attributes);
    const double pixels = std::max(1, attributes.sizeHalfPoints) * 10.0 / twipsPerPixel;
    font.setPointSizeF(pixels * 72.0 / painter.device()->logicalDpiY());
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QRectF lineBand(const ScreenFrame& frame, const FormattedLine& line, double leftTwips, double rightTwips)
{
    const double top = std::round(frame.y(line.top));
    const double bottom = std::round(frame.y(line.top + line.height));
    return QRectF(QPointF(frame.x(leftTwips), top), QPointF(frame.x(rightTwips), bottom));
}

} // namespace

void RichTextPainter::paintLines(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                 const QRect& area, const QPalette& palette)
{
    const int count = engine.lineCount();
    if (count == 0)
        return;
    const double firstTwips = (area.top() - frame.origin.y()) * frame.twipsPerPixel;
    const double endTwips = (area.bottom() + 1 - frame.origin.y()) * frame.twipsPerPixel;
    for (int i = engine.lineAtY(std::max<int64_t>(0, static_cast<int64_t>(firstTwips))); i < count; ++i) {
        if (engine.line(i).top >= endTwips)
            break;
        paintLine(painter, engine, frame, i, palette, true);
    }
}

void RichTextPainter::paintLineRange(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                     int first, int end, const QPalette& palette)
{
    for (int i = first; i < end; ++i)
        paintLine(painter, engine, frame, i, palette, false);
}

void RichTextPainter::paintLine(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                int index, const QPalette& palette, bool withSelection)
{
    const FormattedLine line = engine.line(index);
    const std::vector<int> edges = engine.characterEdges(index);
    const TextDocument& document = engine.document();
    const int end = line.start + line.length;

    // The selection as offsets within this paragraph, cut to the line.
    int selectedFrom = end;
    int selectedTo = end;
    bool paragraphEndSelected = false;
    if (withSelection && engine.hasSelection()) {
        const int lineStart = engine.positionOf(line.paragraph, line.start);
        const int lineEnd = lineStart + line.length;
        selectedFrom = line.start + std::clamp(engine.selectionStart() - lineStart, 0, line.length);
        selectedTo = line.start + std::clamp(engine.selectionEnd() - lineStart, 0, line.length);
        paragraphEndSelected = end == document.length(line.paragraph)
            && engine.selectionStart() <= lineEnd && lineEnd < engine.selectionEnd();
    }
    const auto edgeAt = [&](int offset) { return edges[static_cast<size_t>(offset - line.start)]; };
    if (selectedFrom < selectedTo)
        painter.fillRect(lineBand(frame, line, edgeAt(selectedFrom), edgeAt(selectedTo)), palette.color(QPalette::Highlight));
    if (paragraphEndSelected)
        painter.fillRect(lineBand(frame, line, edgeAt(end), edgeAt(end) + kParagraphEndMarkTwips), palette.color(QPalette::Highlight));

    // Split the line where the attributes or the selection change.
    const std::span<const Run> runs = document.runs(line.paragraph);
    auto run = std::upper_bound(runs.begin(), runs.end(), line.start,
                                [](int offset, const Run& r) { return offset < r.start; }) - 1;
    for (int from = line.start; from < end;) {
        const int runEnd = run + 1 != runs.end() ? (run + 1)->start : end;
        int to = std::min(runEnd, end);
        if (from < selectedFrom)
            to = std::min(to, selectedFrom);
        else if (from < selectedTo)
            to = std::min(to, selectedTo);
        const Segment segment{from, to, from >= selectedFrom && from < selectedTo};
        paintSegment(painter, frame, line, document, edges, segment, document.attributes().at(run->attr), palette);
        from = to;
        if (from == runEnd)
            ++run;
    }
}

void RichTextPainter::paintSegment(QPainter& painter, const ScreenFrame& frame, const FormattedLine& line,
                                   const TextDocument& document, const std::vector<int>& edges,
                                   const Segment& segment, const CharAttributes& attributes,
                                   const QPalette& palette)
{
    const QRawFont& font = rawFont(attributes, frame.twipsPerPixel);
    const double baseline = frame.y(line.top + line.ascent);
    const QColor colour = textColour(attributes, segment.selected, palette);
    painter.setPen(colour);

    // A character of one code point of the BMP that the face has is a glyph of the run; any
    // other goes to Qt whole, which shapes it and takes a fallback face where this one lacks
    // a glyph.
    const std::string_view text = document.text(line.paragraph);
    QString ucs4;   // the characters of the run, one code point each
    QList<QPointF> positions;
    std::optional<QFont> fallback;
    for (int offset = segment.from; offset < segment.to; ++offset) {
        const size_t from = document.byteOffset(line.paragraph, offset);
        const size_t to = document.byteOffset(line.paragraph, offset + 1);
        size_t length = 0;
        const char32_t c = decodeUtf8(text.substr(from), length);
        if (blank(c))
            continue;
        const QPointF at(frame.x(edges[static_cast<size_t>(offset - line.start)]), baseline);
        if (length == to - from && c < 0x10000 && font.supportsCharacter(c)) {
            ucs4.append(QChar(static_cast<char16_t>(c)));
            positions.append(at);
            continue;
        }
        if (!fallback)
            fallback = deviceFont(attributes, frame.twipsPerPixel, painter);
        painter.setFont(*fallback);
        painter.drawText(at, qstringFromUtf8(text.substr(from, to - from)));
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(font.glyphIndexesForString(ucs4));
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(), run);

    // Qt would draw a glyph run's decorations from the run's origin, not from its glyphs, so
    // the lines are drawn here across the segment's own edges.
    if (!attributes.underline && !attributes.strikeOut)
        return;
    const double left = frame.x(edges[static_cast<size_t>(segment.from - line.start)]);
    const double right = frame.x(edges[static_cast<size_t>(segment.to - line.start)]);
    const double thickness = std::max(1.0, font.lineThickness());
    if (attributes.underline)
        painter.fillRect(QRectF(left, baseline + font.underlinePosition(), right - left, thickness), colour);
    if (attributes.strikeOut)
        painter.fillRect(QRectF(left, baseline - font.xHeight() / 2, right - left, thickness), colour);
}

void RichTextPainter::paintCaret(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                 const QPalette& palette)
{
    painter.fillRect(caretRect(engine, frame), palette.color(QPalette::Text));
}

QRectF RichTextPainter::caretRect(RichTextEngine& engine, const ScreenFrame& frame)
{
    QRectF caret = lineBand(frame, engine.line(engine.caretLine()), 0, 0);
    caret.setLeft(std::round(frame.x(engine.caretX())));
    caret.setWidth(kCaretWidthPixels);
    return caret;
}

QPalette RichTextPainter::paperPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}

const QRawFont& RichTextPainter::rawFont(const CharAttributes& attributes, double twipsPerPixel)
{
    if (twipsPerPixel != fontsTwipsPerPixel_) {
        fonts_.clear();
        fontsTwipsPerPixel_ = twipsPerPixel;
    }
    auto found = fonts_.find(attributes);
    if (found == fonts_.end()) {
        QRawFont font = QRawFont::fromFont(qfontFor(attributes));
        // Half points to twips is times ten; the size is exact, not rounded to a pixel.
        font.setPixelSize(std::max(1, attributes.sizeHalfPoints) * 10.0 / twipsPerPixel);
        found = fonts_.insert(attributes, font);
    }
    return *found;
}

} // namespace platform::richtext
