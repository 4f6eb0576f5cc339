#pragma once

#include "platform/richtext/document/Picture.h"

#include <string>
#include <string_view>

namespace platform::richtext {

// Gathers one \pict group (its kind, sizes and data, in hexadecimal or as \bin bytes) and
// makes the picture when the group closes. PNG and JPEG data decode through Qt's image
// readers; any other kind, or data that does not decode, keeps only its box.
class RtfPicture {
public:
    void begin();
    void word(std::string_view name, int param, bool hasParam);
    void hexText(std::string_view text);   // digits may come split over several runs
    void binary(std::string_view bytes);
    Picture finish();

private:
    enum class Kind { Unknown, Png, Jpeg, Metafile, Bitmap };

    bool decodable() const;
    QImage decoded() const;
    int twips(int goal, int declared, int imagePixels) const;

    Kind kind_ = Kind::Unknown;
    int width_ = 0;       // \picw, \pich: pixels, or 0.01 mm for a metafile
    int height_ = 0;
    int goalWidth_ = 0;   // \picwgoal, \pichgoal: twips
    int goalHeight_ = 0;
    int scaleX_ = 100;    // percent
    int scaleY_ = 100;
    std::string data_;
    int nibble_ = -1;     // the first digit of a byte whose second has not come yet
};

} // namespace platform::richtext
