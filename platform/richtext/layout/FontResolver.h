#pragma once

#include "platform/richtext/document/CharAttributes.h"

#include <QFont>
#include <array>

namespace platform::richtext {

// A local face for a font name that Linux may lack ("Lucida Console" -> a monospaced face,
// "Arial" -> Liberation Sans, "MS Sans Serif" -> the system sans). Names stay as asked for
// everywhere else; only drawing and measuring use the resolved family.
QString resolveFamily(const QString& requested);

// The resolved screen font for a set of attributes at its point size.
QFont qfontFor(const CharAttributes& attributes);

// Device-independent measures of a font, in twips.
struct FontMeasure {
    std::array<int, 256> advance{};  // per Windows-1252 character
    int uniformAdvance = 0;          // of every printable ASCII character when all are alike
    int ascent = 0;
    int descent = 0;
    int lineHeight = 0;
};

// Measured once per attribute set and kept for the run.
const FontMeasure& measureFont(const CharAttributes& attributes);

} // namespace platform::richtext
