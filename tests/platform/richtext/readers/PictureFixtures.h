#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <string>

namespace readers_test {

// An image of one colour, encoded in `format` ("PNG", "JPEG").
inline QByteArray encodedImage(const char* format, int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The same, as the hexadecimal digits a \pict group carries.
inline std::string imageHex(const char* format, int width, int height, QColor colour = Qt::red)
{
    return encodedImage(format, width, height, colour).toHex().toStdString();
}

} // namespace readers_test
