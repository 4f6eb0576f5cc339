#pragma once

#include "platform/richtext/RichTextEngine.h"
#include "platform/richtext/render/RichTextPainter.h"

#include <QAbstractScrollArea>
#include <QTimer>

namespace platform::richtext {

// The screen side of the rich-text view: paints the visible formatted lines of its engine
// at 100 % zoom, moves the caret and the selection by keys and mouse, scrolls, copies the
// selection and refuses every edit and every drop. The wrap width follows WordWrap: the
// window's width when on, the page's text width when off. The text is laid out from the top as
// far as the screen needs, and the rest in idle time, the scroll range growing or shrinking as
// the true heights replace the estimates below the lines shown.
class RichTextWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit RichTextWidget(QWidget* parent = nullptr);
    ~RichTextWidget() override;

    RichTextEngine& engine() { return engine_; }
    const RichTextEngine& engine() const { return engine_; }

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);   // lays out again and repaints only when it changes

    // After a change of text, page or layout that the widget did not make: wrap width and
    // scroll ranges renewed, caret kept in view, repaint.
    void refresh();
    // Scrolls as little as needed to show the caret; a hidden view waits until it shows, as
    // its size until then is not the one the user sees.
    void ensureCaretVisible();
    // The selection as text to the clipboard; nothing happens without a selection.
    void copy();
    // Where the caret shows, in viewport pixels.
    QRect cursorRect();

    // Twips per screen pixel at 100 % zoom.
    double twipsPerPixel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The view keeps Tab and Shift+Tab for itself instead of moving the focus.
    bool focusNextPrevChild(bool next) override;

private:
    ScreenFrame frame() const;
    int toPixels(double twips) const;
    int positionAt(const QPointF& viewportPoint);
    void caretMoved();
    void updateWrapWidth();
    void updateScrollRanges();
    void setScrollRanges();
    void layOutInIdleTime();

    RichTextEngine engine_;
    RichTextPainter painter_;
    bool wordWrap_ = false;
    bool dragging_ = false;
    QTimer idleLayout_;
};

} // namespace platform::richtext
