#pragma once

#include "platform/richtext/caret/CaretMove.h"
#include "platform/richtext/layout/TextLayout.h"

#include <functional>

namespace platform::richtext {

// The caret and the selection's other end (the anchor), as positions in the text, with the
// x that vertical moves aim for. Tells its listener of every caret update, and of a caret
// line or column that differs from the last one it told.
class CaretSelection {
public:
    explicit CaretSelection(TextLayout& layout) : layout_(layout) {}

    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    int start() const { return std::min(caret_, anchor_); }
    int end() const { return std::max(caret_, anchor_); }

    void place(int position, bool extendSelection);
    void move(CaretMove move, bool extendSelection, int pageHeightTwips);
    void selectAll();
    void cancel() { anchor_ = caret_; }
    // Both ends at once, after the text under them changed; no report.
    void keep(int caret, int anchor);
    // A new text: both ends at its start, and the next report tells line and column anew.
    void restart();

    int line();     // formatted lines before the caret's line
    int column();   // characters before the caret on its formatted line
    int x();        // twips from the text's left edge

    // Tells the listeners what changed since the last report.
    void report();

    std::function<void()> onMoved;
    std::function<void()> onLineChanged;
    std::function<void()> onColumnChanged;

private:
    int clamp(int position) const;
    int target(CaretMove move, int line, int goalX, int pageHeightTwips);

    TextLayout& layout_;
    int caret_ = 0;
    int anchor_ = 0;
    int goalX_ = -1;   // kept over vertical moves
    int reportedLine_ = -1;
    int reportedColumn_ = -1;
};

} // namespace platform::richtext
