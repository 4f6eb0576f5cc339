#pragma once

#include "platform/richtext/document/CharAttributes.h"
#include "platform/richtext/document/ParagraphFormat.h"
#include "platform/richtext/document/TableCell.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <string_view>
#include <utility>
#include <vector>

class QColor;
class QPainter;
class QPalette;
class QRect;
class QRectF;

namespace platform::richtext {

class RichTextEngine;
class TextDocument;
struct FormattedLine;

// Where the text lies on the screen: twip (0, 0) of the text lands on pixel `origin`.
struct ScreenFrame {
    double twipsPerPixel = 15.0;
    QPointF origin;

    double x(double twips) const { return origin.x() + twips / twipsPerPixel; }
    double y(double twips) const { return origin.y() + twips / twipsPerPixel; }
};

// Draws formatted lines, each character at the x its layout gives, so the screen breaks and
// places the text exactly as the printed page does. Keeps the fonts it has built.
class RichTextPainter {
public:
    // The lines that cross `area`, with the selection in the palette's highlight colours.
    void paintLines(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                    const QRect& area, const QPalette& palette);
    // Lines [first, end), with no selection, as on paper.
    void paintLineRange(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                        int first, int end, const QPalette& palette);
    // The lines of [first, end) printed on `page`, with no selection, as on paper.
    void paintPage(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                   int first, int end, int page, const QPalette& palette);
    void paintCaret(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                    const QPalette& palette);
    static QRectF caretRect(RichTextEngine& engine, const ScreenFrame& frame);
    // Paper shows no selection and prints automatic colour as black on white.
    static QPalette paperPalette();

private:
    struct Segment {
        int from = 0;   // offsets within the paragraph
        int to = 0;
        bool selected = false;
    };

    // Table cells' shading under the lines, then the lines, then the cells' borders.
    void paintShown(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                    const std::vector<int>& lines, const QPalette& palette, bool withSelection);
    void paintLine(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                   int index, const QPalette& palette, bool withSelection);
    static void paintBorders(QPainter& painter, const ScreenFrame& frame, const TableCell& cell,
                             const QRectF& area, const QPalette& palette);
    void paintSegment(QPainter& painter, const ScreenFrame& frame, const FormattedLine& line,
                      const TextDocument& document, const std::vector<int>& edges, const Segment& segment,
                      const CharAttributes& attributes, const QPalette& palette);
    void paintPicture(QPainter& painter, const ScreenFrame& frame, const FormattedLine& line,
                      const TextDocument& document, const std::vector<int>& edges, const Segment& segment,
                      const CharAttributes& attributes, const QPalette& palette);
    void paintLeader(QPainter& painter, const ScreenFrame& frame, const FormattedLine& line, int fromTwips,
                     int toTwips, TabLeader leader, const QRawFont& font, const QColor& colour);
    const QRawFont& rawFont(const CharAttributes& attributes, double twipsPerPixel, bool smallCapital = false);

    struct GlyphList {
        QString characters;   // one code point of the BMP each
        QList<QPointF> positions;
    };

    QHash<std::pair<CharAttributes, bool>, QRawFont> fonts_;   // by attributes and small capitals
    double fontsTwipsPerPixel_ = 0.0;
};

} // namespace platform::richtext
