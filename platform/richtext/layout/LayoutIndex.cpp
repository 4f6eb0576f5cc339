#include "platform/richtext/layout/LayoutIndex.h"

#include <algorithm>
#include <climits>

namespace platform::richtext {

LayoutIndex::LayoutIndex(TextDocument& document, FontTable& fonts) : document_(document), fonts_(fonts) {}

void LayoutIndex::setWrapWidth(int twips)
{
    if (twips != wrapWidth_) {
        wrapWidth_ = twips;
        stale_ = true;
    }
}

void LayoutIndex::setTabWidth(int twips)
{
    twips = std::max(1, twips);
    if (twips != tabWidth_) {
        tabWidth_ = twips;
        stale_ = true;
    }
}

void LayoutIndex::setPageHeight(int twips)
{
    twips = std::max(1, twips);
    if (twips != pageHeight_) {
        pageHeight_ = twips;
        pagesKnown_ = 1;
    }
}

void LayoutIndex::invalidateAll()
{
    stale_ = true;
}

int LayoutIndex::blockCount() const
{
    return (document_.paragraphCount() + kBlock - 1) / kBlock;
}

int LayoutIndex::blockEnd(int block) const
{
    return std::min(document_.paragraphCount(), (block + 1) * kBlock);
}

void LayoutIndex::refresh()
{
    const DocumentChanges& changes = document_.changes();
    if (stale_ || changes.all) {
        rebuild();
        return;
    }
    if (!changes.paragraphs.empty()) {
        const LayoutContext current = context();
        for (int paragraph : changes.paragraphs) {
            // A row's height and its cells' places depend on all of its paragraphs.
            const auto [first, last] = rows_.cellOf(paragraph) ? rows_.rowAround(paragraph) : std::pair{paragraph, paragraph};
            for (int p = first; p <= last; ++p) {
                layOut(p, current);
                staleBlocks_.push_back(p / kBlock);
            }
        }
        document_.forgetChanges();
    }
    if (!staleBlocks_.empty())
        renewSums();
}

void LayoutIndex::layOut(int paragraph, const LayoutContext& context)
{
    Entry& entry = entries_[static_cast<size_t>(paragraph)];
    entry.newPage = paragraph > 0 && document_.newPageBefore(paragraph);
    LineBreak only;
    if (singleLine(context, paragraph, only)) {
        entry.lines = 1;
        entry.height = only.height;
        widest_ = std::max(widest_, only.width);
        if (!wrapped_.empty())
            wrapped_.erase(paragraph);
        return;
    }
    breakParagraph(context, paragraph, scratch_);
    entry.lines = static_cast<uint32_t>(scratch_.size());
    entry.height = 0;
    for (const LineBreak& line : scratch_) {
        entry.height += line.height;
        widest_ = static_cast<int>(std::clamp<int64_t>(int64_t(line.x) + line.width + line.spread, widest_, INT_MAX));
    }
    if (rows_.cellOf(paragraph))
        entry.height = rows_.advance(paragraph, scratch_);
    // A paragraph of one line is broken again when asked for, as cheaply as it was here.
    if (scratch_.size() > 1)
        wrapped_[paragraph] = scratch_;
    else if (!wrapped_.empty())
        wrapped_.erase(paragraph);
}

void LayoutIndex::rebuild()
{
    const int count = document_.paragraphCount();
    const int blocks = blockCount();
    entries_.assign(static_cast<size_t>(count), Entry{});
    wrapped_.clear();
    rows_.clear();
    widest_ = 0;
    const LayoutContext current = context();
    for (int p = 0; p < count; ++p)
        layOut(p, current);
    blockTotals_.resize(static_cast<size_t>(blocks));
    for (int block = 0; block < blocks; ++block)
        blockTotals_[static_cast<size_t>(block)] = blockSums(block);
    blockStarts_.assign(static_cast<size_t>(blocks) + 1, Sums{});
    chainStartsFrom(0);
    pageStarts_.assign(static_cast<size_t>(blocks) + 1, PageState{});
    document_.forgetChanges();
    staleBlocks_.clear();
    pagesKnown_ = 1;
    stale_ = false;
}

void LayoutIndex::renewSums()
{
    std::sort(staleBlocks_.begin(), staleBlocks_.end());
    staleBlocks_.erase(std::unique(staleBlocks_.begin(), staleBlocks_.end()), staleBlocks_.end());
    for (int block : staleBlocks_)
        blockTotals_[static_cast<size_t>(block)] = blockSums(block);
    const int first = staleBlocks_.front();
    chainStartsFrom(first);
    pagesKnown_ = std::min(pagesKnown_, first + 1);
    staleBlocks_.clear();
}

LayoutIndex::Sums LayoutIndex::blockSums(int block) const
{
    Sums totals;
    const int end = blockEnd(block);
    for (int p = blockFirst(block); p < end; ++p) {
        const Entry& entry = entries_[static_cast<size_t>(p)];
        totals.characters += document_.length(p) + 1;
        totals.lines += entry.lines;
        totals.height += entry.height;
    }
    return totals;
}

// The running totals at each block start, from `block` on, after its totals changed.
void LayoutIndex::chainStartsFrom(int block)
{
    for (size_t b = static_cast<size_t>(block); b < blockTotals_.size(); ++b) {
        const Sums& at = blockStarts_[b];
        const Sums& add = blockTotals_[b];
        blockStarts_[b + 1] = Sums{at.characters + add.characters, at.lines + add.lines, at.height + add.height};
    }
}

int LayoutIndex::blockContaining(int64_t Sums::*field, int64_t value) const
{
    const auto after = std::upper_bound(blockStarts_.begin(), blockStarts_.end(), value,
                                        [field](int64_t v, const Sums& s) { return v < s.*field; });
    const int block = static_cast<int>(after - blockStarts_.begin()) - 1;
    return std::clamp(block, 0, static_cast<int>(blockTotals_.size()) - 1);
}

int LayoutIndex::characterCount()
{
    refresh();
    return static_cast<int>(blockStarts_.back().characters);
}

int LayoutIndex::lineCount()
{
    refresh();
    return static_cast<int>(blockStarts_.back().lines);
}

int64_t LayoutIndex::height()
{
    refresh();
    return blockStarts_.back().height;
}

int LayoutIndex::widest()
{
    refresh();
    return widest_;
}

int LayoutIndex::positionOf(int paragraph, int offset)
{
    refresh();
    const int block = paragraph / kBlock;
    int64_t position = blockStarts_[static_cast<size_t>(block)].characters;
    for (int p = blockFirst(block); p < paragraph; ++p)
        position += document_.length(p) + 1;
    return static_cast<int>(position + offset);
}

std::pair<int, int> LayoutIndex::paragraphOf(int position)
{
    refresh();
    const int64_t clamped = std::clamp<int64_t>(position, 0, blockStarts_.back().characters - 1);
    const int block = blockContaining(&Sums::characters, clamped);
    int64_t start = blockStarts_[static_cast<size_t>(block)].characters;
    int p = blockFirst(block);
    while (p + 1 < blockEnd(block) && start + document_.length(p) + 1 <= clamped)
        start += document_.length(p++) + 1;
    return {p, static_cast<int>(clamped - start)};
}

int LayoutIndex::firstLineOf(int paragraph)
{
    refresh();
    const int block = paragraph / kBlock;
    int64_t line = blockStarts_[static_cast<size_t>(block)].lines;
    for (int p = blockFirst(block); p < paragraph; ++p)
        line += entries_[static_cast<size_t>(p)].lines;
    return static_cast<int>(line);
}

int LayoutIndex::linesOf(int paragraph)
{
    refresh();
    return static_cast<int>(entries_[static_cast<size_t>(paragraph)].lines);
}

int LayoutIndex::lineOf(int paragraph, int offset)
{
    const int first = firstLineOf(paragraph);
    const auto found = wrapped_.find(paragraph);
    if (found == wrapped_.end())
        return first;
    const auto& lines = found->second;
    const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                        [](int o, const LineBreak& l) { return o < l.start; });
    return first + static_cast<int>(after - lines.begin()) - 1;
}

