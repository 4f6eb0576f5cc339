#pragma once

#include "platform/richtext/document/Interner.h"

#include <QHash>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace platform::richtext {

enum class ScriptPosition : uint8_t { Normal, Superscript, Subscript };

enum class Capitals : uint8_t { None, All, Small };

// Sizes above 255 points are taken as 255.
constexpr int kLargestHalfPoints = 255 * 2;

// The character formatting of a run of text.
struct CharAttributes {
    QString fontName;          // as the document or the caller names it
    int sizeHalfPoints = 22;   // 11 pt
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool autoColour = true;    // colour is ignored while this is set
    QRgb colour = 0;
    ScriptPosition script = ScriptPosition::Normal;   // smaller, raised or lowered
    int raiseHalfPoints = 0;    // the baseline moved up, or down when negative
    Capitals capitals = Capitals::None;
    bool background = false;    // backgroundColour is ignored while this is clear
    QRgb backgroundColour = 0;
    int picture = 0;           // not 0: the character is this picture of the document

    bool operator==(const CharAttributes&) const = default;
};

size_t qHash(const CharAttributes& a, size_t seed = 0);

// Interns attribute sets so runs carry a small id instead of a copy.
class AttributePool : public Interner<CharAttributes> {
public:
    int intern(const CharAttributes& attributes);   // a colour not in use is forgotten first
};

} // namespace platform::richtext
