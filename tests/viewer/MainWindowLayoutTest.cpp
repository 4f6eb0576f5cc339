/*
 * Checks the main window's fonts and sizes after start(). The menu bar, the File menu and the
 * status bar with its panels keep the application's default fonts rather than the form's. The
 * client area is split among the toolbar, the view and the status bar. The toolbar's pictures come
 * from the image list, and its separators are 8 pixels wide.
 */
#include "ViewerTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Compares the family, both size forms (QFont reports -1 for the form not in use), weight and
// italic; other attributes are ignored.
bool sameFont(const QFont& a, const QFont& b)
{
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.pixelSize() == b.pixelSize()
        && a.weight() == b.weight() && a.italic() == b.italic();
}

// The form's font (Arial, 11 pixels) is shown by no component.
TEST_F(ViewerTest, MenuAndStatusBarKeepTheSystemsFonts)
{
    start();
    EXPECT_EQ(form->font().family(), "Arial");
    EXPECT_EQ(form->font().pixelSize(), 11);

    QMenuBar* bar = form->menuBar();
    // QApplication::font(widget) is the default for the widget's class, so a match together with a
    // mismatch against the form's font shows the form's font did not reach it.
    EXPECT_TRUE(sameFont(bar->font(), QApplication::font(bar)));
    EXPECT_FALSE(sameFont(bar->font(), form->font()));
    auto* fileMenu = form->File1->Action()->menu<QMenu*>();
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_TRUE(sameFont(fileMenu->font(), QApplication::font(fileMenu)));
    EXPECT_FALSE(sameFont(fileMenu->font(), form->font()));

    for (QWidget* status : {static_cast<QWidget*>(form->StatusBar1), static_cast<QWidget*>(form->StatusPanel0),
                            static_cast<QWidget*>(form->StatusPanel1)}) {
        EXPECT_TRUE(sameFont(status->font(), QApplication::font(form->StatusBar1)));
        EXPECT_FALSE(sameFont(status->font(), form->font()));
    }
}

// The client area below the menu bar is 632 x 407 and holds the toolbar, the view and the
// status bar.
TEST_F(ViewerTest, ClientAreaHoldsToolbarViewAndStatusBar)
{
    start();
    EXPECT_EQ(form->width(), 632);
    // The menu bar's height is taken off, so 407 is the client height alone.
    EXPECT_EQ(form->height() - form->menuBar()->height(), 407);
    EXPECT_EQ(form->ToolBar1->height(), 31);
    EXPECT_EQ(form->StatusBar1->height(), 19);
    // 407 - 31 - 19 leaves 357 pixels for the view.
    EXPECT_EQ(form->MainwpText->height(), 407 - 31 - 19);
    EXPECT_EQ(form->MainwpText->width(), 632);
}

TEST_F(ViewerTest, ToolbarTakesItsPicturesFromTheImageList)
{
    start();
    ASSERT_EQ(form->ImageList1->Count(), 3);
    EXPECT_EQ(form->ImageList1->Width(), 20);
    EXPECT_EQ(form->ImageList1->Height(), 20);
    const QAction* buttons[] = {form->ToolButton1, form->TBPrint, form->ToolButton7};
    for (int i = 0; i < 3; ++i) {
        const QImage picture = form->ImageList1->Picture(i).toImage();
        EXPECT_EQ(picture.size(), QSize(20, 20));
        EXPECT_TRUE(picture.hasAlphaChannel());
        // Pixel (0, 19) is the bottom-left corner; alpha 0 there shows the background is
        // transparent.
        EXPECT_EQ(qAlpha(picture.pixel(0, 19)), 0) << "transparent background, picture " << i;
        // Converting to the image list's format makes QImage equality compare pixels rather than
        // formats.
        EXPECT_EQ(buttons[i]->icon().pixmap(20, 20).toImage().convertToFormat(picture.format()), picture);
    }
    // Guards against the buttons sharing a single picture.
    EXPECT_NE(form->ImageList1->Picture(0).toImage(), form->ImageList1->Picture(1).toImage());
}

TEST_F(ViewerTest, ToolbarSeparatorsAreEightPixelsWide)
{
    start();
    for (QAction* separator : {form->ToolButton3, form->ToolButton6}) {
        EXPECT_TRUE(separator->isSeparator());
        EXPECT_EQ(form->ToolBar1->widgetForAction(separator)->width(), 8);
    }
    const int openRight = form->ToolBar1->widgetForAction(form->ToolButton1)->geometry().right();
    const int printLeft = form->ToolBar1->widgetForAction(form->TBPrint)->geometry().left();
    // geometry().right() is left + width - 1, so the gap in pixels is printLeft - openRight - 1,
    // and it must be at least the separator's width.
    EXPECT_GE(printLeft - openRight - 1, 8);
}

} // namespace
