/*
 * Chooses the load format of a file. A known extension decides first, then content that opens with
 * an RTF group, then a bare known HTML tag near the start, and else plain text. Extensions and tag
 * names are matched without regard to case.
 */
#include "DocumentReaders.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace platform::richtext {
namespace {

// Only this much of the start is searched for a tag.
constexpr size_t kHtmlScanLength = 2000;

// Each name is matched against the whole text between '<' and '>', so an attribute or a closing
// slash, as in "</p>", keeps a tag from counting.
constexpr std::array<std::string_view, 7> kHtmlTags = {"html", "b", "p", "br", "title", "body", "h1"};

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Only ASCII letters are folded, by hand, so the comparison does not depend on a
               // locale.
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::optional<DocumentFormat> formatByExtension(const QString& path)
{
    // The suffix is the text after the last dot, so "a.tar.rtf" counts as RTF; a name without a
    // dot gives an empty suffix and falls to the content checks.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"rtf" || suffix == u"doc")
        return DocumentFormat::RichText;
    if (suffix == u"htm" || suffix == u"html")
        return DocumentFormat::Html;
    if (suffix == u"txt")
        return DocumentFormat::PlainText;
    return std::nullopt;
}

// One of the known tag names alone between angle brackets, as in "<p>" but not "<p class=x>".
bool holdsHtmlTag(std::string_view content)
{
    std::string_view head = content.substr(0, kHtmlScanLength);
    // Nothing after the first zero byte is searched.
    if (const void* zero = std::memchr(head.data(), '\0', head.size()))
        head = head.substr(0, static_cast<size_t>(static_cast<const char*>(zero) - head.data()));

    for (size_t open = head.find('<'); open != std::string_view::npos; open = head.find('<', open + 1)) {
        // A second '<' before any '>' means this bracket holds no tag, and the loop resumes from
        // that '<'; with neither bracket left, no later tag can close.
        const size_t close = head.find_first_of("<>", open + 1);
        if (close == std::string_view::npos)
            return false;
        if (head[close] != '>')
            continue;
        const std::string_view name = head.substr(open + 1, close - open - 1);
        if (std::any_of(kHtmlTags.begin(), kHtmlTags.end(),
                        [name](std::string_view tag) { return equalsIgnoringCase(name, tag); }))
            return true;
    }
    return false;
}

} // namespace

DocumentFormat detectFormat(const QString& path, std::string_view content)
{
    if (const std::optional<DocumentFormat> byExtension = formatByExtension(path))
        return *byExtension;
    if (holdsRichText(content))
        return DocumentFormat::RichText;
    if (holdsHtmlTag(content))
        return DocumentFormat::Html;
    return DocumentFormat::PlainText;
}

bool holdsRichText(std::string_view content)
{
    // The blanks skipped are space, tab, backspace, CR and LF; empty or all-blank content is not
    // RTF.
    const size_t start = content.find_first_not_of(std::string_view(" \t\b\r\n"));
    return start != std::string_view::npos && content.substr(start).starts_with("{\\rtf");
}

} // namespace platform::richtext
