#pragma once

#include <QColor>
#include <QString>

namespace platform {

// A font as the class library describes one: face name, size in points, styles, colour.
struct TFont {
    QString Name = "MS Sans Serif";
    int Size = 8;                 // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QColor Color;                 // invalid: the system's window-text colour

    bool operator==(const TFont&) const = default;
};

} // namespace platform
