#pragma once

#include <QChar>
#include <string>
#include <string_view>

namespace platform {

// Windows-1252, the code page of 8-bit text that is not UTF-8; its five undefined codes stand
// for the control characters of the same number.
QChar ansiToUnicode(unsigned char byte);
std::string ansiToUtf8(std::string_view bytes);

} // namespace platform
