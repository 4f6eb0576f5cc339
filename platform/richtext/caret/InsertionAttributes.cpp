/*
 * Gives the attributes typed text takes: a set made by setFontName or setFontSize until forget,
 * otherwise those of the character before the caret.
 */
#include "platform/richtext/caret/InsertionAttributes.h"

#include <algorithm>

namespace platform::richtext {

CharAttributes InsertionAttributes::at(const TextDocument& document, int paragraph, int offset) const
{
    if (set_)
        return *set_;
    // At offset 0 the paragraph's first character is used.
    CharAttributes attributes = document.attributes().at(document.attrAt(paragraph, std::max(0, offset - 1)));
    attributes.picture = 0;   // text typed after a picture is text
    return attributes;
}

void InsertionAttributes::setFontName(const CharAttributes& current, const QString& name)
{
    if (name.isEmpty())
        return;
    set_ = current;
    set_->fontName = name;
}

void InsertionAttributes::setFontSize(const CharAttributes& current, int points)
{
    if (points <= 0)
        return;
    set_ = current;
    // For example, 300 points gives 600 half points, held at 510.
    set_->sizeHalfPoints = std::min(points * 2, kLargestHalfPoints);
}

} // namespace platform::richtext
