#include "RegistryData.h"

#include <QtEndian>

namespace platform {

QByteArray encodeRegistryText(const QString& text)
{
    QByteArray data = text.toUtf8();
    data.append('\0');
    return data;
}

QString decodeRegistryText(const QByteArray& data)
{
    const qsizetype end = data.indexOf('\0');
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
