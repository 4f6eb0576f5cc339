#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The UTF-8 form of a text; nothing when the text is not well-formed UTF-16 (it holds a lone
// surrogate), which UTF-8 cannot carry without loss.
std::optional<QByteArray> strictUtf8(const QString& text);

// A text value's bytes: the UTF-8 characters and one closing zero byte; nothing for a text
// that UTF-8 cannot carry.
std::optional<QByteArray> encodeRegistryText(const QString& text);
// The characters before the first zero byte.
QString decodeRegistryText(const QByteArray& data);

// A REG_DWORD's bytes: 4, little-endian, two's complement.
QByteArray encodeRegistryInteger(int32_t value);
int32_t decodeRegistryInteger(const QByteArray& data);

} // namespace platform
