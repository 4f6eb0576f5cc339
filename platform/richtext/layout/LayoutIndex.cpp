#include "platform/richtext/layout/LayoutIndex.h"

#include <algorithm>
#include <climits>
#include <thread>

namespace platform::richtext {

// What laying out some blocks writes besides their entries and totals.
struct LayoutIndex::Pass {
    std::vector<LineBreak>& stored;   // the lines of paragraphs that wrap, appended
    std::vector<LineBreak> scratch{};
    int widest = 0;
};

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
        reset();
        return;
    }
    if (changes.paragraphs.empty())
        return;
    std::vector<int> blocks;
    for (int paragraph : changes.paragraphs) {
        // A row's height and its cells' places depend on all of its paragraphs, laid out in
        // order, so the blocks around a touched one are taken up to whole rows.
        const int block = paragraph / kBlock;
        for (int b = wholeRowsFrom(block), last = wholeRowsTo(block); b <= last; ++b)
            blocks.push_back(b);
    }
    document_.forgetChanges();
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    for (int block : blocks) {
        if (block < laidOut_)
            layOutAgain(block);
        else
            blockTotals_[static_cast<size_t>(block)] = estimateBlock(block);
    }
    chainStartsFrom(blocks.front());
    pagesKnown_ = std::min(pagesKnown_, blocks.front() + 1);
}

// The first block of a run of blocks that starts no table row midway and ends with `block`.
int LayoutIndex::wholeRowsFrom(int block) const
{
    for (;;) {
        const int first = blockFirst(block);
        if (!rows_.cellOf(first) || rows_.rowAround(first).first == first)
            return block;
        block = rows_.rowAround(first).first / kBlock;
    }
}

// The last block of a run of blocks that starts with `block` and ends no table row midway.
int LayoutIndex::wholeRowsTo(int block) const
{
    for (;;) {
        const int last = blockEnd(block) - 1;
        if (!rows_.cellOf(last) || rows_.rowAround(last).second == last)
            return block;
        block = rows_.rowAround(last).second / kBlock;
    }
}

// Nothing is laid out yet: every block starts as an estimate.
void LayoutIndex::reset()
{
    const int blocks = blockCount();
    entries_.assign(static_cast<size_t>(document_.paragraphCount()), Entry{});
    std::vector<LineBreak>().swap(lines_);
    rows_.clear();
    widest_ = 0;
    laidOut_ = 0;
    blockTotals_.resize(static_cast<size_t>(blocks));
    for (int block = 0; block < blocks; ++block)
        blockTotals_[static_cast<size_t>(block)] = estimateBlock(block);
    blockStarts_.assign(static_cast<size_t>(blocks) + 1, Sums{});
    chainStartsFrom(0);
    pageStarts_.assign(static_cast<size_t>(blocks) + 1, PageState{});
    pagesKnown_ = 1;
    document_.forgetChanges();
    stale_ = false;
}

// Lines from the characters at an average advance of the block's first font; exact
// characters, so positions never need a block laid out.
LayoutIndex::Sums LayoutIndex::estimateBlock(int block)
{
    const int first = blockFirst(block);
    const FontMeasure& font = fonts_(document_.runs(first).front().attr);
    const int64_t advance = std::max(1, font.uniformAdvance > 0 ? font.uniformAdvance : font.advance['n']);
    const int64_t perLine = std::max<int64_t>(1, wrapWidth_ / advance);
    Sums totals;
    const int end = blockEnd(block);
    for (int p = first; p < end; ++p) {
        const int64_t length = document_.length(p);
        totals.characters += length + 1;
        totals.lines += wrapWidth_ > 0 ? std::max<int64_t>(1, (length + perLine - 1) / perLine) : 1;
    }
    totals.height = totals.lines * font.lineHeight;
    return totals;
}

void LayoutIndex::layOut(int paragraph, const LayoutContext& context, Pass& pass)
{
    Entry& entry = entries_[static_cast<size_t>(paragraph)];
    entry.newPage = paragraph > 0 && document_.newPageBefore(paragraph);
    LineBreak only;
    if (singleLine(context, paragraph, only)) {
        entry.lines = 1;
        entry.height = only.height;
        pass.widest = std::max(pass.widest, only.width);
        return;
    }
    std::vector<LineBreak>& lines = pass.scratch;
    breakParagraph(context, paragraph, lines);
    entry.lines = static_cast<uint32_t>(lines.size());
    entry.height = 0;
    for (const LineBreak& line : lines) {
        entry.height += line.height;
        pass.widest = static_cast<int>(std::clamp<int64_t>(int64_t(line.x) + line.width + line.spread, pass.widest, INT_MAX));
    }
    if (rows_.cellOf(paragraph))
        entry.height = rows_.advance(paragraph, lines);
    // A paragraph of one line is broken again when asked for, as cheaply as it was here.
    if (lines.size() > 1)
        pass.stored.insert(pass.stored.end(), lines.begin(), lines.end());
}

