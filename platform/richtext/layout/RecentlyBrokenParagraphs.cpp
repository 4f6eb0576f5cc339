/*
 * Caches the lines of the paragraphs broken most recently, most recent first. A lookup moves its
 * entry to the front, and a miss reuses the least recent entry's buffer.
 */
#include "platform/richtext/layout/RecentlyBrokenParagraphs.h"

#include <algorithm>

namespace platform::richtext {

const std::vector<LineBreak>& RecentlyBrokenParagraphs::lines(const LayoutContext& context, int paragraph)
{
    auto found = std::find_if(recent_.begin(), recent_.end(), [paragraph](const Broken& b) { return b.paragraph == paragraph; });
    // A miss takes the place of the least recent, keeping its buffer.
    const bool miss = found == recent_.end();
    if (miss)
        found = recent_.end() - 1;
    std::rotate(recent_.begin(), found, found + 1);
    Broken& first = recent_.front();
    if (miss) {
        // The entry is marked empty before breaking, so an exception from breakParagraph leaves no
        // entry claiming half-written lines.
        first.paragraph = -1;
        breakParagraph(context, paragraph, first.lines);
        first.paragraph = paragraph;
    }
    return first.lines;
}

void RecentlyBrokenParagraphs::forget()
{
    for (Broken& broken : recent_)
        broken.paragraph = -1;
}

} // namespace platform::richtext
