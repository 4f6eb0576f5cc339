#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <vector>

namespace platform {

// The class library's image list: pictures of one size on a transparent background, which
// toolbar buttons take by index.
class TImageList : public QObject {
public:
    TImageList(int width, int height, QObject* owner);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(pictures_.size()); }

    // Adds a picture, scaled to the list's size when it has another; returns its index.
    int Add(const QPixmap& picture);
    QPixmap Picture(int index) const;
    QIcon Icon(int index) const { return QIcon(Picture(index)); }

private:
    int width_;
    int height_;
    std::vector<QPixmap> pictures_;
};

} // namespace platform
