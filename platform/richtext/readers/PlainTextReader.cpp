#include "DocumentReaders.h"

#include <cstring>

namespace platform::richtext {
namespace {

// Where `c` first occurs in `text`, or text.size().
size_t find(std::string_view text, char c)
{
    const void* at = std::memchr(text.data(), c, text.size());
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : text.size();
}

// Appends a line without its line feeds and, unless kept, its form feeds.
void appendLine(std::string_view line, TextDocument& document, int attr, bool keepFormFeeds)
{
    size_t lineFeed = find(line, '\n');
    size_t formFeed = keepFormFeeds ? line.size() : find(line, '\f');
    size_t start = 0;
    while (start < line.size()) {
        const size_t cut = lineFeed < formFeed ? lineFeed : formFeed;
        if (cut > start)
            document.append(line.substr(start, cut - start), attr);
        if (cut == line.size())
            return;
        start = cut + 1;
        if (cut == lineFeed)
            lineFeed = start + find(line.substr(start), '\n');
        else
            formFeed = start + find(line.substr(start), '\f');
    }
}

size_t countOf(std::string_view text, char c)
{
    size_t count = 0;
    for (size_t at = find(text, c); at < text.size(); at = at + 1 + find(text.substr(at + 1), c))
        ++count;
    return count;
}

} // namespace

void readPlainText(std::string_view content, TextDocument& document, int attr, bool keepFormFeeds)
{
    content = content.substr(0, find(content, '\0'));
    // Growing the document step by step costs more than this extra pass on large files.
    document.reserve(content.size(), countOf(content, '\r') + 1, true);
    while (!content.empty()) {
        const size_t lineEnd = find(content, '\r');
        appendLine(content.substr(0, lineEnd), document, attr, keepFormFeeds);
        if (lineEnd == content.size())
            return;
        document.endParagraph();
        content.remove_prefix(lineEnd + 1);
    }
}

} // namespace platform::richtext
