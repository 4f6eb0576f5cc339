#pragma once

#include "RichTextEngine.h"

#include <QAbstractScrollArea>

namespace platform::richtext {

// The screen side of the rich-text view: paints the visible formatted lines of its engine
// at 100 % zoom, moves the caret and the selection by keys and mouse, scrolls, copies the
// selection and refuses every edit. The wrap width follows WordWrap: the window's width
// when on, the page's text width when off.
class RichTextWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit RichTextWidget(QWidget* parent = nullptr);
    ~RichTextWidget() override;

    RichTextEngine& engine() { return engine_; }
    const RichTextEngine& engine() const { return engine_; }

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);   // lays out again and repaints only when it changes

    // After a change of text or layout that the widget did not make: new scroll ranges,
    // caret kept in view, repaint.
    void refresh();
    void ensureCaretVisible();

    // Twips per screen pixel at 100 % zoom.
    double twipsPerPixel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateWrapWidth();
    void updateScrollRanges();

    RichTextEngine engine_;
    bool wordWrap_ = false;
    bool caretShown_ = true;
    int blinkTimer_ = 0;
};

} // namespace platform::richtext
