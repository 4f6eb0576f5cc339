/*
 * Loads RTF tables into the view through a temporary file and checks their layout with the mouse
 * and in grabbed pixels. One test checks that a click beside a tall cell lands in the neighbouring
 * cell. The other checks that cell shading fills the whole cell and that a bottom border lies on
 * the row's bottom edge. Twips from the RTF are converted to screen pixels with pixels(), so
 * expected points follow the display's DPI.
 */
#include "ViewFixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace widget_test {
namespace {

class TableView : public ViewFixture {
protected:
    void show(const std::string& rtf)
    {
        const QString path = dir.filePath("table.rtf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf.data(), static_cast<qint64>(rtf.size()));
        file.close();
        // Loading goes through the engine's file path, as for a file the program opens; refresh
        // and settle then let the view paint the result.
        view.engine().loadFile(path);
        view.refresh();
        settle();
    }

    // Twips are 1/1440 inch. At 96 DPI, 2000 twips is 2000 * 96 / 1440 = 133 pixels after
    // truncation.
    int pixels(double twips) const { return static_cast<int>(twips * view.logicalDpiX() / 1440.0); }

    QTemporaryDir dir;
};

// Paragraphs: "one" 0, "two" 1, "three" 2 in the first cell, "right" 3 in the second.
constexpr const char* kTallFirstCell =
    "{\\rtf1 \\trowd\\cellx2000\\cellx5000\\pard\\intbl one\\par two\\par three\\cell right\\cell\\row}";

TEST_F(TableView, ClickBesideATallCellLandsInTheCellUnderIt)
{
    show(kTallFirstCell);
    // positionOf takes a paragraph and an offset within it. Paragraph 3 is "right", alone at the
    // top of the second cell.
    const QPoint right = pointOf(view.engine().positionOf(3, 0));
    const QPoint three = pointOf(view.engine().positionOf(2, 0));
    ASSERT_GT(three.y(), right.y());

    // The click is at the height of "three" but inside the second cell, which has no text there,
    // so the caret must go to that cell's own paragraph.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(right.x() + 1, three.y()));
    // paragraphOf gives a pair whose first member is the paragraph index.
    EXPECT_EQ(view.engine().paragraphOf(view.engine().caretPosition()).first, 3);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(three.x() + 1, three.y()));
    EXPECT_EQ(view.engine().paragraphOf(view.engine().caretPosition()).first, 2);
}

TEST_F(TableView, DrawsCellShadingUnderTheTextAndBordersOnTheEdges)
{
    // In the colour table, index 1 is red and index 2 is blue. The first cell is shaded red, and
    // the second cell has a blue single bottom border 60 twips wide.
    show("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
         "\\trowd\\clcbpat1\\cellx2000\\clbrdrb\\brdrs\\brdrw60\\brdrcf2\\cellx5000"
         "\\pard\\intbl one\\par two\\par three\\cell right\\cell\\row\\pard after\\par}");
    const QImage image = view.viewport()->grab().toImage();
    const QPoint one = pointOf(0);
    const QPoint three = pointOf(view.engine().positionOf(2, 0));
    const QPoint after = pointOf(view.engine().positionOf(4, 0));
    // All lines are one height, so halfway between "three" and "after" is taken as the row's
    // bottom edge.
    const int rowBottom = (three.y() + after.y()) / 2;   // lines of one height: where "after" starts
    // The first cell is taken to begin at the x of "one", so its right edge is 2000 twips further
    // right.
    const int cellOneRight = one.x() + pixels(2000);

    // The shading fills the first cell from its left edge to its right, rows of text and all.
    const auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    // The check is 3 pixels inside the right edge, both at the first line and at the third, so the
    // shading covers the whole tall cell.
    EXPECT_TRUE(isRed(image.pixelColor(cellOneRight - 3, one.y() + 2)));
    EXPECT_TRUE(isRed(image.pixelColor(cellOneRight - 3, three.y())));
    EXPECT_FALSE(isRed(image.pixelColor(cellOneRight + 3, one.y() + 2)));
    // Just below the row, at "after", nothing is shaded.
    EXPECT_FALSE(isRed(image.pixelColor(one.x() + 3, after.y() + 4)));

    // The second cell's bottom border runs along the row's bottom, which "after" starts at.
    const auto isBlue = [](const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    int blue = 0;
    // The scan uses the middle of the second cell, 1500 twips past its 2000-twip left edge in its
    // 3000-twip width, across 3 pixels either side of the estimated bottom.
    for (int y = rowBottom - 3; y <= rowBottom + 3; ++y)
        blue += isBlue(image.pixelColor(cellOneRight + pixels(1500), y)) ? 1 : 0;
    // At 96 DPI a 60-twip border is 4 pixels, so at least 2 blue pixels must fall within the
    // window.
    EXPECT_GE(blue, 2);
    EXPECT_FALSE(isBlue(image.pixelColor(cellOneRight + pixels(1500), one.y() + 2)));
    // The first cell has no border, so its bottom edge is not blue.
    EXPECT_FALSE(isBlue(image.pixelColor(one.x() + 3, rowBottom)));
}

} // namespace
} // namespace widget_test
