/*
 * Detects a byte-order mark at the start of plain text and turns UTF-16 text into UTF-8 in place.
 * It also picks the fallback decoding for bytes that are not well-formed UTF-8.
 */
#include "PlainTextDecoding.h"

#include "platform/text/Ansi.h"
#include "platform/text/Utf8.h"

#include <QString>

namespace platform::richtext {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::string utf8;
    // Each 2-byte unit gives at most 3 UTF-8 bytes, and a surrogate pair of 4 bytes gives 4, so
    // the reserve covers the whole result.
    utf8.reserve(bytes.size() / 2 * 3);
    const auto unitAt = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    // An odd trailing byte is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = unitAt(i);
        if (unit == 0)
            break;
        char32_t c = unit;
        // A high surrogate followed by a low one is joined into one character, and both units are
        // consumed; an unpaired surrogate is passed on alone.
        if (QChar::isHighSurrogate(unit) && i + 3 < bytes.size() && QChar::isLowSurrogate(unitAt(i + 2))) {
            c = QChar::surrogateToUcs4(unit, unitAt(i + 2));
            i += 2;
        }
        appendUtf8(utf8, c);
    }
    return utf8;
}

} // namespace

PlainTextStart utf8FromMarkedText(std::string& content)
{
    const std::string_view bytes = content;
    if (bytes.starts_with(kUtf8Mark))
        return PlainTextStart{kUtf8Mark.size(), true};
    if (bytes.starts_with(kUtf16LeMark))
        content = fromUtf16(bytes.substr(kUtf16LeMark.size()), false);
    else if (bytes.starts_with(kUtf16BeMark))
        content = fromUtf16(bytes.substr(kUtf16BeMark.size()), true);
    return PlainTextStart{};
}

std::string repairedText(std::string_view bytes, bool markedUtf8)
{
    return markedUtf8 ? qstringFromUtf8(bytes).toStdString() : ansiToUtf8(bytes);
}

} // namespace platform::richtext