LayoutIndex::Sums LayoutIndex::layOutBlock(int block, Pass& pass)
{
    const LayoutContext current = context();
    const size_t before = pass.stored.size();
    Sums totals;
    const int end = blockEnd(block);
    for (int p = blockFirst(block); p < end; ++p) {
        layOut(p, current, pass);
        const Entry& entry = entries_[static_cast<size_t>(p)];
        totals.characters += document_.length(p) + 1;
        totals.lines += entry.lines;
        totals.height += advanceOf(p);
    }
    totals.stored = static_cast<int64_t>(pass.stored.size() - before);
    return totals;
}

// A block laid out before and touched since: its lines replace its old ones in place.
void LayoutIndex::layOutAgain(int block)
{
    std::vector<LineBreak> blockLines;
    Pass pass{blockLines};
    const Sums totals = layOutBlock(block, pass);
    widest_ = std::max(widest_, pass.widest);
    const auto from = lines_.begin() + blockStarts_[static_cast<size_t>(block)].stored;
    const auto old = blockTotals_[static_cast<size_t>(block)].stored;
    const auto common = std::min<int64_t>(old, totals.stored);
    std::copy_n(blockLines.begin(), common, from);
    if (totals.stored < old)
        lines_.erase(from + common, from + old);
    else
        lines_.insert(from + common, blockLines.begin() + common, blockLines.end());
    blockTotals_[static_cast<size_t>(block)] = totals;
    // Later blocks' lines moved with the tail of the array.
    chainStartsFrom(block);
}

// Lays out every block up to `block`, from the first one not laid out yet.
void LayoutIndex::layOutTo(int block)
{
    const int from = laidOut_;
    int end = std::min(block, blockCount() - 1) + 1;
    if (end <= from)
        return;
    // A table row takes its geometry at its last paragraph, so it is laid out whole.
    end = wholeRowsTo(end - 1) + 1;
    if (end - from >= kParallelBlocks && parallelSafe(from, end)) {
        layOutInParallel(from, end);
    } else {
        Pass pass{lines_};
        for (int b = from; b < end; ++b)
            blockTotals_[static_cast<size_t>(b)] = layOutBlock(b, pass);
        widest_ = std::max(widest_, pass.widest);
    }
    laidOut_ = end;
    chainStartsFrom(from);
}

// Characters of several bytes are measured into caches of the font as they come, and table
// rows are laid out into one shared record, so only plain single-byte paragraphs are laid out
// on several threads.
bool LayoutIndex::parallelSafe(int firstBlock, int endBlock) const
{
    const int end = blockEnd(endBlock - 1);
    for (int p = blockFirst(firstBlock); p < end; ++p) {
        if (!document_.characterEnds(p).empty() || rows_.cellOf(p))
            return false;
    }
    return true;
}

// Each thread lays out a run of blocks into entries of its own and lines of its own, appended
// in order afterwards; the font table is filled first, so the threads only read it.
void LayoutIndex::layOutInParallel(int firstBlock, int endBlock)
{
    for (int attr = 0; attr < document_.attributes().size(); ++attr)
        fonts_(attr);
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kThreads);
    std::vector<std::vector<LineBreak>> parts(static_cast<size_t>(threads));
    std::vector<int> widest(static_cast<size_t>(threads), 0);
    auto run = [&](int part) {
        Pass pass{parts[static_cast<size_t>(part)]};
        const int count = endBlock - firstBlock;
        const int to = firstBlock + static_cast<int>(int64_t{count} * (part + 1) / threads);
        for (int b = firstBlock + static_cast<int>(int64_t{count} * part / threads); b < to; ++b)
            blockTotals_[static_cast<size_t>(b)] = layOutBlock(b, pass);
        widest[static_cast<size_t>(part)] = pass.widest;
    };
    std::vector<std::thread> workers;
    for (int part = 1; part < threads; ++part)
        workers.emplace_back(run, part);
    run(0);
    for (std::thread& worker : workers)
        worker.join();
    // Reserved whole and each part freed once copied, so the lines are held about once.
    size_t total = lines_.size();
    for (const std::vector<LineBreak>& lines : parts)
        total += lines.size();
    lines_.reserve(total);
    for (int part = 0; part < threads; ++part) {
        std::vector<LineBreak>& lines = parts[static_cast<size_t>(part)];
        lines_.insert(lines_.end(), lines.begin(), lines.end());
        std::vector<LineBreak>().swap(lines);
        widest_ = std::max(widest_, widest[static_cast<size_t>(part)]);
    }
}

