#pragma once

#include <QImage>

#include <string_view>

namespace platform::richtext {

// A picture stands in a paragraph as this one character, whose attributes name the picture.
constexpr char32_t kObjectCharacter = 0xFFFC;
constexpr std::string_view kObjectCharacterUtf8 = "\xEF\xBF\xBC";

// A picture of the document and the box it takes on the line, in twips.
struct Picture {
    QImage image;   // null where the kind is not one we draw or its data did not decode
    int widthTwips = 0;
    int heightTwips = 0;
};

} // namespace platform::richtext
