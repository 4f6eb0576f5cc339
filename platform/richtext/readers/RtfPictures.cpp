#include "RtfPictures.h"

#include "RtfTokenizer.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cstdint>

namespace platform::richtext {
namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kScreenDpi = 96;
constexpr int64_t kHundredthsMmPerInch = 2540;
// Declared sizes are untrusted: a box is never larger than a long page, and an image is
// decoded only up to a size that a document's picture plausibly has.
constexpr int64_t kLargestTwips = 22 * kTwipsPerInch;
constexpr int64_t kLargestPixels = 25'000'000;
// A picture whose size nothing tells still shows as a box a user can see.
constexpr int kUnknownSideTwips = kTwipsPerInch / 2;

int positive(int param, bool hasParam, int otherwise)
{
    return hasParam && param > 0 ? param : otherwise;
}

} // namespace

void RtfPicture::begin()
{
    *this = RtfPicture();
}

void RtfPicture::word(std::string_view name, int param, bool hasParam)
{
    if (name == "pngblip")
        kind_ = Kind::Png;
    else if (name == "jpegblip")
        kind_ = Kind::Jpeg;
    else if (name == "wmetafile" || name == "emfblip")
        kind_ = Kind::Metafile;
    else if (name == "macpict" || name == "dibitmap" || name == "wbitmap")
        kind_ = Kind::Bitmap;
    else if (name == "picw")
        width_ = positive(param, hasParam, 0);
    else if (name == "pich")
        height_ = positive(param, hasParam, 0);
    else if (name == "picwgoal")
        goalWidth_ = positive(param, hasParam, 0);
    else if (name == "pichgoal")
        goalHeight_ = positive(param, hasParam, 0);
    else if (name == "picscalex")
        scaleX_ = positive(param, hasParam, 100);
    else if (name == "picscaley")
        scaleY_ = positive(param, hasParam, 100);
}

void RtfPicture::hexText(std::string_view text)
{
    if (!decodable())
        return;
    for (const char c : text) {
        const int digit = hexValue(c);
        if (digit < 0)
            continue;
        if (nibble_ < 0) {
            nibble_ = digit;
            continue;
        }
        data_.push_back(static_cast<char>(nibble_ << 4 | digit));
        nibble_ = -1;
    }
}

void RtfPicture::binary(std::string_view bytes)
{
    if (decodable())
        data_.append(bytes);
}

// Writers name the kind before the data, so the data of a kind we only box is never kept.
bool RtfPicture::decodable() const
{
    return kind_ == Kind::Png || kind_ == Kind::Jpeg;
}

QImage RtfPicture::decoded() const
{
    if (!decodable() || data_.empty())
        return {};
    QByteArray bytes = QByteArray::fromRawData(data_.data(), static_cast<qsizetype>(data_.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind_ == Kind::Png ? "png" : "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || static_cast<int64_t>(size.width()) * size.height() > kLargestPixels)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

// One side in twips: the goal size, else the declared size, else the image's own. Pixels
// count at the screen's 96 dpi: Qt fills in a resolution for images that carry none, so the
// image's own would make the size depend on the machine.
int RtfPicture::twips(int goal, int declared, int imagePixels) const
{
    if (goal > 0)
        return goal;
    if (declared > 0 && kind_ == Kind::Metafile)
        return static_cast<int>(std::min<int64_t>(declared * int64_t{kTwipsPerInch} / kHundredthsMmPerInch, kLargestTwips));
    const int pixels = declared > 0 ? declared : imagePixels;
    if (pixels > 0)
        return static_cast<int>(std::min<int64_t>(pixels * int64_t{kTwipsPerInch} / kScreenDpi, kLargestTwips));
    return kUnknownSideTwips;
}

Picture RtfPicture::finish()
{
    Picture picture;
    picture.image = decoded();
    const QImage& image = picture.image;
    const int width = twips(goalWidth_, width_, image.width());
    const int height = twips(goalHeight_, height_, image.height());
    picture.widthTwips = static_cast<int>(std::min<int64_t>(int64_t{width} * scaleX_ / 100, kLargestTwips));
    picture.heightTwips = static_cast<int>(std::min<int64_t>(int64_t{height} * scaleY_ / 100, kLargestTwips));
    std::string().swap(data_);
    return picture;
}

} // namespace platform::richtext
