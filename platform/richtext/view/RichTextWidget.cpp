/*
 * Connects a RichTextEngine, a RichTextPainter and the scroll area's bars; positions are kept in
 * twips and turned into pixels at the screen's logical DPI through frame() and toPixels(). Each
 * caret change from keys or mouse ends in caretMoved(), which calls ensureCaretVisible(), which
 * renews the scroll ranges before scrolling. Layout grows in steps: updateScrollRanges() starts a
 * zero-interval single-shot timer while the engine reports unfinished layout, and each tick lays
 * out more and resizes the scroll bars, restarting itself until the engine is done.
 */
#include "platform/richtext/view/RichTextWidget.h"

#include "platform/richtext/view/RichTextInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::richtext {

namespace {

// Room between the frame and the text on the left and right.
constexpr int kIndentPixels = 4;
// Twips per inch, so twipsPerPixel() is 1440 / logical DPI: 15 at 96 DPI.
constexpr int kTwipsPerInch = 1440;

} // namespace

RichTextWidget::RichTextWidget(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // With interval 0 the timer fires as soon as the event loop is free, so layout runs between
    // user events rather than blocking them.
    idleLayout_.setSingleShot(true);
    idleLayout_.setInterval(0);
    connect(&idleLayout_, &QTimer::timeout, this, &RichTextWidget::layOutInIdleTime);
    // The wrap width is set before the first show, so the engine never lays out at its default
    // width.
    updateWrapWidth();
}

RichTextWidget::~RichTextWidget() = default;

double RichTextWidget::twipsPerPixel() const
{
    return static_cast<double>(kTwipsPerInch) / logicalDpiX();
}

int RichTextWidget::toPixels(double twips) const
{
    // Scroll bars count in ints; a text taller than that many pixels ends at the last.
    return static_cast<int>(std::clamp(std::round(twips / twipsPerPixel()), double(INT_MIN), double(INT_MAX)));
}

ScreenFrame RichTextWidget::frame() const
{
    // Scrolling shifts the origin the opposite way: with the horizontal bar at 10 the text's left
    // edge lies at pixel 4 - 10 = -6.
    return {twipsPerPixel(), QPointF(kIndentPixels - horizontalScrollBar()->value(), -verticalScrollBar()->value())};
}

void RichTextWidget::setWordWrap(bool on)
{
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    refresh();
}

void RichTextWidget::refresh()
{
    updateWrapWidth();
    ensureCaretVisible();
    viewport()->update();
}

void RichTextWidget::updateWrapWidth()
{
    // With wrap on, the viewport less both indents, in twips: 300 px at 15 twips/px gives (300 -
    // 8) * 15 = 4380; the floor of 1 covers a viewport narrower than the indents.
    const int twips = wordWrap_
        ? std::max(1, static_cast<int>((viewport()->width() - 2 * kIndentPixels) * twipsPerPixel()))
        : engine_.pageSettings().textWidth();
    if (twips != engine_.wrapWidth())
        engine_.setWrapWidth(twips);
}

void RichTextWidget::updateScrollRanges()
{
    setScrollRanges();
    // The timer is started only when idle, so calls made while it is pending do not restart or
    // stack it.
    if (!idleLayout_.isActive() && !engine_.layoutComplete())
        idleLayout_.start();
}

void RichTextWidget::layOutInIdleTime()
{
    engine_.layOutMore();
    setScrollRanges();
    if (!engine_.layoutComplete())
        idleLayout_.start();
}