void LayoutIndex::layOutMore(int64_t characters)
{
    refresh();
    if (laidOut_ == blockCount())
        return;
    const int64_t target = blockStarts_[static_cast<size_t>(laidOut_)].characters + std::max<int64_t>(1, characters);
    layOutTo(std::max(laidOut_, blockContaining(&Sums::characters, target - 1)));
}

bool LayoutIndex::complete()
{
    refresh();
    return laidOut_ == blockCount();
}

// The running totals at each block start, from `block` on, after its totals changed.
void LayoutIndex::chainStartsFrom(int block)
{
    for (size_t b = static_cast<size_t>(block); b < blockTotals_.size(); ++b) {
        const Sums& at = blockStarts_[b];
        const Sums& add = blockTotals_[b];
        blockStarts_[b + 1] = Sums{at.characters + add.characters, at.lines + add.lines, at.height + add.height,
                                   at.stored + add.stored};
    }
}

int LayoutIndex::blockContaining(int64_t Sums::*field, int64_t value) const
{
    const auto after = std::upper_bound(blockStarts_.begin(), blockStarts_.end(), value,
                                        [field](int64_t v, const Sums& s) { return v < s.*field; });
    const int block = static_cast<int>(after - blockStarts_.begin()) - 1;
    return std::clamp(block, 0, static_cast<int>(blockTotals_.size()) - 1);
}

// Estimates past the blocks laid out may place `value` too early or too late, so blocks are
// laid out until the true totals pass it.
int LayoutIndex::layOutPast(int64_t Sums::*field, int64_t value)
{
    while (laidOut_ < blockCount() && value >= blockStarts_[static_cast<size_t>(laidOut_)].*field)
        layOutTo(blockContaining(field, value));
    return blockContaining(field, value);
}

int64_t LayoutIndex::advanceOf(int paragraph) const
{
    return entries_[static_cast<size_t>(paragraph)].height;
}

int64_t LayoutIndex::topWithin(int paragraph, int lineInParagraph) const
{
    const LineBreak* lines = storedLines(paragraph);
    int64_t top = rows_.topInRow(paragraph);
    for (int i = 0; i < lineInParagraph; ++i)
        top += lines[i].height;
    return top;
}

// The lines kept for a paragraph that wraps, or null; its block is laid out.
const LineBreak* LayoutIndex::storedLines(int paragraph) const
{
    if (entries_[static_cast<size_t>(paragraph)].lines <= 1)
        return nullptr;
    const int block = paragraph / kBlock;
    int64_t index = blockStarts_[static_cast<size_t>(block)].stored;
    for (int p = blockFirst(block); p < paragraph; ++p) {
        const uint32_t lines = entries_[static_cast<size_t>(p)].lines;
        if (lines > 1)
            index += lines;
    }
    return lines_.data() + index;
}

int LayoutIndex::characterCount()
{
    refresh();
    return static_cast<int>(blockStarts_.back().characters);
}

int LayoutIndex::lineCount()
{
    refresh();
    layOutAll();
    return static_cast<int>(blockStarts_.back().lines);
}

int64_t LayoutIndex::height()
{
    refresh();
    layOutAll();
    return blockStarts_.back().height;
}

int64_t LayoutIndex::estimatedHeight()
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
    layOutTo(block);
    int64_t line = blockStarts_[static_cast<size_t>(block)].lines;
    for (int p = blockFirst(block); p < paragraph; ++p)
        line += entries_[static_cast<size_t>(p)].lines;
    return static_cast<int>(line);
}

int LayoutIndex::linesOf(int paragraph)
{
    refresh();
    layOutTo(paragraph / kBlock);
    return static_cast<int>(entries_[static_cast<size_t>(paragraph)].lines);
}

int LayoutIndex::lineOf(int paragraph, int offset)
{
    const int first = firstLineOf(paragraph);
    const LineBreak* lines = storedLines(paragraph);
    if (!lines)
        return first;
    const LineBreak* end = lines + entries_[static_cast<size_t>(paragraph)].lines;
    const auto after = std::upper_bound(lines, end, offset, [](int o, const LineBreak& l) { return o < l.start; });
    return first + static_cast<int>(after - lines) - 1;
}

