#include "ViewFixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

namespace widget_test {
namespace {

// The view showing an RTF file, wrapped at its own width.
class FormattedPaint : public ViewFixture {
protected:
    void show(const std::string& rtf)
    {
        const QString path = dir.filePath("fixture.rtf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf.data(), static_cast<qint64>(rtf.size()));
        file.close();
        view.engine().loadFile(path);
        view.setWordWrap(true);
        view.refresh();
        settle();
    }

    // Pixels that pass `test` between two caret positions on the same line, in its text band.
    int pixelsBetween(int from, int to, const std::function<bool(const QColor&)>& test)
    {
        const QPoint left = pointOf(from);
        const QPoint right = pointOf(to);
        const QImage image = view.viewport()->grab().toImage();
        int count = 0;
        for (int y = left.y() - 4; y <= left.y() + 4; ++y)
            for (int x = left.x() + 2; x < right.x() - 1; ++x)
                count += test(image.pixelColor(x, y)) ? 1 : 0;
        return count;
    }

    QTemporaryDir dir;
};

const auto isInk = [](const QColor& c) { return c.lightness() < 128; };

TEST_F(FormattedPaint, DrawsAlignedLinesLeadersAndBackgroundsWhereTheLayoutPutsThem)
{
    show("{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}"
         "\\qr right\\par"
         "\\pard\\tldot\\tx2880 a\\tab b\\par"
         "\\pard a\\tab\\tab\\tab\\tab b\\par"
         "\\pard{\\highlight1 marked}\\par}");
    const int viewWidth = view.viewport()->width();

    // "right" ends at the right edge: nothing drawn left of its first character.
    const QPoint start = pointOf(0);
    EXPECT_GT(start.x(), viewWidth / 2);
    EXPECT_EQ(pixelsBetween(0, 0, isInk), 0);
    EXPECT_GT(pixelsBetween(0, 5, isInk), 0);

    // The dotted leader fills the tab's gap; a tab without one stays blank.
    const int leaderTab = 7;   // "right" and its paragraph end, then "a"
    EXPECT_GT(pointOf(leaderTab + 1).x() - pointOf(leaderTab).x(), 100);
    EXPECT_GT(pixelsBetween(leaderTab, leaderTab + 1, isInk), 10);
    const int plainTab = leaderTab + 4;
    EXPECT_EQ(pixelsBetween(plainTab, plainTab + 4, isInk), 0);

    const int marked = plainTab + 6;
    const auto isYellow = [](const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; };
    EXPECT_GT(pixelsBetween(marked, marked + 6, isYellow), 30);
    EXPECT_EQ(pixelsBetween(leaderTab, leaderTab + 1, isYellow), 0);
}

} // namespace
} // namespace widget_test
