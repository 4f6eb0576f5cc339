/*
 * Keeps pictures at one fixed size in the order they were added, so an index that Add returns
 * stays valid.
 */
#include "TImageList.h"

namespace platform {

TImageList::TImageList(int width, int height, QObject* owner) : QObject(owner), width_(width), height_(height) {}

int TImageList::Add(const QPixmap& picture)
{
    // A picture of another size is stretched to width by height, ignoring its aspect ratio.
    pictures_.push_back(picture.size() == QSize(width_, height_)
                            ? picture
                            : picture.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Count() - 1;
}

QPixmap TImageList::Picture(int index) const
{
    return index >= 0 && index < Count() ? pictures_[static_cast<size_t>(index)] : QPixmap();
}

} // namespace platform
