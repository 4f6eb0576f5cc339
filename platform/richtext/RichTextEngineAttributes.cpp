/*
 * Reads and changes the character attributes at the insertion point and restyles the selection. A
 * pending insertion value, set by the font name or size setters, wins over the document. Otherwise
 * the attributes come from the character before the caret. applyToSelection writes the new style
 * into the document and drops that pending value.
 */
#include "RichTextEngine.h"

#include "RichTextEngineImpl.h"

#include <algorithm>

namespace platform::richtext {
namespace {

constexpr int kLargestHalfPoints = 255 * 2;

} // namespace

CharAttributes RichTextEngine::attributeFont() const
{
    if (d->insertion)
        return *d->insertion;
    const auto [paragraph, offset] = paragraphOf(d->caret);
    const TextDocument& document = d->document;
    // At offset 0 there is no character before the caret, so the paragraph's first character is
    // read instead.
    const int attr = document.attrAt(paragraph, std::max(0, offset - 1));
    CharAttributes attributes = document.attributes().at(attr);
    attributes.picture = 0;   // text typed after a picture is text
    return attributes;
}

void RichTextEngine::setAttributeFontName(const QString& name)
{
    if (name.isEmpty())
        return;
    CharAttributes attributes = attributeFont();
    attributes.fontName = name;
    d->insertion = attributes;
}

void RichTextEngine::setAttributeFontSize(int points)
{
    if (points <= 0)
        return;
    CharAttributes attributes = attributeFont();
    // Points are stored as half points: 12 gives 24, and 300 gives 600, which is capped to 510.
    attributes.sizeHalfPoints = std::min(points * 2, kLargestHalfPoints);
    d->insertion = attributes;
}

void RichTextEngine::applyToSelection(const CharAttributes& attributes)
{
    if (!hasSelection())
        return;
    TextDocument& document = d->document;
    AttributePool& pool = document.attributes();
    const bool keepName = attributes.fontName.isEmpty() || attributes.fontName == QLatin1String(" ");
    // Maps each old attribute id to its new id, so each distinct attribute in the selection is
    // merged and interned only once.
    std::vector<int> mapped(static_cast<size_t>(pool.size()), -1);
    auto restyled = [&](int attr) {
        int& id = mapped[static_cast<size_t>(attr)];
        if (id < 0) {
            CharAttributes merged = pool.at(attr);
            if (!keepName)
                merged.fontName = attributes.fontName;
            // A size of 0 or less keeps each run's own size, while the style and colour fields are
            // always replaced.
            if (attributes.sizeHalfPoints > 0)
                merged.sizeHalfPoints = std::min(attributes.sizeHalfPoints, kLargestHalfPoints);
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
    const auto [first, from] = paragraphOf(selectionStart());
    const auto [last, to] = paragraphOf(selectionEnd());
    for (int p = first; p <= last; ++p)
        document.restyle(p, p == first ? from : 0, p == last ? to : document.length(p), restyled);
    d->insertion.reset();
}

} // namespace platform::richtext
