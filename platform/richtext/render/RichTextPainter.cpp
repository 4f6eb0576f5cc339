/*
 * Paints a RichTextEngine's formatted lines onto a QPainter, converting twips to pixels through
 * the ScreenFrame. paintLines, paintLineRange and paintPage each pick a set of line indexes and
 * pass it to paintShown. paintShown shades table cells, paints every line and then draws cell
 * borders over them. paintLine fills run backgrounds and the selection, then splits the line into
 * segments. paintSegment draws those as glyph runs, using Qt's own text drawing where the raw font
 * falls short, and paintPicture draws pictures. rawFont keeps one QRawFont per attributes and
 * small-capital flag, cleared whenever the scale changes.
 */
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
// The caret stays one pixel wide at every scale.
constexpr double kCaretWidthPixels = 1.0;

QColor textColour(const CharAttributes& attributes, bool selected, const QPalette& palette)
{
    // Selection wins over any colour of the text. The automatic colour follows the palette, and an
    // explicit colour is made opaque from its red, green and blue.
    if (selected)
        return palette.color(QPalette::HighlightedText);
    if (attributes.autoColour)
        return palette.color(QPalette::Text);
    return QColor(qRed(attributes.colour), qGreen(attributes.colour), qBlue(attributes.colour));
}

// Tabs and other control characters take their layout width but show as blank.
bool blank(char32_t c)
{
    // These are the C0 controls, DEL and the C1 range.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// A font of the attributes at the device's size, for text that Qt itself lays out and draws.
QFont deviceFont(const CharAttributes& attributes, bool smallCapital, double twipsPerPixel, const QPainter& painter)
{
    QFont font = qfontFor(attributes, smallCapital);
    const double pixels = shownSizeTwips(attributes, smallCapital) / twipsPerPixel;
    // The size goes from twips to pixels, then to points at the device's vertical DPI. For
    // example, 240 twips at 15 twips per pixel is 16 pixels, which is 12 points at 96 DPI.
    font.setPointSizeF(pixels * 72.0 / painter.device()->logicalDpiY());
    // paintSegment draws underline and strike-out itself across the segment, so this font must not
    // draw them a second time.
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// The band of a line's text, the paragraph's space before and after left out.
QRectF lineBand(const ScreenFrame& frame, const FormattedLine& line, double leftTwips, double rightTwips)
{
    // Both edges are rounded to whole pixels, so fills start and end on pixel boundaries.
    const double top = std::round(frame.y(line.top + line.above));
    const double bottom = std::round(frame.y(line.top + line.height - line.below));
    return QRectF(QPointF(frame.x(leftTwips), top), QPointF(frame.x(rightTwips), bottom));
}

} // namespace

// Within a table row the cells' lines are not in order of their tops, so the row's band
// decides where the painting stops.
void RichTextPainter::paintLines(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                 const QRect& area, const QPalette& palette)
{
    // The area's pixel rows, as twips from the frame's origin. QRect::bottom is inclusive, hence
    // the + 1.
    const double firstTwips = (area.top() - frame.origin.y()) * frame.twipsPerPixel;
    const double endTwips = (area.bottom() + 1 - frame.origin.y()) * frame.twipsPerPixel;
    std::vector<int> lines;
    // The loop starts at the line at the area's top, clamped to 0 for an area above the document.
    // It runs until the engine has no more lines or the stop test below holds.
    for (int i = engine.lineAtY(std::max<int64_t>(0, static_cast<int64_t>(firstTwips))); engine.hasLine(i); ++i) {
        const FormattedLine line = engine.line(i);
        // A line of a table row is measured by its row's top. So a cell's later line whose own top
        // lies past the area does not end the loop while its row began inside it.
        if ((line.rowHeight > 0 ? line.rowTop : line.top) >= endTwips)
            break;
        // Only lines that overlap the area vertically are painted.
        if (line.top + line.height > firstTwips && line.top < endTwips)
            lines.push_back(i);
    }
    // This is the only entry point that shows the selection.
    paintShown(painter, engine, frame, lines, palette, true);
}

void RichTextPainter::paintLineRange(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                     int first, int end, const QPalette& palette)
{
    std::vector<int> lines;
    for (int i = first; i < end; ++i)
        lines.push_back(i);
    paintShown(painter, engine, frame, lines, palette, false);
}

void RichTextPainter::paintPage(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                int first, int end, int page, const QPalette& palette)
{
    std::vector<int> lines;
    for (int i = first; i < end; ++i)
        if (engine.line(i).page == page)
            lines.push_back(i);
    paintShown(painter, engine, frame, lines, palette, false);
}

void RichTextPainter::paintShown(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                 const std::vector<int>& lines, const QPalette& palette, bool withSelection)
{
    std::vector<CellBox> cells;
    std::optional<int64_t> row;
    for (int i : lines) {
        const FormattedLine line = engine.line(i);
        // Consecutive lines of one row share its rowTop, so the row's cells are fetched once.
        // Lines outside tables have rowHeight 0 and add no cells.
        if (line.rowHeight > 0 && line.rowTop != row) {
            row = line.rowTop;
            const std::vector<CellBox> own = engine.rowCells(i);
            cells.insert(cells.end(), own.begin(), own.end());
        }
    }
    const TextDocument& document = engine.document();
    const auto cellOf = [&](const CellBox& box) -> const TableCell& {
        // A cell's shading and borders come from the paragraph format of the paragraph its box
        // belongs to.
        return document.paragraphFormats().at(document.format(box.paragraph)).cell;
    };
    const auto area = [&](const CellBox& box) {
        return QRectF(QPointF(frame.x(box.left), frame.y(box.top)), QPointF(frame.x(box.right), frame.y(box.top + box.height)));
    };
    // Shading comes first, then the lines over it, then the borders last, so neither text nor
    // backgrounds cover them.
    for (const CellBox& box : cells)
        if (const std::optional<QRgb> shading = cellOf(box).shading)
            painter.fillRect(area(box), QColor(*shading));
    for (int i : lines)
        paintLine(painter, engine, frame, i, palette, withSelection);
    for (const CellBox& box : cells)
        paintBorders(painter, frame, cellOf(box), area(box), palette);
}

// Each border centred on its cell's edge, at least a pixel wide.
void RichTextPainter::paintBorders(QPainter& painter, const ScreenFrame& frame, const TableCell& cell,
                                   const QRectF& area, const QPalette& palette)
{
    for (const CellSide side : {CellSide::Top, CellSide::Left, CellSide::Bottom, CellSide::Right}) {
        const CellBorder& border = cell.border(side);
        if (border.width <= 0)
            continue;
        // Twips become pixels, never fewer than one: 15 twips at 15 twips per pixel is 1 pixel,
        // and 45 twips is 3.
        const double width = std::max(1.0, border.width / frame.twipsPerPixel);
        // A border without a colour takes the palette's text colour.
        const QColor colour = border.colour ? QColor(*border.colour) : palette.color(QPalette::Text);
        QRectF line;
        switch (side) {
        case CellSide::Top:
            // Every strip reaches half its width beyond both ends of its edge, so neighbouring
            // borders overlap at the corners instead of leaving a notch.
            line = QRectF(area.left() - width / 2, area.top() - width / 2, area.width() + width, width);
            break;
        case CellSide::Bottom:
            line = QRectF(area.left() - width / 2, area.bottom() - width / 2, area.width() + width, width);
            break;
        case CellSide::Left:
            line = QRectF(area.left() - width / 2, area.top() - width / 2, width, area.height() + width);
            break;
        case CellSide::Right:
            line = QRectF(area.right() - width / 2, area.top() - width / 2, width, area.height() + width);
            break;
        }
        painter.fillRect(line, colour);
    }
}

void RichTextPainter::paintLine(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                int index, const QPalette& palette, bool withSelection)
{
    const FormattedLine line = engine.line(index);
    const LinePlacement placement = engine.placement(index);
    const std::vector<int>& edges = placement.edges;
    const TextDocument& document = engine.document();
    const int end = line.start + line.length;

    // The selection as offsets within this paragraph, cut to the line.
    int selectedFrom = end;
    int selectedTo = end;
    bool paragraphEndSelected = false;
    if (withSelection && engine.hasSelection()) {
        const int lineStart = engine.positionOf(line.paragraph, line.start);
        const int lineEnd = lineStart + line.length;
        // The selection is in document positions; shifting by the line's own position and clamping
        // to its length gives paragraph offsets. For example, a line at position 100 that starts
        // at offset 20 with 30 characters, under a selection of 110 to 200, gives 30 to 50.
        selectedFrom = line.start + std::clamp(engine.selectionStart() - lineStart, 0, line.length);
        selectedTo = line.start + std::clamp(engine.selectionEnd() - lineStart, 0, line.length);
        // The paragraph's end is marked only on its last line, and only when the selection runs
        // past the position just after the line's text.
        paragraphEndSelected = end == document.length(line.paragraph)
            && engine.selectionStart() <= lineEnd && lineEnd < engine.selectionEnd();
    }
    // edges must hold one x in twips for each offset from line.start up to and including the
    // line's end, since segment ends and the end mark read that last edge.
    const auto edgeAt = [&](int offset) { return edges[static_cast<size_t>(offset - line.start)]; };
    const std::span<const Run> runs = document.runs(line.paragraph);
    // This finds the run that holds line.start: upper_bound finds the first run starting after it,
    // and one step back lands on the run covering it. That needs some run to start at or before
    // line.start.
    const auto firstRun = std::upper_bound(runs.begin(), runs.end(), line.start,
                                           [](int offset, const Run& r) { return offset < r.start; }) - 1;
    for (auto run = firstRun; run != runs.end() && run->start < end; ++run) {
        const CharAttributes& attributes = document.attributes().at(run->attr);
        if (!attributes.background)
            continue;
        const int from = std::max(run->start, line.start);
        // A run ends where the next one begins, cut to the line's end; the last run reaches the
        // line's end.
        const int to = run + 1 != runs.end() ? std::min((run + 1)->start, end) : end;
        const QRgb rgb = attributes.backgroundColour;
        painter.fillRect(lineBand(frame, line, edgeAt(from), edgeAt(to)), QColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    }
    // Backgrounds go first so the selection highlight covers them, and the text is painted over
    // both.
    if (selectedFrom < selectedTo)
        painter.fillRect(lineBand(frame, line, edgeAt(selectedFrom), edgeAt(selectedTo)), palette.color(QPalette::Highlight));
    if (paragraphEndSelected)
        painter.fillRect(lineBand(frame, line, edgeAt(end), edgeAt(end) + kParagraphEndMarkTwips), palette.color(QPalette::Highlight));

    // Split the line where the attributes or the selection change.
    auto run = firstRun;
    for (int from = line.start; from < end;) {
        const int runEnd = run + 1 != runs.end() ? (run + 1)->start : end;
        // A segment ends at the run's end, the line's end or the next selection bound, whichever
        // comes first. For example, a run from 0 to 50, a line from 20 to 50 and a selection from
        // 30 to 40 give segments 20 to 30, 30 to 40 (selected) and 40 to 50.
        int to = std::min(runEnd, end);
        if (from < selectedFrom)
            to = std::min(to, selectedFrom);
        else if (from < selectedTo)
            to = std::min(to, selectedTo);
        const Segment segment{from, to, from >= selectedFrom && from < selectedTo};
        paintSegment(painter, frame, line, document, edges, segment, document.attributes().at(run->attr), palette);
        from = to;
        // The run moves on only once its end is reached, since selection bounds may cut one run
        // several times.
        if (from == runEnd)
            ++run;
    }
    for (const auto& [offset, leader] : placement.leaders) {
        // Each leader takes the attributes at its tab's offset and spans that tab's edges. It is
        // drawn in the highlighted colour when the tab is selected.
        const CharAttributes& attributes = document.attributes().at(document.attrAt(line.paragraph, offset));
        const bool selected = offset >= selectedFrom && offset < selectedTo;
        paintLeader(painter, frame, line, edgeAt(offset), edgeAt(offset + 1), leader,
                    rawFont(attributes, frame.twipsPerPixel), textColour(attributes, selected, palette));
    }
}

// A tab's leader fills the gap it leaves: dots or hyphens at the font's own spacing, or a line.
void RichTextPainter::paintLeader(QPainter& painter, const ScreenFrame& frame, const FormattedLine& line,
                                  int fromTwips, int toTwips, TabLeader leader, const QRawFont& font,
                                  const QColor& colour)
{
    const double baseline = frame.y(line.top + line.ascent);
    const double left = frame.x(fromTwips);
    const double right = frame.x(toTwips);
    if (leader == TabLeader::Underline) {
        // An underline leader is one strip at the font's underline position, at least a pixel
        // thick.
        const double thickness = std::max(1.0, font.lineThickness());
        painter.fillRect(QRectF(left, baseline + font.underlinePosition(), right - left, thickness), colour);
        return;
    }
    const char32_t mark = leader == TabLeader::Dots ? U'.' : U'-';
    const QList<quint32> glyph = font.glyphIndexesForString(QString::fromUcs4(&mark, 1));
    const QList<QPointF> advance = font.advancesForGlyphIndexes(glyph);
    const double step = advance.isEmpty() ? 0.0 : advance.front().x();
    // Nothing is drawn when the font has no glyph for the mark or no advance for it. A step of 0
    // would also never let the loop below end.
    if (glyph.isEmpty() || step <= 0.0)
        return;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    // Marks stand on a grid of their own width, so the leaders of lines above each other align.
    for (double x = std::ceil((left - frame.origin.x()) / step) * step + frame.origin.x(); x + step <= right; x += step) {
        glyphs.append(glyph.front());
        positions.append(QPointF(x, baseline));
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.setPen(colour);
    // The positions are absolute, so the run is drawn at the origin.
    painter.drawGlyphRun(QPointF(), run);
}

void RichTextPainter::paintSegment(QPainter& painter, const ScreenFrame& frame, const FormattedLine& line,
                                   const TextDocument& document, const std::vector<int>& edges,
                                   const Segment& segment, const CharAttributes& attributes,
                                   const QPalette& palette)
{
    if (attributes.picture) {
        // A picture's segment is drawn by paintPicture alone, with no text or decoration.
        paintPicture(painter, frame, line, document, edges, segment, attributes, palette);
        return;
    }
    // Copies, shared with the cache: a later look-up may move what the cache holds.
    const QRawFont font = rawFont(attributes, frame.twipsPerPixel);
    // The smaller face is loaded only for small capitals.
    const QRawFont smallFont = attributes.capitals == Capitals::Small
        ? rawFont(attributes, frame.twipsPerPixel, true) : QRawFont();
    // The baseline is shifted by the attributes' rise, in twips, before converting to pixels.
    const double baseline = frame.y(line.top + line.ascent - riseTwips(attributes));
    const QColor colour = textColour(attributes, segment.selected, palette);
    painter.setPen(colour);

    // A character of one code point of the BMP that the face has is a glyph of the run; any
    // other goes to Qt whole, which shapes it and takes a fallback face where this one lacks
    // a glyph. Capitals show a character in upper case, the small ones a lower-case letter
    // smaller.
    const std::string_view text = document.text(line.paragraph);
    // Index 0 collects the full-size characters and index 1 the small ones, indexed by the bool
    // small.
    GlyphList glyphs[2];
    // Each fallback font is made on first need, at most one per size in a segment.
    std::optional<QFont> fallback[2];
    for (int offset = segment.from; offset < segment.to; ++offset) {
        // offset counts characters while the text is UTF-8, so from and to bound one character's
        // bytes.
        const size_t from = document.byteOffset(line.paragraph, offset);
        const size_t to = document.byteOffset(line.paragraph, offset + 1);
        size_t length = 0;
        // length receives the bytes c took. When it falls short of to - from, the character spans
        // more than c and fails the glyph test below.
        char32_t c = decodeUtf8(text.substr(from), length);
        if (blank(c))
            continue;
        const QPointF at(frame.x(edges[static_cast<size_t>(offset - line.start)]), baseline);
        QString shown;
        bool small = false;
        if (attributes.capitals != Capitals::None) {
            const ShownCharacter capital = shownCharacter(attributes, qstringFromUtf8(text.substr(from, to - from)));
            shown = capital.text;
            small = capital.small;
            const std::u32string code = shown.toStdU32String();
            // A shown text of more than one code point sets length to 0, so Qt draws it rather
            // than the run taking it as one glyph.
            length = code.size() == 1 ? to - from : 0;
            c = code.empty() ? 0 : code.front();
        }
        const QRawFont& face = small ? smallFont : font;
        // Only a BMP code point fits in one QChar, and the glyph run below takes one glyph per
        // QChar.
        if (length == to - from && c < 0x10000 && face.supportsCharacter(c)) {
            glyphs[small].characters.append(QChar(static_cast<char16_t>(c)));
            glyphs[small].positions.append(at);
            continue;
        }
        if (!fallback[small])
            fallback[small] = deviceFont(attributes, small, frame.twipsPerPixel, painter);
        painter.setFont(*fallback[small]);
        // shown is null unless capitals changed the text; in that case the character's own bytes
        // are drawn.
        painter.drawText(at, shown.isNull() ? qstringFromUtf8(text.substr(from, to - from)) : shown);
    }
    for (const bool small : {false, true}) {
        if (glyphs[small].characters.isEmpty())
            continue;
        const QRawFont& face = small ? smallFont : font;
        QGlyphRun run;
        run.setRawFont(face);
        // The glyph indexes come from the collected string in one call, one per QChar, so they
        // match the positions gathered alongside them.
        run.setGlyphIndexes(face.glyphIndexesForString(glyphs[small].characters));
        run.setPositions(glyphs[small].positions);
        painter.drawGlyphRun(QPointF(), run);
    }

    // Qt would draw a glyph run's decorations from the run's origin, not from its glyphs, so
    // the lines are drawn here across the segment's own edges.
    if (!attributes.underline && !attributes.strikeOut)
        return;
    const double left = frame.x(edges[static_cast<size_t>(segment.from - line.start)]);
    const double right = frame.x(edges[static_cast<size_t>(segment.to - line.start)]);
    // Both lines use the full-size font, even for small capitals, and are at least a pixel thick.
    const double thickness = std::max(1.0, font.lineThickness());
    // The underline lies at the font's underline position below the baseline, and the strike-out
    // half the x-height above it.
    if (attributes.underline)
        painter.fillRect(QRectF(left, baseline + font.underlinePosition(), right - left, thickness), colour);
    if (attributes.strikeOut)
        painter.fillRect(QRectF(left, baseline - font.xHeight() / 2, right - left, thickness), colour);
}

// A picture stands on the baseline, scaled into its box; one we cannot draw shows as the
// outline of its box. A selected picture is tinted with the highlight.
void RichTextPainter::paintPicture(QPainter& painter, const ScreenFrame& frame, const FormattedLine& line,
                                   const TextDocument& document, const std::vector<int>& edges,
                                   const Segment& segment, const CharAttributes& attributes,
                                   const QPalette& palette)
{
    const Picture& picture = document.picture(attributes.picture);
    const double left = frame.x(edges[static_cast<size_t>(segment.from - line.start)]);
    const double baseline = frame.y(line.top + line.ascent);
    // The box's bottom stands on the baseline and its size is the picture's twips in pixels; the
    // attributes' rise is not applied here.
    const QRectF box(left, baseline - picture.heightTwips / frame.twipsPerPixel,
                     picture.widthTwips / frame.twipsPerPixel, picture.heightTwips / frame.twipsPerPixel);
    // save and restore keep the pen, brush and render hint set here from reaching later painting.
    painter.save();
    if (picture.image.isNull()) {
        painter.setPen(QPen(textColour(attributes, false, palette), 0));
        painter.setBrush(Qt::NoBrush);
        // A pen width of 0 draws a one-pixel cosmetic line, and shrinking the rectangle by one
        // keeps the outline inside the box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(box, picture.image);
    }
    if (segment.selected) {
        QColor tint = palette.color(QPalette::Highlight);
        // The highlight is half transparent, so the picture shows through.
        tint.setAlphaF(0.5);
        painter.fillRect(box, tint);
    }
    painter.restore();
}

void RichTextPainter::paintCaret(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                                 const QPalette& palette)
{
    painter.fillRect(caretRect(engine, frame), palette.color(QPalette::Text));
}

QRectF RichTextPainter::caretRect(RichTextEngine& engine, const ScreenFrame& frame)
{
    // Only the top and bottom of the caret line's band are kept; the left edge is set to the
    // caret's x rounded to a whole pixel, and the width is set in pixels.
    QRectF caret = lineBand(frame, engine.line(engine.caretLine()), 0, 0);
    caret.setLeft(std::round(frame.x(engine.caretX())));
    caret.setWidth(kCaretWidthPixels);
    return caret;
}

QPalette RichTextPainter::paperPalette()
{
    // Black text on white, whatever the widget's palette; every other role keeps QPalette's
    // default.
    QPalette palette;
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}

const QRawFont& RichTextPainter::rawFont(const CharAttributes& attributes, double twipsPerPixel, bool smallCapital)
{
    // Cached fonts are sized in pixels for one scale, so a new twips-per-pixel empties the cache.
    if (twipsPerPixel != fontsTwipsPerPixel_) {
        fonts_.clear();
        fontsTwipsPerPixel_ = twipsPerPixel;
    }
    // The key is the attributes together with whether the small-capital size is meant, since both
    // change the face or its size.
    const std::pair key(attributes, smallCapital);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        QRawFont font = QRawFont::fromFont(qfontFor(attributes, smallCapital));
        // The size is exact, not rounded to a pixel.
        font.setPixelSize(shownSizeTwips(attributes, smallCapital) / twipsPerPixel);
        found = fonts_.insert(key, font);
    }
    // The reference points into the cache, which the next insertion may move. A caller that needs
    // two fonts at once must copy them.
    return *found;
}

} // namespace platform::richtext