void RichTextWidget::setScrollRanges()
{
    QScrollBar* vertical = verticalScrollBar();
    // The range is the estimated height less one screen, never negative, so a short text cannot
    // scroll; the single step is the height of the first line.
    vertical->setRange(0, std::max(0, toPixels(engine_.estimatedTextHeight()) - viewport()->height()));
    vertical->setPageStep(viewport()->height());
    vertical->setSingleStep(std::max(1, toPixels(engine_.line(0).height)));

    QScrollBar* horizontal = horizontalScrollBar();
    const int contentWidth = toPixels(engine_.widestLine()) + 2 * kIndentPixels;
    horizontal->setRange(0, std::max(0, contentWidth - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    // A click on a horizontal arrow moves a twentieth of the viewport, at least one pixel.
    horizontal->setSingleStep(std::max(1, viewport()->width() / 20));
}

void RichTextWidget::ensureCaretVisible()
{
    // Laying out as far as the caret tells more of the text's height.
    const FormattedLine line = engine_.line(engine_.caretLine());
    updateScrollRanges();
    if (!isVisible())
        return;
    const int top = toPixels(line.top);
    const int bottom = toPixels(line.top + line.height);
    QScrollBar* vertical = verticalScrollBar();
    // A line above the view is brought to the top; one below is brought up until its bottom is at
    // the viewport's bottom, but never past its own top, so a line taller than the viewport shows
    // its top.
    if (top < vertical->value())
        vertical->setValue(top);
    else if (bottom > vertical->value() + viewport()->height())
        vertical->setValue(std::min(top, bottom - viewport()->height()));

    // The caret is kept at least kIndentPixels from either edge of the viewport.
    const int x = kIndentPixels + toPixels(engine_.caretX());
    QScrollBar* horizontal = horizontalScrollBar();
    if (x - kIndentPixels < horizontal->value())
        horizontal->setValue(x - kIndentPixels);
    else if (x + kIndentPixels > horizontal->value() + viewport()->width())
        horizontal->setValue(x + kIndentPixels - viewport()->width());
}

void RichTextWidget::copy()
{
    if (engine_.hasSelection())
        QGuiApplication::clipboard()->setText(engine_.selectedText());
}

QRect RichTextWidget::cursorRect()
{
    return RichTextPainter::caretRect(engine_, frame()).toAlignedRect();
}

void RichTextWidget::caretMoved()
{
    ensureCaretVisible();
    viewport()->update();
}

int RichTextWidget::positionAt(const QPointF& viewportPoint)
{
    const ScreenFrame f = frame();
    // The inverse of ScreenFrame's mapping; points left of or above the text are clamped to 0, and
    // y is kept in 64 bits because a long text's height in twips can pass the range of int.
    const double yTwips = (viewportPoint.y() - f.origin.y()) * f.twipsPerPixel;
    const double xTwips = (viewportPoint.x() - f.origin.x()) * f.twipsPerPixel;
    return engine_.positionAtPoint(std::max(0, static_cast<int>(std::lround(xTwips))),
                                   std::max<int64_t>(0, static_cast<int64_t>(yTwips)));
}

void RichTextWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const ScreenFrame f = frame();
    // Only the lines that cross the damaged rectangle are painted.
    painter_.paintLines(painter, engine_, f, event->rect(), palette());
    // The caret is drawn only with focus, which is why focus changes repaint the viewport.
    if (hasFocus())
        painter_.paintCaret(painter, engine_, f, palette());
}

void RichTextWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (wordWrap_)
        updateWrapWidth();
    updateScrollRanges();
}

void RichTextWidget::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // After the scroll area has shown or hidden the scroll bars for the ranges set while
    // hidden, which it does in a queued call, so the caret is placed in the final viewport.
    QMetaObject::invokeMethod(this, &RichTextWidget::ensureCaretVisible, Qt::QueuedConnection);
}

void RichTextWidget::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Insert copies as well as the platform's copy keys.
    if (event->matches(QKeySequence::Copy)
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // The view stays where it is, as it does in other editors.
        engine_.selectAll();
        viewport()->update();
        return;
    }
    if (const std::optional<CaretMove> move = caretMoveForKey(event->key(), event->modifiers())) {
        const int pageTwips = static_cast<int>(viewport()->height() * twipsPerPixel());
        // The caret line's top before the move is kept, so the page keys can scroll the view by
        // exactly the distance the caret moved.
        const int topBefore = engine_.line(engine_.caretLine()).top;
        engine_.moveCaret(*move, event->modifiers().testFlag(Qt::ShiftModifier), pageTwips);
        if (*move == CaretMove::PageUp || *move == CaretMove::PageDown) {
            // The view turns the same page as the caret, so the caret keeps its place on screen.
            updateScrollRanges();
            QScrollBar* vertical = verticalScrollBar();
            // For example, a caret line whose top moves from 3000 to 9000 twips at 15 twips/px
            // scrolls the view down 400 pixels.
            vertical->setValue(vertical->value() + toPixels(engine_.line(engine_.caretLine()).top - topBefore));
        }
        caretMoved();
        return;
    }
    // Taken and dropped, so a parent cannot turn it into a focus move.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return;
    // The text is read-only: every other key is left to the window.
    event->ignore();
}

bool RichTextWidget::focusNextPrevChild(bool)
{
    // Returning false keeps the focus here, so Tab and Shift+Tab reach keyPressEvent, which drops
    // them.
    return false;
}

void RichTextWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // With Shift the existing anchor stays and the selection extends to the click.
    engine_.setCaret(positionAt(event->position()), event->modifiers().testFlag(Qt::ShiftModifier));
    caretMoved();
}

void RichTextWidget::mouseMoveEvent(QMouseEvent* event)
{
    // dragging_ is set only by a left press on this widget, so a drag begun elsewhere does not
    // select.
    if (!dragging_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    const int position = positionAt(event->position());
    // No caret change, no repaint.
    if (position == engine_.caretPosition())
        return;
    engine_.setCaret(position, true);
    caretMoved();
}

void RichTextWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

void RichTextWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [paragraph, offset] = engine_.paragraphOf(positionAt(event->position()));
    const auto [first, end] = wordAround(engine_.document(), paragraph, offset);
    if (first == end)
        return;
    // The caret is set at the word's start and then extended to its end, so the selection covers
    // the word and the caret sits after it; a click outside any word leaves the caret where the
    // press put it.
    engine_.setCaret(engine_.positionOf(paragraph, first));
    engine_.setCaret(engine_.positionOf(paragraph, end), true);
    caretMoved();
}

void RichTextWidget::scrollContentsBy(int, int)
{
    // Painting reads the scroll values through frame(), so the whole viewport is repainted rather
    // than its pixels moved.
    viewport()->update();
}

void RichTextWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void RichTextWidget::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace platform::richtext
