#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool isValidUtf8(std::string_view bytes);
// The bytes of the well-formed character at `at`, 0 where it is not well formed.
size_t utf8SequenceLength(std::string_view bytes, size_t at);

// Whether every byte is below 0x80, eight at a time.
bool isAscii(std::string_view bytes);

// Appends one character; surrogates and values past U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t c);

// Text of the document as Qt holds it: a leading U+FEFF is a character here, not a mark to drop.
QString qstringFromUtf8(std::string_view bytes);

// The first character of well-formed UTF-8 and the number of its bytes.
char32_t decodeUtf8(std::string_view bytes, size_t& length);

} // namespace platform
