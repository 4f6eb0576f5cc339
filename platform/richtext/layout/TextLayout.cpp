#include "platform/richtext/layout/TextLayout.h"

namespace platform::richtext {

void TextLayout::forget()
{
    fonts_.forget();
    index_.invalidateAll();
}

FormattedLine TextLayout::line(int index)
{
    const auto [paragraph, k] = index_.paragraphOfLine(index);
    const LineBreak lb = index_.lineBreak(paragraph, k);
    const int clamped = index_.firstLineOf(paragraph) + k;
    FormattedLine line;
    line.paragraph = paragraph;
    line.start = lb.start;
    line.length = lb.length;
    line.top = index_.lineTop(clamped);
    line.height = lb.height;
    line.ascent = lb.ascent;
    line.width = lb.width;
    line.x = lb.x;
    line.above = lb.above;
    line.below = lb.below;
    line.page = index_.pageOfLine(clamped);
    return line;
}

LinePlacement TextLayout::placement(int lineIndex)
{
    const auto [paragraph, k] = index_.paragraphOfLine(lineIndex);
    return placeLine(index_.context(), paragraph, index_.lineBreak(paragraph, k));
}

int TextLayout::lineOfPosition(int position)
{
    const auto [paragraph, offset] = paragraphOf(position);
    return index_.lineOf(paragraph, offset);
}

int TextLayout::lastCaretColumn(int paragraph, int lineInParagraph, const LineBreak& line)
{
    const bool lastLine = lineInParagraph + 1 == index_.linesOf(paragraph);
    return lastLine || line.length == 0 ? line.length : line.length - 1;
}

int TextLayout::positionAt(int lineIndex, int xTwips)
{
    const auto [paragraph, k] = index_.paragraphOfLine(lineIndex);
    const LineBreak lb = index_.lineBreak(paragraph, k);
    const std::vector<int> edges = placeLine(index_.context(), paragraph, lb).edges;
    const int last = lastCaretColumn(paragraph, k, lb);
    int column = 0;
    while (column < last
           && int64_t{xTwips} * 2 >= int64_t{edges[static_cast<size_t>(column)]} + edges[static_cast<size_t>(column) + 1])
        ++column;
    return positionOf(paragraph, lb.start + column);
}

int TextLayout::lineStartPosition(int lineIndex)
{
    const auto [paragraph, k] = index_.paragraphOfLine(lineIndex);
    return positionOf(paragraph, index_.lineBreak(paragraph, k).start);
}

int TextLayout::lineEndPosition(int lineIndex)
{
    const auto [paragraph, k] = index_.paragraphOfLine(lineIndex);
    const LineBreak lb = index_.lineBreak(paragraph, k);
    return positionOf(paragraph, lb.start + lastCaretColumn(paragraph, k, lb));
}

} // namespace platform::richtext
