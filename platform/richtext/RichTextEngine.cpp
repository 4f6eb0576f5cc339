#include "RichTextEngine.h"

#include "RichTextEngineImpl.h"

#include <algorithm>

namespace platform::richtext {

RichTextEngine::RichTextEngine() : d(std::make_unique<Impl>(CharAttributes{}))
{
    d->layout.setWrapWidth(d->page.textWidth());
    d->layout.setPageHeight(d->page.textHeight());
}

RichTextEngine::~RichTextEngine() = default;

TextDocument& RichTextEngine::document() { return d->document; }
const TextDocument& RichTextEngine::document() const { return d->document; }

void RichTextEngine::documentChanged()
{
    d->insertion.reset();
    d->caret = d->clampPosition(d->caret);
    d->anchor = d->clampPosition(d->anchor);
}

int RichTextEngine::Impl::clampPosition(int position)
{
    return std::clamp(position, 0, layout.characterCount() - 1);
}

// --- settings

void RichTextEngine::setPageSettings(const PageSettings& page)
{
    d->page = page;
    d->layout.setPageHeight(page.textHeight());
}

const PageSettings& RichTextEngine::pageSettings() const { return d->page; }

void RichTextEngine::setDefaultAttributes(const CharAttributes& attributes) { d->defaults = attributes; }
const CharAttributes& RichTextEngine::defaultAttributes() const { return d->defaults; }

void RichTextEngine::setDefaultTabTwips(int twips) { d->layout.setTabWidth(twips); }
void RichTextEngine::setWrapWidth(int twips) { d->layout.setWrapWidth(twips); }
int RichTextEngine::wrapWidth() const { return d->layout.wrapWidth(); }
void RichTextEngine::setKeepFormFeeds(bool keep) { d->keepFormFeeds = keep; }

// --- paragraph edits

void RichTextEngine::setParagraphText(int paragraph, std::string_view utf8)
{
    const auto [caretParagraph, caretOffset] = paragraphOf(d->caret);
    const auto [anchorParagraph, anchorOffset] = paragraphOf(d->anchor);
    d->document.setText(paragraph, utf8);
    const int length = d->document.length(paragraph);
    auto keep = [&](int p, int offset) {
        return positionOf(p, p == paragraph ? std::min(offset, length) : offset);
    };
    d->caret = keep(caretParagraph, caretOffset);
    d->anchor = keep(anchorParagraph, anchorOffset);
    d->insertion.reset();
}

void RichTextEngine::removeParagraphs(std::span<const int> ascendingParagraphs)
{
    if (ascendingParagraphs.empty())
        return;
    const int count = d->document.paragraphCount();
    std::vector<bool> removed(static_cast<size_t>(count), false);
    for (int p : ascendingParagraphs)
        removed[static_cast<size_t>(p)] = true;
    // Where a paragraph of the old text ends up: its own new index, or the paragraph left
    // after it, or the one left before it.
    auto relocate = [&](int position) {
        const auto [p, offset] = paragraphOf(position);
        const int before = static_cast<int>(std::count(removed.begin(), removed.begin() + p, false));
        if (!removed[static_cast<size_t>(p)])
            return std::pair{before, offset};
        const bool anyAfter = std::find(removed.begin() + p, removed.end(), false) != removed.end();
        return std::pair{anyAfter ? before : std::max(0, before - 1), 0};
    };
    const auto caret = relocate(d->caret);
    const auto anchor = relocate(d->anchor);
    d->document.remove(ascendingParagraphs);
    d->caret = positionOf(caret.first, caret.second);
    d->anchor = positionOf(anchor.first, anchor.second);
    d->insertion.reset();
}

void RichTextEngine::setNewPageBefore(int paragraph, bool flag)
{
    if (d->document.newPageBefore(paragraph) != flag)
        d->document.setNewPageBefore(paragraph, flag);
}

void RichTextEngine::reformatAll()
{
    setNewPageBefore(0, false);
    d->layout.lineCount();
}

// --- layout queries

int RichTextEngine::lineCount() { return d->layout.lineCount(); }

FormattedLine RichTextEngine::line(int index)
{
    const auto [paragraph, k] = d->layout.paragraphOfLine(index);
    const LineBreak lb = d->layout.lineBreak(paragraph, k);
    const int clamped = d->layout.firstLineOf(paragraph) + k;
    FormattedLine line;
    line.paragraph = paragraph;
    line.start = lb.start;
    line.length = lb.length;
    line.top = d->layout.lineTop(clamped);
    line.height = lb.height;
    line.ascent = lb.ascent;
    line.width = lb.width;
    line.page = d->layout.pageOfLine(clamped);
    return line;
}

int RichTextEngine::lineAtY(int64_t yTwips) { return d->layout.lineAtY(yTwips); }
int64_t RichTextEngine::textHeight() { return d->layout.height(); }
int RichTextEngine::widestLine() { return d->layout.widest(); }

int RichTextEngine::numberOfPages()
{
    if (d->document.paragraphCount() == 1 && d->document.length(0) == 0)
        return 0;
    return d->layout.pageCount();
}

std::vector<int> RichTextEngine::characterEdges(int lineIndex)
{
    const auto [paragraph, k] = d->layout.paragraphOfLine(lineIndex);
    const LineBreak lb = d->layout.lineBreak(paragraph, k);
    return richtext::characterEdges(d->layout.context(), paragraph, lb.start, lb.length);
}

// --- positions

int RichTextEngine::textLength() const { return d->layout.characterCount() - 1; }

int RichTextEngine::positionOf(int paragraph, int offset) const { return d->layout.positionOf(paragraph, offset); }

std::pair<int, int> RichTextEngine::paragraphOf(int position) const { return d->layout.paragraphOf(position); }

int RichTextEngine::lineOfPosition(int position)
{
    const auto [paragraph, offset] = paragraphOf(position);
    return d->layout.lineOf(paragraph, offset);
}

int RichTextEngine::positionAt(int lineIndex, int xTwips)
{
    const auto [paragraph, k] = d->layout.paragraphOfLine(lineIndex);
    const LineBreak lb = d->layout.lineBreak(paragraph, k);
    const std::vector<int> edges = richtext::characterEdges(d->layout.context(), paragraph, lb.start, lb.length);
    // The end of a wrapped line is the start of the next one, so it is not offered here.
    const bool lastLine = k + 1 == d->layout.linesOf(paragraph);
    const int last = lastLine || lb.length == 0 ? lb.length : lb.length - 1;
    int column = 0;
    while (column < last && xTwips * 2 >= edges[static_cast<size_t>(column)] + edges[static_cast<size_t>(column) + 1])
        ++column;
    return positionOf(paragraph, lb.start + column);
}

} // namespace platform::richtext
