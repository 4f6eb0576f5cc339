#include "DocumentReaders.h"

#include "PlainTextDecoding.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::richtext {
namespace {

// Lines are counted in this much of the start to foresee how many paragraphs the text holds.
constexpr size_t kSampleBytes = 1 << 16;

bool isNotable(unsigned char c)
{
    return c >= 0x80 || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

// The next byte from `from` on that ends a line or the text, may be dropped, or is not ASCII;
// `size` if none.
size_t nextNotable(const char* text, size_t from, size_t size)
{
#ifdef __SSE2__
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i formFeed = _mm_set1_epi8('\f');
    const __m128i zero = _mm_setzero_si128();
    for (; from + 16 <= size; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from));
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn), _mm_cmpeq_epi8(bytes, lineFeed));
        const __m128i others = _mm_or_si128(_mm_cmpeq_epi8(bytes, formFeed), _mm_cmpeq_epi8(bytes, zero));
        // The top bit of a byte above 0x7F marks it as it is.
        const int found = _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(ends, others), bytes));
        if (found)
            return from + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(found)));
    }
#endif
    while (from < size && !isNotable(static_cast<unsigned char>(text[from])))
        ++from;
    return from;
}

// Lines that end in CR LF or LF are counted by their line feeds, and only others by their CRs.
size_t foreseenParagraphs(std::string_view text)
{
    const std::string_view sample = text.substr(0, kSampleBytes);
    auto ends = static_cast<size_t>(std::count(sample.begin(), sample.end(), '\n'));
    if (ends == 0)
        ends = static_cast<size_t>(std::count(sample.begin(), sample.end(), '\r'));
    return sample.empty() ? 1 : (ends + ends / 8) * (text.size() / sample.size()) + 16;
}

// Names the paragraphs of the document's adopted text from `from` on, in one pass: line ends
// part them, form feeds not kept are closed up in place, a zero byte ends the text. False
// where a byte is not well-formed UTF-8; `faultyParagraph` is then where the paragraph that
// holds it starts, the paragraphs before it named.
bool nameParagraphs(TextDocument& document, size_t from, int attr, bool keepFormFeeds, size_t& faultyParagraph)
{
    const std::span<char> text = document.adoptedText();
    const std::string_view bytes(text.data(), text.size());
    char* data = text.data();
    size_t start = from;     // of the paragraph
    size_t kept = from;      // the end of its text closed up so far
    size_t pending = from;   // the first byte after that still to be closed up
    bool ascii = true;
    const auto closeUpTo = [&](size_t end) {
        if (kept != pending)
            std::memmove(data + kept, data + pending, end - pending);
        kept += end - pending;
    };
    for (size_t at = nextNotable(data, from, bytes.size());; at = nextNotable(data, at, bytes.size())) {
        const auto c = static_cast<unsigned char>(at < bytes.size() ? bytes[at] : '\0');
        if (c >= 0x80) {
            const size_t length = utf8SequenceLength(bytes, at);
            if (length == 0) {
                faultyParagraph = start;
                return false;
            }
            ascii = false;
            at += length;
            continue;
        }
        if (c == '\f') {
            if (!keepFormFeeds) {
                closeUpTo(at);
                pending = at + 1;
            }
            ++at;
            continue;
        }
        closeUpTo(at);
        if (c != '\0') {
            document.addParagraph(start, kept - start, attr, ascii);
        } else {
            // A last line left empty without its form feeds is no paragraph of its own.
            if (kept > start || keepFormFeeds || document.paragraphCount() == 0)
                document.addParagraph(start, kept - start, attr, ascii);
            else
                document.endParagraph();
            return true;
        }
        at += c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
        start = kept = pending = at;
        ascii = true;
    }
}

std::string_view beforeZeroByte(std::string_view text)
{
    const void* zero = std::memchr(text.data(), '\0', text.size());
    return zero ? text.substr(0, static_cast<size_t>(static_cast<const char*>(zero) - text.data())) : text;
}

} // namespace

void readPlainText(std::string content, TextDocument& document, int attr, bool keepFormFeeds)
{
    const PlainTextStart begin = utf8FromMarkedText(content);
    document.adoptText(std::move(content));
    const std::span<const char> adopted = document.adoptedText();
    document.reserve(0, foreseenParagraphs(std::string_view(adopted.data(), adopted.size())));
    size_t faulty = 0;
    if (nameParagraphs(document, begin.skip, attr, keepFormFeeds, faulty))
        return;
    // Not UTF-8 after all. The paragraphs named so far were well formed and are read again
    // from their text, which dropping form feeds leaves alike in either reading.
    std::string repaired;
    for (int p = 0; p < document.paragraphCount(); ++p) {
        repaired += repairedText(document.text(p), begin.markedUtf8);
        repaired += '\n';
    }
    const std::span<const char> text = document.adoptedText();
    repaired += repairedText(beforeZeroByte(std::string_view(text.data(), text.size()).substr(faulty)), begin.markedUtf8);
    document.adoptText(std::move(repaired));
    nameParagraphs(document, 0, attr, keepFormFeeds, faulty);
}

} // namespace platform::richtext
