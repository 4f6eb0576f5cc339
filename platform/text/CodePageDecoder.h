#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// Decodes the 8-bit text of Windows code pages (874, 932, 936, 949, 950, 1250-1258, 1361,
// the Mac Roman 10000, the OEM 437 and 850) to UTF-8 through the C library's iconv. Any other
// code page, 1252 among them, is read as Windows-1252. A byte that does not decode becomes
// U+FFFD.
class CodePageDecoder {
public:
    CodePageDecoder() = default;
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;
    ~CodePageDecoder();

    void decode(int codePage, std::string_view bytes, std::string& utf8);

private:
    void* converter(int codePage);   // an iconv_t, or null when iconv does not know the page

    std::unordered_map<int, void*> converters_;
};

} // namespace platform
