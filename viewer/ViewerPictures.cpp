/*
 * Draws the viewer's icons in code with QPainter instead of loading image files. Each picture is
 * painted once per size through draw, which clears a square pixmap to transparent and scales a 20
 * x 20 drawing grid onto it. The painters then work only in grid units. The public functions wrap
 * the pixmaps in QIcon, adding extra sizes or a disabled face where needed.
 */
#include "ViewerPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace viewer_pictures {
namespace {

// Toolbar pictures are 20 pixels, the same as the grid, so they are drawn at scale 1.
constexpr int kToolPicture = 20;

// Draws on a 20 x 20 grid scaled to the pixmap, on a transparent background.
QPixmap draw(int size, const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a 16 pixel icon the factor is 0.8, so grid point (10, 10) lands at pixel (8, 8).
    painter.scale(size / 20.0, size / 20.0);
    paint(painter);
    return pixmap;
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The head's tip sits 1.5 past the end, and its base sits 3 back with a half-width of 3. For
    // the door arrow from (15, 10) to (3, 10), dir is (-1, 0) and normal is (0, -1). That gives a
    // tip at (1.5, 10) and base corners at (6, 7) and (6, 13).
    const QPointF dir = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF normal(-dir.y(), dir.x());
    QPainterPath head;
    head.moveTo(to + dir * 1.5);
    head.lineTo(to - dir * 3.0 + normal * 3.0);
    head.lineTo(to - dir * 3.0 - normal * 3.0);
    head.closeSubpath();
    p.fillPath(head, colour);
}

void paintTools(QPainter& p)
{
    // screwdriver: handle and shaft
    p.save();
    // Rotating about the centre lays the screwdriver on one diagonal. save and restore keep this
    // transform and brush out of the spanner drawing.
    p.translate(10, 10);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawRoundedRect(QRectF(-2.5, 2.0, 5.0, 7.5), 1.5, 1.5);
    p.setBrush(QColor(150, 150, 160));
    p.drawRect(QRectF(-0.8, -9.0, 1.6, 11.0));
    p.restore();
    // spanner: shaft and open jaw
    p.save();
    p.translate(10, 10);
    // The opposite rotation crosses the spanner over the screwdriver at the grid centre.
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(-1.4, -5.0, 2.8, 13.0), 1.0, 1.0);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(0, -6.5), 3.6, 3.6);
    QPainterPath gap;
    gap.addRect(QRectF(-1.3, -11.0, 2.6, 5.0));
    // Cutting the narrow rectangle out of the circle opens the jaw at the shaft's far end.
    p.drawPath(jaw.subtracted(gap));
    p.restore();
}

void paintBook(QPainter& p)
{
    p.setPen(QPen(QColor(0, 70, 0), 1.0));
    p.setBrush(QColor(40, 160, 60));
    p.drawRect(QRectF(7.5, 4.5, 10.0, 13.0));
    p.setBrush(QColor(240, 240, 225));
    p.drawRect(QRectF(8.5, 15.0, 9.0, 2.0));
    arrow(p, QPointF(1.5, 6.0), QPointF(11.0, 10.5), QColor(20, 60, 200));
}

void paintPrinter(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 2.5, 9.0, 6.0));
    p.setBrush(QColor(170, 170, 175));
    p.drawRoundedRect(QRectF(2.5, 8.5, 15.0, 6.5), 1.0, 1.0);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 13.0, 9.0, 5.0));
    // A single green point marks the printer body.
    p.setPen(QColor(30, 180, 30));
    p.drawPoint(QPointF(15.5, 10.5));
}

void paintDoor(QPainter& p)
{
    p.setPen(QPen(QColor(80, 50, 20), 1.0));
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(QRectF(9.5, 2.5, 8.0, 15.5));
    p.setBrush(QColor(60, 35, 10));
    p.drawEllipse(QPointF(11.5, 10.5), 0.8, 0.8);
    arrow(p, QPointF(15.0, 10.0), QPointF(3.0, 10.0), QColor(200, 30, 30));
}

void paintInformation(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 110), 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 17.0, 17.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 200));
    p.drawEllipse(QPointF(10.0, 5.8), 1.5, 1.5);
    // The dot and the stem form the "i".
    p.drawRect(QRectF(8.7, 8.5, 2.6, 7.5));
}

void paintTick(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(3.5, 10.5);
    tick.lineTo(8.0, 15.0);
    tick.lineTo(16.5, 4.5);
    p.drawPath(tick);
}

QIcon toolIcon(const std::function<void(QPainter&)>& paint)
{
    return QIcon(draw(kToolPicture, paint));
}

} // namespace

QIcon windowIcon()
{
    QIcon icon;
    // QIcon picks the stored pixmap nearest the size asked for, so both sizes are drawn.
    icon.addPixmap(draw(16, paintTools));
    icon.addPixmap(draw(32, paintTools));
    return icon;
}

QIcon openDocument() { return toolIcon(paintBook); }
QIcon printDocument() { return toolIcon(paintPrinter); }
QIcon exitViewer() { return toolIcon(paintDoor); }

QIcon helpBoxIcon()
{
    return QIcon(draw(32, paintInformation));
}

QIcon okMark()
{
    QIcon icon(draw(kToolPicture, [](QPainter& p) { paintTick(p, QColor(0, 150, 0)); }));
    // The grey tick is used when the icon is shown in disabled mode. The green one is the normal
    // face.
    icon.addPixmap(draw(kToolPicture, [](QPainter& p) { paintTick(p, QColor(150, 150, 150)); }), QIcon::Disabled);
    return icon;
}

} // namespace viewer_pictures
