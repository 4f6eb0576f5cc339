/*
 * Turns registry texts and integers into stored bytes and back. Texts must be well-formed UTF-16:
 * "ab" encodes to the bytes 61 62 00, while a lone surrogate gives nothing. Integers are four
 * little-endian bytes: -2 encodes to FE FF FF FF.
 */
#include "RegistryData.h"

#include <QtEndian>

namespace platform {

std::optional<QByteArray> strictUtf8(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A valid pair is skipped whole, so only an unpaired half reaches the surrogate test
        // below.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return std::nullopt;
    }
    return text.toUtf8();
}

std::optional<QByteArray> encodeRegistryText(const QString& text)
{
    std::optional<QByteArray> data = strictUtf8(text);
    if (data)
        data->append('\0');
    return data;
}

QString decodeRegistryText(const QByteArray& data)
{
    const qsizetype end = data.indexOf('\0');
    // With no zero byte the whole array is taken as text.
    return QString::fromUtf8(end < 0 ? data : data.left(end));
}

QByteArray encodeRegistryInteger(int32_t value)
{
    QByteArray data(4, Qt::Uninitialized);
    qToLittleEndian<uint32_t>(static_cast<uint32_t>(value), data.data());
    return data;
}

int32_t decodeRegistryInteger(const QByteArray& data)
{
    return static_cast<int32_t>(qFromLittleEndian<uint32_t>(data.constData()));
}

} // namespace platform
