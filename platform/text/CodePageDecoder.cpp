/*
 * Turns 8-bit text in a named code page into UTF-8, appending to the caller's string. Only listed
 * code pages reach iconv; each opened converter, or null for a page iconv refuses, is cached by
 * page and closed in the destructor. A page that is not listed or has no converter is decoded as
 * Windows-1252.
 */
#include "CodePageDecoder.h"

#include "Ansi.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

constexpr int kMacRoman = 10000;
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The code pages a document may name; any other number is not opened, so a file cannot make
// the decoder load converters without end.
bool known(int codePage)
{
    static constexpr std::array kPages = {437, 850, 874, 932, 936, 949, 950, 1250, 1251, 1253, 1254,
                                          1255, 1256, 1257, 1258, 1361, kMacRoman};
    return std::find(kPages.begin(), kPages.end(), codePage) != kPages.end();
}

std::string iconvName(int codePage)
{
    if (codePage == kMacRoman)
        return "MACINTOSH";
    return "CP" + std::to_string(codePage);
}

} // namespace

CodePageDecoder::~CodePageDecoder()
{
    for (const auto& [page, converter] : converters_)
        if (converter)
            iconv_close(static_cast<iconv_t>(converter));
}

void* CodePageDecoder::converter(int codePage)
{
    const auto found = converters_.find(codePage);
    if (found != converters_.end())
        return found->second;
    const iconv_t opened = iconv_open("UTF-8", iconvName(codePage).c_str());
    // A refused page is cached as null too, so iconv_open is tried once per page.
    void* converter = opened == kNoConverter ? nullptr : static_cast<void*>(opened);
    converters_.emplace(codePage, converter);
    return converter;
}

void CodePageDecoder::decode(int codePage, std::string_view bytes, std::string& utf8)
{
    void* handle = known(codePage) ? converter(codePage) : nullptr;
    if (!handle) {
        utf8 += ansiToUtf8(bytes);
        return;
    }
    const auto cd = static_cast<iconv_t>(handle);
    // Resets the converter's shift state, so a stateful encoding does not carry state from one
    // call into the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    std::array<char, 4096> buffer;
    while (inLeft > 0) {
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        utf8.append(buffer.data(), buffer.size() - outLeft);
        // E2BIG only means the buffer is full; the loop empties it into the output and goes on
        // from where iconv stopped. A successful call has used all the input.
        if (done != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // An invalid or cut-off sequence: one replacement character for its first byte.
        appendUtf8(utf8, 0xFFFD);
        ++in;
        --inLeft;
        // After the skipped byte the state is reset, so the next sequence starts clean.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
}

} // namespace platform
