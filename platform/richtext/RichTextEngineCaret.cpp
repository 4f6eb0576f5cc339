/*
 * Keeps the caret and the selection anchor as text positions and moves them by position or by
 * formatted line. Each caret update clears the goal x and the pending insertion attributes, then
 * reports. report fires each callback only when the caret's line or column differs from what it
 * last reported.
 */
#include "RichTextEngine.h"

#include "RichTextEngineImpl.h"

#include <algorithm>

namespace platform::richtext {

void RichTextEngine::Impl::report(RichTextEngine& engine)
{
    const int line = engine.caretLine();
    const int column = engine.caretColumn();
    if (line != reportedLine) {
        reportedLine = line;
        if (engine.onYPosChanged)
            engine.onYPosChanged();
    }
    if (column != reportedColumn) {
        reportedColumn = column;
        if (engine.onXPosChanged)
            engine.onXPosChanged();
    }
}

int RichTextEngine::caretPosition() const { return d->caret; }

void RichTextEngine::setCaret(int position, bool extendSelection)
{
    // A target out of range, such as -1 from Left at the start, is pulled back into the text by
    // clampPosition.
    d->caret = d->clampPosition(position);
    if (!extendSelection)
        d->anchor = d->caret;
    d->goalX = -1;
    d->insertion.reset();
    d->report(*this);
}

void RichTextEngine::moveCaret(CaretMove move, bool extendSelection, int pageHeightTwips)
{
    const bool vertical = move == CaretMove::Up || move == CaretMove::Down || move == CaretMove::PageUp
                          || move == CaretMove::PageDown;
    // A run of vertical moves keeps the x of its first move, so passing a short line does not pull
    // the caret left on the lines after it. Any other move drops this x.
    const int goalX = vertical ? (d->goalX >= 0 ? d->goalX : caretX()) : -1;
    const int line = caretLine();
    int target = d->caret;
    switch (move) {
    case CaretMove::Left:
        target = d->caret - 1;
        break;
    case CaretMove::Right:
        target = d->caret + 1;
        break;
    case CaretMove::Up:
        if (line > 0)
            target = positionAt(line - 1, goalX);
        break;
    case CaretMove::Down:
        if (line + 1 < lineCount())
            target = positionAt(line + 1, goalX);
        break;
    case CaretMove::PageUp:
    case CaretMove::PageDown: {
        const int step = move == CaretMove::PageUp ? -pageHeightTwips : pageHeightTwips;
        // With a page height of 4000 twips, PageDown goes to the line covering the point 4000
        // twips below the top of the caret's line. lineAtY clamps a point past either end of the
        // text.
        target = positionAt(lineAtY(d->layout.lineTop(line) + step), goalX);
        break;
    }
    case CaretMove::LineStart: {
        const FormattedLine l = this->line(line);
        target = positionOf(l.paragraph, l.start);
        break;
    }
    case CaretMove::LineEnd: {
        // A wrapped line ends before its last character: its end is the next line's start.
        const FormattedLine l = this->line(line);
        const bool lastLine = line + 1 == d->layout.firstLineOf(l.paragraph) + d->layout.linesOf(l.paragraph);
        target = positionOf(l.paragraph, l.start + (lastLine ? l.length : std::max(0, l.length - 1)));
        break;
    }
    case CaretMove::TextStart:
        target = 0;
        break;
    case CaretMove::TextEnd:
        target = textLength();
        break;
    }
    // setCaret resets goalX, so it is put back afterwards for the next vertical move.
    setCaret(target, extendSelection);
    d->goalX = goalX;
}

int RichTextEngine::caretColumn()
{
    const auto [paragraph, offset] = paragraphOf(d->caret);
    const auto [p, k] = d->layout.paragraphOfLine(d->layout.lineOf(paragraph, offset));
    // The column counts from the start of the formatted line, not of the paragraph: offset 50 on a
    // line starting at offset 40 gives 10.
    return offset - d->layout.lineBreak(p, k).start;
}

int RichTextEngine::caretLine() { return lineOfPosition(d->caret); }

int RichTextEngine::caretX()
{
    // The column indexes the line's edge list, which has one entry more than the line has
    // characters.
    return characterEdges(caretLine())[static_cast<size_t>(caretColumn())];
}

bool RichTextEngine::hasSelection() const { return d->caret != d->anchor; }
int RichTextEngine::selectionStart() const { return std::min(d->caret, d->anchor); }
int RichTextEngine::selectionEnd() const { return std::max(d->caret, d->anchor); }

void RichTextEngine::selectAll()
{
    d->anchor = 0;
    d->caret = textLength();
    d->goalX = -1;
    d->insertion.reset();
    d->report(*this);
}

// The caret does not move here, so the insertion attributes and the goal x stay as they are and
// nothing is reported.
void RichTextEngine::cancelSelection() { d->anchor = d->caret; }

QString RichTextEngine::selectedText() const
{
    if (!hasSelection())
        return {};
    const auto [first, from] = paragraphOf(selectionStart());
    const auto [last, to] = paragraphOf(selectionEnd());
    QString text;
    for (int p = first; p <= last; ++p) {
        text += d->document.string(p, p == first ? from : 0, p == last ? to : d->document.length(p));
        if (p < last)
            text += QLatin1Char('\n');
    }
    return text;
}

} // namespace platform::richtext