std::pair<int, int> LayoutIndex::paragraphOfLine(int line)
{
    refresh();
    layOutPast(&Sums::lines, std::max(0, line));
    const int64_t laidLines = blockStarts_[static_cast<size_t>(laidOut_)].lines;
    const int64_t clamped = std::clamp<int64_t>(line, 0, laidLines - 1);
    const int block = blockContaining(&Sums::lines, clamped);
    int64_t first = blockStarts_[static_cast<size_t>(block)].lines;
    int p = blockFirst(block);
    while (p + 1 < blockEnd(block) && first + entries_[static_cast<size_t>(p)].lines <= clamped)
        first += entries_[static_cast<size_t>(p++)].lines;
    return {p, static_cast<int>(clamped - first)};
}

bool LayoutIndex::hasLine(int line)
{
    refresh();
    layOutPast(&Sums::lines, line);
    return line >= 0 && line < blockStarts_[static_cast<size_t>(laidOut_)].lines;
}

LineBreak LayoutIndex::lineBreak(int paragraph, int lineInParagraph)
{
    refresh();
    layOutTo(paragraph / kBlock);
    if (const LineBreak* lines = storedLines(paragraph))
        return lines[lineInParagraph];
    breakParagraph(context(), paragraph, scratch_);
    return scratch_.front();
}

int64_t LayoutIndex::paragraphTop(int paragraph) const
{
    const int block = paragraph / kBlock;
    int64_t top = blockStarts_[static_cast<size_t>(block)].height;
    for (int p = blockFirst(block); p < paragraph; ++p)
        top += advanceOf(p);
    return top;
}

// The paragraphs of a row before its last add nothing to the running y, so a row
// paragraph's top is its row's.
int64_t LayoutIndex::rowTop(int paragraph)
{
    refresh();
    layOutTo(paragraph / kBlock);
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
    return paragraphTop(paragraph) + topWithin(paragraph, k);
}

int LayoutIndex::lineAtY(int64_t y)
{
    refresh();
    layOutPast(&Sums::height, std::max<int64_t>(0, y));
    const int64_t laidHeight = blockStarts_[static_cast<size_t>(laidOut_)].height;
    const int64_t clamped = std::clamp<int64_t>(y, 0, std::max<int64_t>(0, laidHeight - 1));
    const int block = blockContaining(&Sums::height, clamped);
    int64_t top = blockStarts_[static_cast<size_t>(block)].height;
    int64_t line = blockStarts_[static_cast<size_t>(block)].lines;
    int p = blockFirst(block);
    while (p + 1 < blockEnd(block) && top + advanceOf(p) <= clamped) {
        top += advanceOf(p);
        line += entries_[static_cast<size_t>(p++)].lines;
    }
    // Which line of a row a y meets depends on x too: the row's first stands for the row.
    if (rows_.cellOf(p))
        return firstLineOf(rows_.rowAround(p).first);
    if (const LineBreak* lines = storedLines(p)) {
        const uint32_t count = entries_[static_cast<size_t>(p)].lines;
        for (uint32_t i = 0; i + 1 < count && top + lines[i].height <= clamped; ++i) {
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

// A row is placed whole at its last paragraph, the others of it only starting a page.
void LayoutIndex::placeParagraphs(PageState& state, int block, int end) const
{
    const LineBreak* stored = lines_.data() + blockStarts_[static_cast<size_t>(block)].stored;
    for (int p = blockFirst(block); p < end; ++p) {
        const Entry& entry = entries_[static_cast<size_t>(p)];
        const LineBreak* lines = entry.lines > 1 ? stored : nullptr;
        if (lines)
            stored += entry.lines;
        if (rows_.cellOf(p)) {
            if (entry.newPage)
                place(state, true, 0);
            if (rows_.endsRow(p))
                rows_.place(p, 0, state.page, state.y, pageHeight_);
            continue;
        }
        if (!lines) {
            place(state, entry.newPage, entry.height);
            continue;
        }
        for (uint32_t i = 0; i < entry.lines; ++i)
            place(state, i == 0 && entry.newPage, lines[i].height);
    }
}

void LayoutIndex::ensurePagesTo(int block)
{
    layOutTo(block - 1);
    for (; pagesKnown_ <= block; ++pagesKnown_) {
        const int from = pagesKnown_ - 1;
        PageState state = pageStarts_[static_cast<size_t>(from)];
        const int end = blockEnd(from);
        placeParagraphs(state, from, end);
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
    placeParagraphs(state, block, paragraph);
    const Entry& entry = entries_[static_cast<size_t>(paragraph)];
    if (rows_.cellOf(paragraph)) {
        if (entry.newPage)
            place(state, true, 0);
        return rows_.place(paragraph, k, state.page, state.y, pageHeight_);
    }
    const LineBreak* lines = storedLines(paragraph);
    for (int i = 0; i <= k; ++i)
        place(state, i == 0 && entry.newPage, lines ? lines[i].height : entry.height);
    return state.page;
}

} // namespace platform::richtext
