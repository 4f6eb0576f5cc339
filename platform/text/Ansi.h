#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Texts of the document and the registry are 8-bit, in the Windows-1252 code page.
QString fromAnsi(std::string_view bytes);
QChar ansiToUnicode(unsigned char byte);
std::string ansiToUtf8(std::string_view bytes);
// Characters outside the code page become '?'.
std::string toAnsi(const QString& text);

} // namespace platform
