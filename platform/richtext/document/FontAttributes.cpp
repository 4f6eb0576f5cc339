/*
 * Converts between TFont and CharAttributes, covering only name, size, styles and colour.
 */
#include "FontAttributes.h"

namespace platform::richtext {

CharAttributes attributesOf(const TFont& font)
{
    CharAttributes attributes;
    attributes.fontName = font.Name;
    // Whole points become half points. fontOf halves them again, so an odd count such as 23 comes
    // back as 11 points.
    attributes.sizeHalfPoints = font.Size * 2;
    attributes.bold = font.Bold;
    attributes.italic = font.Italic;
    attributes.underline = font.Underline;
    attributes.strikeOut = font.StrikeOut;
    // An invalid colour stands for the automatic colour; fontOf then leaves the font's colour
    // unset.
    attributes.autoColour = !font.Color.isValid();
    attributes.colour = attributes.autoColour ? 0 : font.Color.rgb();
    return attributes;
}

TFont fontOf(const CharAttributes& attributes)
{
    TFont font;
    font.Name = attributes.fontName;
    font.Size = attributes.sizeHalfPoints / 2;
    font.Bold = attributes.bold;
    font.Italic = attributes.italic;
    font.Underline = attributes.underline;
    font.StrikeOut = attributes.strikeOut;
    if (!attributes.autoColour)
        font.Color = QColor::fromRgb(attributes.colour);
    return font;
}

} // namespace platform::richtext
