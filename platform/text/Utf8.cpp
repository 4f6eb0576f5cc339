/*
 * UTF-8 helpers. Validation scans ASCII in bulk with asciiRun and checks each non-ASCII sequence
 * with utf8SequenceLength; appendUtf8 encodes one code point, decodeUtf8 reads one sequence back,
 * and qstringFromUtf8 converts through Qt.
 */
#include "Utf8.h"

#include <QStringDecoder>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// The top bit of each of eight bytes; any set bit means a non-ASCII byte.
constexpr uint64_t kHighBits = 0x8080808080808080u;
constexpr size_t kBlock = 64;

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether a block of kBlock bytes is all ASCII; the compiler turns this into vector code.
bool asciiBlock(const char* block)
{
    uint64_t words[kBlock / 8];
    // Copied into words, so the bytes are read without a misaligned pointer.
    std::memcpy(words, block, kBlock);
    uint64_t high = 0;
    for (uint64_t word : words)
        high |= word;
    return (high & kHighBits) == 0;
}

// How many bytes from `from` on are ASCII, found a block at a time.
size_t asciiRun(std::string_view bytes, size_t from)
{
    // Blocks of 64, then words of 8, then single bytes: 100 ASCII bytes take one block to 64, four
    // words to 96, then four bytes.
    size_t i = from;
    while (i + kBlock <= bytes.size() && asciiBlock(bytes.data() + i))
        i += kBlock;
    for (uint64_t word; i + 8 <= bytes.size(); i += 8) {
        std::memcpy(&word, bytes.data() + i, 8);
        if (word & kHighBits)
            break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i - from;
}

} // namespace

bool isAscii(std::string_view bytes)
{
    return asciiRun(bytes, 0) == bytes.size();
}

size_t utf8SequenceLength(std::string_view bytes, size_t at)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    // Expects at < size; returns 0 for any byte that cannot start a sequence.
    const unsigned char c = s[at];
    if (c < 0x80)
        return 1;
    size_t extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 would only start overlong two-byte forms, F5 and above lie past U+10FFFF, and 80
    // to BF are continuation bytes, so all of these fall to the else.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        if (c == 0xE0)
            low = 0xA0;   // overlong
        else if (c == 0xED)
            high = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        // F0 needs a second byte of at least 90, or the code point would fit in three bytes; F4
        // needs at most 8F, or it passes U+10FFFF.
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // at + extra >= n means the sequence is cut off by the end of the input; the narrowed range
    // checks only the second byte, the others need just a continuation prefix.
    if (at + extra >= n || s[at + 1] < low || s[at + 1] > high)
        return 0;
    for (size_t k = 2; k <= extra; ++k)
        if (!continuation(s[at + k]))
            return 0;
    return extra + 1;
}

bool isValidUtf8(std::string_view bytes)
{
    // Alternates a run of ASCII with one checked sequence until the end.
    for (size_t i = asciiRun(bytes, 0); i < bytes.size(); i += asciiRun(bytes, i)) {
        const size_t length = utf8SequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t c)
{
    // Surrogates and values past U+10FFFF are written as U+FFFD; for example U+00E9 becomes C3 A9.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

QString qstringFromUtf8(std::string_view bytes)
{
    // Stateless makes each call independent; ConvertInitialBom keeps a leading byte order mark as
    // U+FEFF instead of dropping it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

char32_t decodeUtf8(std::string_view bytes, size_t& length)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    // Expects a complete sequence, as utf8SequenceLength accepts; only the lead byte chooses the
    // length, which tells the caller how far to step.
    if (s[0] < 0x80) {
        length = 1;
        return s[0];
    }
    if (s[0] < 0xE0) {
        length = 2;
        return (char32_t(s[0] & 0x1F) << 6) | (s[1] & 0x3F);
    }
    if (s[0] < 0xF0) {
        length = 3;
        return (char32_t(s[0] & 0x0F) << 12) | (char32_t(s[1] & 0x3F) << 6) | (s[2] & 0x3F);
    }
    length = 4;
    return (char32_t(s[0] & 0x07) << 18) | (char32_t(s[1] & 0x3F) << 12) | (char32_t(s[2] & 0x3F) << 6) | (s[3] & 0x3F);
}

} // namespace platform
