/*
 * Holds the caret and the anchor as character positions and moves them for keys, asking the layout
 * for lines, positions and x. place and selectAll set the ends, then call onMoved and report.
 * report fires the line and column listeners only when a value differs from the last one told.
 * move keeps a goal x so that a run of vertical moves holds its column.
 */
#include "platform/richtext/caret/CaretSelection.h"

#include <algorithm>

namespace platform::richtext {

int CaretSelection::clamp(int position) const
{
    // The highest position is characterCount() - 1.
    return std::clamp(position, 0, layout_.characterCount() - 1);
}

void CaretSelection::place(int position, bool extendSelection)
{
    caret_ = clamp(position);
    if (!extendSelection)
        anchor_ = caret_;
    // Any placement forgets the goal x; move sets it again after calling this.
    goalX_ = -1;
    if (onMoved)
        onMoved();
    report();
}

int CaretSelection::target(CaretMove move, int line, int goalX, int pageHeightTwips)
{
    switch (move) {
    case CaretMove::Left:
        return caret_ - 1;
    case CaretMove::Right:
        return caret_ + 1;
    case CaretMove::Up:
        return line > 0 ? layout_.positionAt(line - 1, goalX) : caret_;
    case CaretMove::Down:
        return layout_.index().hasLine(line + 1) ? layout_.positionAt(line + 1, goalX) : caret_;
    case CaretMove::PageUp:
    case CaretMove::PageDown: {
        // A page move goes one page height in twips from the top of the caret's line, then to
        // goalX on the line at that y.
        const int step = move == CaretMove::PageUp ? -pageHeightTwips : pageHeightTwips;
        return layout_.positionAt(layout_.lineAtY(layout_.lineTop(line) + step), goalX);
    }
    case CaretMove::LineStart:
        return layout_.lineStartPosition(line);
    case CaretMove::LineEnd:
        return layout_.lineEndPosition(line);
    case CaretMove::TextStart:
        return 0;
    case CaretMove::TextEnd:
        return layout_.characterCount() - 1;
    }
    return caret_;
}

void CaretSelection::move(CaretMove move, bool extendSelection, int pageHeightTwips)
{
    const bool vertical = move == CaretMove::Up || move == CaretMove::Down || move == CaretMove::PageUp
                          || move == CaretMove::PageDown;
    // The first vertical move takes the caret's own x and later ones reuse goalX_, so moving down
    // through a short line lands back at the same x further on. Horizontal moves pass -1, which
    // forgets it.
    const int goalX = vertical ? (goalX_ >= 0 ? goalX_ : x()) : -1;
    place(target(move, line(), goalX, pageHeightTwips), extendSelection);
    goalX_ = goalX;
}

void CaretSelection::selectAll()
{
    anchor_ = 0;
    caret_ = layout_.characterCount() - 1;
    goalX_ = -1;
    if (onMoved)
        onMoved();
    report();
}

void CaretSelection::keep(int caret, int anchor)
{
    caret_ = clamp(caret);
    anchor_ = clamp(anchor);
}

void CaretSelection::restart()
{
    caret_ = 0;
    anchor_ = 0;
    goalX_ = -1;
    // These are values no line or column takes, so the next report fires both listeners.
    reportedLine_ = -1;
    reportedColumn_ = -1;
}

int CaretSelection::line() { return layout_.lineOfPosition(caret_); }

int CaretSelection::column()
{
    return caret_ - layout_.lineStartPosition(line());
}

int CaretSelection::x()
{
    // edges holds the x of each character boundary on the line, indexed by column.
    return layout_.placement(line()).edges[static_cast<size_t>(column())];
}

void CaretSelection::report()
{
    const int l = line();
    const int c = column();
    if (l != reportedLine_) {
        reportedLine_ = l;
        if (onLineChanged)
            onLineChanged();
    }
    if (c != reportedColumn_) {
        reportedColumn_ = c;
        if (onColumnChanged)
            onColumnChanged();
    }
}

} // namespace platform::richtext