std::pair<int, int> LayoutIndex::paragraphOfLine(int line)
{
    refresh();
    const int64_t clamped = std::clamp<int64_t>(line, 0, blockStarts_.back().lines - 1);
    const int block = blockContaining(&Sums::lines, clamped);
    int64_t first = blockStarts_[static_cast<size_t>(block)].lines;
    int p = blockFirst(block);
    while (p + 1 < blockEnd(block) && first + entries_[static_cast<size_t>(p)].lines <= clamped)
        first += entries_[static_cast<size_t>(p++)].lines;
    return {p, static_cast<int>(clamped - first)};
}

LineBreak LayoutIndex::lineBreak(int paragraph, int lineInParagraph)
{
    refresh();
    const auto found = wrapped_.find(paragraph);
    if (found != wrapped_.end())
        return found->second[static_cast<size_t>(lineInParagraph)];
    breakParagraph(context(), paragraph, scratch_);
    return scratch_.front();
}

int64_t LayoutIndex::paragraphTop(int paragraph) const
{
    const int block = paragraph / kBlock;
    int64_t top = blockStarts_[static_cast<size_t>(block)].height;
    for (int p = blockFirst(block); p < paragraph; ++p)
        top += entries_[static_cast<size_t>(p)].height;
    return top;
}

// The paragraphs of a row before its last add nothing to the running y, so a row
// paragraph's top is its row's.
int64_t LayoutIndex::rowTop(int paragraph)
{
    refresh();
    return paragraphTop(paragraph);
}

