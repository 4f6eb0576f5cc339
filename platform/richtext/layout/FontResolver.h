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

// The size text of these attributes shows in: smaller for superscript and subscript, and
// smaller still for the lower-case letters of small capitals.
int shownSizeTwips(const CharAttributes& attributes, bool smallCapital = false);
// How far the baseline of such text stands above the line's, below it when negative.
int riseTwips(const CharAttributes& attributes);

// A character as capitals show it: in upper case, and whether it takes the small size.
struct ShownCharacter {
    QString text;
    bool small = false;
};
ShownCharacter shownCharacter(const CharAttributes& attributes, const QString& character);

// The resolved screen font for a set of attributes at its shown point size.
QFont qfontFor(const CharAttributes& attributes, bool smallCapital = false);

// Device-independent measures of a font, in twips.
struct FontMeasure {
    std::array<int, 128> advance{};  // per ASCII character
    int uniformAdvance = 0;          // of every printable ASCII character when all are alike
    int ascent = 0;
    int descent = 0;
    int lineHeight = 0;
    int objectAdvance = -1;          // of the object character: its picture's width; -1 none

    // A character of several bytes (UTF-8); where the face lacks it, the advance of the
    // fallback face that fontconfig offers, the one the painter draws it with.
    int characterAdvance(std::string_view utf8) const;
    // The sum of the advances of a line of UTF-8 text without tabs.
    int64_t textAdvance(std::string_view utf8) const;

    using AdvancePage = std::array<int, 256>;                 // -1 until measured
    std::shared_ptr<const QFontMetricsF> metrics;             // one pixel per twip
    std::shared_ptr<const QFontMetricsF> smallMetrics;        // of small capitals, where they show
    Capitals capitals = Capitals::None;
    mutable std::array<std::unique_ptr<AdvancePage>, 256> bmpPages;   // by code point
    mutable std::unordered_map<std::string, int> sequences;   // characters of several code points
};

// Measured once per attribute set and kept for the run.
const FontMeasure& measureFont(const CharAttributes& attributes);

} // namespace platform::richtext
