#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

// A text value's bytes: the UTF-8 characters and one closing zero byte.
QByteArray encodeRegistryText(const QString& text);
// The characters before the first zero byte.
QString decodeRegistryText(const QByteArray& data);

// A REG_DWORD's bytes: 4, little-endian, two's complement.
QByteArray encodeRegistryInteger(int32_t value);
int32_t decodeRegistryInteger(const QByteArray& data);

} // namespace platform