const TableRowLayout& LayoutIndex::rows()
{
    refresh();
    return rows_;
}

int64_t LayoutIndex::lineTop(int line)
{
    const auto [paragraph, k] = paragraphOfLine(line);
    int64_t top = paragraphTop(paragraph) + rows_.topInRow(paragraph);
    if (k > 0) {
        const auto& lines = wrapped_.at(paragraph);
        for (int i = 0; i < k; ++i)
            top += lines[static_cast<size_t>(i)].height;
    }
    return top;
}

int LayoutIndex::lineAtY(int64_t y)
{
    refresh();
    const int64_t clamped = std::clamp<int64_t>(y, 0, std::max<int64_t>(0, blockStarts_.back().height - 1));
    const int block = blockContaining(&Sums::height, clamped);
    int64_t top = blockStarts_[static_cast<size_t>(block)].height;
    int64_t line = blockStarts_[static_cast<size_t>(block)].lines;
    int p = blockFirst(block);
    while (p + 1 < blockEnd(block) && top + entries_[static_cast<size_t>(p)].height <= clamped) {
        top += entries_[static_cast<size_t>(p)].height;
        line += entries_[static_cast<size_t>(p++)].lines;
    }
    // Which line of a row a y meets depends on x too: the row's first stands for the row.
    if (rows_.cellOf(p))
        return firstLineOf(rows_.rowAround(p).first);
    const auto found = wrapped_.find(p);
    if (found != wrapped_.end()) {
        const auto& lines = found->second;
        for (size_t i = 0; i + 1 < lines.size() && top + lines[i].height <= clamped; ++i) {
            top += lines[i].height;
            ++line;
        }
    }
    return static_cast<int>(line);
}

// A paragraph flagged to start a page does so; any other line that does not fit below the
// lines already on the page starts the next one.
void LayoutIndex::place(PageState& state, bool newPage, int64_t height) const
{
    if (newPage || (state.y > 0 && state.y + height > pageHeight_)) {
        ++state.page;
        state.y = 0;
    }
    state.y += height;
}

void LayoutIndex::placeParagraph(PageState& state, int paragraph) const
{
    const Entry& entry = entries_[static_cast<size_t>(paragraph)];
    if (rows_.cellOf(paragraph)) {
        if (entry.newPage)
            place(state, true, 0);
        if (rows_.endsRow(paragraph))
            rows_.place(paragraph, 0, state.page, state.y, pageHeight_);
        return;
    }
    if (entry.lines == 1) {
        place(state, entry.newPage, entry.height);
        return;
    }
    const auto& lines = wrapped_.at(paragraph);
    for (size_t i = 0; i < lines.size(); ++i)
        place(state, i == 0 && entry.newPage, lines[i].height);
}

void LayoutIndex::ensurePagesTo(int block)
{
    for (; pagesKnown_ <= block; ++pagesKnown_) {
        const int from = pagesKnown_ - 1;
        PageState state = pageStarts_[static_cast<size_t>(from)];
        const int end = blockEnd(from);
        for (int p = blockFirst(from); p < end; ++p)
            placeParagraph(state, p);
        pageStarts_[static_cast<size_t>(pagesKnown_)] = state;
    }
}

int LayoutIndex::pageCount()
{
    refresh();
    ensurePagesTo(blockCount());
    return pageStarts_.back().page + 1;
}

int LayoutIndex::pageOfLine(int line)
{
    const auto [paragraph, k] = paragraphOfLine(line);
    const int block = paragraph / kBlock;
    ensurePagesTo(block);
    PageState state = pageStarts_[static_cast<size_t>(block)];
    for (int p = blockFirst(block); p < paragraph; ++p)
        placeParagraph(state, p);
    const Entry& entry = entries_[static_cast<size_t>(paragraph)];
    if (rows_.cellOf(paragraph)) {
        if (entry.newPage)
            place(state, true, 0);
        return rows_.place(paragraph, k, state.page, state.y, pageHeight_);
    }
    const auto found = wrapped_.find(paragraph);
    for (int i = 0; i <= k; ++i) {
        const int64_t height = found == wrapped_.end() ? entry.height : found->second[static_cast<size_t>(i)].height;
        place(state, i == 0 && entry.newPage, height);
    }
    return state.page;
}

} // namespace platform::richtext
