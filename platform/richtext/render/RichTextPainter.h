#pragma once

#include "platform/richtext/document/CharAttributes.h"

#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <string_view>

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

    void paintLine(QPainter& painter, RichTextEngine& engine, const ScreenFrame& frame,
                   int index, const QPalette& palette, bool withSelection);
    void paintSegment(QPainter& painter, const ScreenFrame& frame, const FormattedLine& line,
                      const TextDocument& document, const std::vector<int>& edges, const Segment& segment,
                      const CharAttributes& attributes, const QPalette& palette);
    const QRawFont& rawFont(const CharAttributes& attributes, double twipsPerPixel);

    QHash<CharAttributes, QRawFont> fonts_;
    double fontsTwipsPerPixel_ = 0.0;
};

} // namespace platform::richtext
