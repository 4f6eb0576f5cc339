#include "CharacterEdges.h"

#include "platform/text/Utf8.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform::richtext {

void appendCharacterEnds(std::string_view text, uint32_t base, std::vector<uint32_t>& ends)
{
    // A list made at once gets room for each code point, at most one more than it keeps per
    // character; one that grows a piece at a time grows as vectors do.
    if (ends.empty())
        ends.reserve(static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; })));
    const QString units = qstringFromUtf8(text);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, units);
    // UTF-16 units and UTF-8 bytes advance together; a surrogate pair is four bytes.
    qsizetype unit = 0;
    uint32_t byte = base;
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        // The finder has been seen to cut a pair after some scripts; a pair is one character.
        if (units[next - 1].isHighSurrogate())
            continue;
        for (; unit < next; ++unit) {
            const char16_t u = units[unit].unicode();
            byte += u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isHighSurrogate(u) ? 4 : QChar::isLowSurrogate(u) ? 0 : 3;
        }
        ends.push_back(byte);
    }
}

} // namespace platform::richtext
