/*
 * Applies a font to a range paragraph by paragraph: the first from range.from, the last up to
 * range.to, and those between whole. Each paragraph goes through TextDocument::restyle with a
 * mapping from old attribute ids to new ones.
 */
#include "platform/richtext/document/FontApplication.h"

#include <algorithm>
#include <vector>

namespace platform::richtext {

void applyFont(TextDocument& document, const TextRange& range, const CharAttributes& attributes)
{
    AttributePool& pool = document.attributes();
    const bool keepName = attributes.fontName.isEmpty() || attributes.fontName == QLatin1String(" ");
    // mapped caches the merged id for each old id, so each distinct set is merged and interned
    // once however many runs use it; -1 marks one not yet done.
    std::vector<int> mapped(static_cast<size_t>(pool.size()), -1);
    auto restyled = [&](int attr) {
        int& id = mapped[static_cast<size_t>(attr)];
        if (id < 0) {
            CharAttributes merged = pool.at(attr);
            if (!keepName)
                merged.fontName = attributes.fontName;
            if (attributes.sizeHalfPoints > 0)
                merged.sizeHalfPoints = std::min(attributes.sizeHalfPoints, kLargestHalfPoints);
            // Styles and colour are always taken over, even when false or automatic.
            merged.bold = attributes.bold;
            merged.italic = attributes.italic;
            merged.underline = attributes.underline;
            merged.strikeOut = attributes.strikeOut;
            merged.autoColour = attributes.autoColour;
            merged.colour = attributes.colour;
            id = pool.intern(merged);
        }
        return id;
    };
    for (int p = range.firstParagraph; p <= range.lastParagraph; ++p)
        document.restyle(p, p == range.firstParagraph ? range.from : 0,
                         p == range.lastParagraph ? range.to : document.length(p), restyled);
}

} // namespace platform::richtext
