#include "DocumentReaders.h"

#include "PlainTextDecoding.h"

#include <cstring>

namespace platform::richtext {
namespace {

// Where `c` first occurs in `text` from `from` on, or text.size().
size_t find(std::string_view text, char c, size_t from = 0)
{
    const void* at = std::memchr(text.data() + from, c, text.size() - from);
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : text.size();
}

// Appends a line without, unless kept, its form feeds.
void appendLine(std::string_view line, TextDocument& document, int attr, bool keepFormFeeds)
{
    if (keepFormFeeds) {
        document.append(line, attr);
        return;
    }
    for (size_t start = 0; start < line.size();) {
        const size_t formFeed = find(line, '\f', start);
        if (formFeed > start)
            document.append(line.substr(start, formFeed - start), attr);
        start = formFeed + 1;
    }
}

size_t countOf(std::string_view text, char c)
{
    size_t count = 0;
    for (size_t at = find(text, c); at < text.size(); at = find(text, c, at + 1))
        ++count;
    return count;
}

// The line ends of a text that ends its lines in one way; fewer when it mixes ways.
size_t lineEndEstimate(std::string_view text)
{
    const size_t carriageReturns = countOf(text, '\r');
    return carriageReturns ? carriageReturns : countOf(text, '\n');
}

} // namespace

void readPlainText(std::string_view content, TextDocument& document, int attr, bool keepFormFeeds)
{
    std::string decoded;
    const std::string_view text = decodePlainText(content, decoded);
    // Growing the document step by step costs more than this extra pass on large files.
    document.reserve(text.size(), lineEndEstimate(text) + 1, true);
    size_t carriageReturn = find(text, '\r');
    size_t lineFeed = find(text, '\n');
    for (size_t start = 0;;) {
        const size_t end = std::min(carriageReturn, lineFeed);
        appendLine(text.substr(start, end - start), document, attr, keepFormFeeds);
        if (end == text.size())
            return;
        document.endParagraph();
        start = end + 1;
        if (end == carriageReturn && start < text.size() && text[start] == '\n')
            ++start;
        if (carriageReturn < start)
            carriageReturn = find(text, '\r', start);
        if (lineFeed < start)
            lineFeed = find(text, '\n', start);
    }
}

} // namespace platform::richtext
