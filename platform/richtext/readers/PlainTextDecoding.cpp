#include "PlainTextDecoding.h"

#include "platform/text/Ansi.h"
#include "platform/text/Utf8.h"

#include <QString>
#include <cstring>

namespace platform::richtext {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

std::string_view beforeZeroByte(std::string_view text)
{
    const void* zero = std::memchr(text.data(), '\0', text.size());
    return zero ? text.substr(0, static_cast<size_t>(static_cast<const char*>(zero) - text.data())) : text;
}

std::string_view fromUtf16(std::string_view bytes, bool bigEndian, std::string& storage)
{
    storage.reserve(bytes.size() / 2 * 3);
    const auto unitAt = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = unitAt(i);
        if (unit == 0)
            break;
        char32_t c = unit;
        if (QChar::isHighSurrogate(unit) && i + 3 < bytes.size() && QChar::isLowSurrogate(unitAt(i + 2))) {
            c = QChar::surrogateToUcs4(unit, unitAt(i + 2));
            i += 2;
        }
        appendUtf8(storage, c);
    }
    return storage;
}

std::string_view wellFormedUtf8(std::string_view bytes, std::string& storage)
{
    if (isValidUtf8(bytes))
        return bytes;
    storage = qstringFromUtf8(bytes).toStdString();
    return storage;
}

} // namespace

std::string_view decodePlainText(std::string_view content, std::string& storage)
{
    if (content.starts_with(kUtf8Mark))
        return wellFormedUtf8(beforeZeroByte(content.substr(kUtf8Mark.size())), storage);
    if (content.starts_with(kUtf16LeMark))
        return fromUtf16(content.substr(kUtf16LeMark.size()), false, storage);
    if (content.starts_with(kUtf16BeMark))
        return fromUtf16(content.substr(kUtf16BeMark.size()), true, storage);
    const std::string_view text = beforeZeroByte(content);
    if (isValidUtf8(text))
        return text;
    storage = ansiToUtf8(text);
    return storage;
}

} // namespace platform::richtext
