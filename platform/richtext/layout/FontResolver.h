#pragma once

#include "platform/richtext/document/CharAttributes.h"

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::richtext {

// A local face for a font name that Linux may lack ("Lucida Console" -> a monospaced face,
// "Arial" -> Liberation Sans, "MS Sans Serif" -> the system sans). Names stay as asked for
// everywhere else; only drawing and measuring use the resolved family. Only so many names
// unknown to the font database are matched by fontconfig; later ones take the system sans, so
// a font table of any length costs the same.
QString resolveFamily(const QString& requested);

// The resolved screen font for a set of attributes at its point size.
QFont qfontFor(const CharAttributes& attributes);

// Device-independent measures of a font, in twips.
struct FontMeasure {
    std::array<int, 128> advance{};  // per ASCII character
    int uniformAdvance = 0;          // of every printable ASCII character when all are alike
    int ascent = 0;
    int descent = 0;
    int lineHeight = 0;

    // A character of several bytes (UTF-8); where the face lacks it, the advance of the
    // fallback face that fontconfig offers, the one the painter draws it with.
    int characterAdvance(std::string_view utf8) const;

    using AdvancePage = std::array<int, 256>;                 // -1 until measured
    std::shared_ptr<const QFontMetricsF> metrics;             // one pixel per twip
    mutable std::array<std::unique_ptr<AdvancePage>, 256> bmpPages;   // by code point
    mutable std::unordered_map<std::string, int> sequences;   // characters of several code points
};

// Measured once per attribute set and kept for the run.
const FontMeasure& measureFont(const CharAttributes& attributes);

} // namespace platform::richtext
