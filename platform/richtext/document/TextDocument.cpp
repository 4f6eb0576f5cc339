/*
 * Stores all paragraph text as UTF-8 in one buffer, text_, where each paragraph is a start and a
 * byte count. A paragraph that grows is copied to the end, and the bytes left behind count in
 * unusedText_ until compactText repacks the buffer. Runs sit inline until a paragraph has several,
 * and only non-ASCII paragraphs get grapheme end bytes, so offsets count the characters a user
 * sees. editable records changed paragraphs in changes_; a structural change marks everything.
 */
#include "platform/richtext/document/TextDocument.h"

#include "platform/richtext/document/CharacterEdges.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace platform::richtext {
namespace {

// Dropped text is reclaimed once it outweighs the text still in use.
constexpr size_t kCompactAbove = 1 << 16;

// Positions are ints: the bytes of the text and its paragraph ends stay below this.
constexpr size_t kCapacity = INT_MAX - 1;

// Neighbouring runs with the same attributes become one run.
void pushMerged(std::vector<Run>& runs, int start, int attr)
{
    if (!runs.empty() && runs.back().attr == attr)
        return;
    runs.push_back(Run{start, attr});
}

// Where the character that byte `at` belongs to starts; `at` is inside the text.
size_t characterStartAtOrBefore(std::string_view utf8, size_t at)
{
    // UTF-8 continuation bytes look like 10xxxxxx; stepping back over them reaches the lead byte.
    while (at > 0 && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

} // namespace

TextDocument::TextDocument(const CharAttributes& defaults)
{
    clear(pool_.intern(defaults));
}

void TextDocument::reserve(size_t bytes, size_t paragraphs)
{
    text_.reserve(std::min(bytes, kCapacity));
    paragraphs_.reserve(std::min(paragraphs, kCapacity));
}

void TextDocument::adoptText(std::string&& utf8)
{
    // This leaves no paragraph at all; addParagraph then adds each slice of the adopted text.
    resetParagraphs(0);
    paragraphs_.clear();
    text_ = std::move(utf8);
    // Every paragraph but the last ends in at least one byte, so its end fits in the bytes cut.
    if (text_.size() >= kCapacity)
        text_.resize(characterStartAtOrBefore(text_, kCapacity - 1));
    // Every byte counts as unused until addParagraph claims it, so bytes between paragraphs stay
    // counted for compactText.
    unusedText_ = text_.size();
}

void TextDocument::addParagraph(size_t start, size_t bytes, int attr, bool ascii)
{
    Paragraph p{static_cast<uint32_t>(start), static_cast<uint32_t>(bytes), Run{0, attr}};
    // An ASCII paragraph needs no character ends, because each byte is one character.
    if (!ascii)
        extendCharacterEnds(p, 0);
    paragraphs_.push_back(p);
    unusedText_ -= bytes;
}

void TextDocument::clear(int attr)
{
    resetParagraphs(attr);
    asides_.clear();
    titlePage_ = false;
}

TextDocument& TextDocument::addAside(AsideKind kind, const CharAttributes& defaults)
{
    asides_.push_back(Aside{kind, std::make_unique<TextDocument>(defaults)});
    return *asides_.back().text;
}

void TextDocument::resetParagraphs(int attr)
{
    // Swapping with an empty string frees the buffer, which clear() would keep.
    std::string().swap(text_);
    unusedText_ = 0;
    paragraphs_.clear();
    paragraphs_.push_back(Paragraph{0, 0, Run{0, attr}});
    formats_.clear();
    runLists_.clear();
    characterEnds_.clear();
    paragraphOpen_ = true;
    structureChanged();
}

void TextDocument::structureChanged()
{
    changes_.all = true;
    changes_.paragraphs.clear();
}

void TextDocument::forgetChanges()
{
    changes_.all = false;
    changes_.paragraphs.clear();
}

TextDocument::Paragraph& TextDocument::editable(int paragraph)
{
    if (!changes_.all) {
        changes_.paragraphs.push_back(paragraph);
        // A list longer than the paragraph count, where indices repeat, is no cheaper than redoing
        // everything, so it gives way to the all flag.
        if (changes_.paragraphs.size() > paragraphs_.size())
            structureChanged();
    }
    return paragraphs_[static_cast<size_t>(paragraph)];
}

void TextDocument::openParagraph()
{
    const int carried = runs(paragraphCount() - 1).back().attr;
    // The new paragraph is empty and sits at the end of text_, so the first append extends it in
    // place.
    paragraphs_.push_back(Paragraph{static_cast<uint32_t>(text_.size()), 0, Run{0, carried}});
    if (!formats_.empty())
        formats_.push_back(0);
    paragraphOpen_ = true;
    structureChanged();
}

size_t TextDocument::room() const
{
    const size_t used = text_.size() + paragraphs_.size();
    return used < kCapacity ? kCapacity - used : 0;
}

void TextDocument::append(std::string_view utf8, int attr)
{
    if (utf8.size() > room())
        utf8 = utf8.substr(0, characterStartAtOrBefore(utf8, room()));
    // With no room, a closed document stays closed and the text is dropped.
    if (!paragraphOpen_ && room() > 0)
        openParagraph();
    if (utf8.empty() || !paragraphOpen_)
        return;
    const int last = paragraphCount() - 1;
    Paragraph& p = editable(last);
    // At the end of text_, the new bytes extend the paragraph directly.
    moveTextToEnd(p);
    const int start = length(last);
    text_.append(utf8);
    const uint32_t oldBytes = p.bytes;
    p.bytes += static_cast<uint32_t>(utf8.size());
    // A paragraph needs ends once it has them or gains a non-ASCII byte.
    if (p.ends || !isAscii(utf8))
        extendCharacterEnds(p, oldBytes);
    if (length(last) == start)
        return;   // all of it joined the last character, whose attributes it takes
    const Run lastRun = runs(last).back();
    if (lastRun.attr != attr) {
        if (lastRun.start == start) {
            // The last run starts where the new text does, so it is relabelled rather than left
            // empty.
            if (p.runList)
                runLists_[p.runList].back().attr = attr;
            else
                p.run.attr = attr;
        } else if (p.runList) {
            // Appended in place: a paragraph of many runs must not be copied for each one.
            runLists_[p.runList].push_back(Run{start, attr});
        } else {
            setRuns(p, {p.run, Run{start, attr}});
        }
    }
}

// The last character may take in what was appended, so the ends are found again from its start.
void TextDocument::extendCharacterEnds(Paragraph& p, uint32_t oldBytes)
{
    // Text without ends so far was ASCII, so its ends are 1, 2, … up to oldBytes.
    if (!p.ends) {
        p.ends = characterEnds_.acquire();
        std::vector<uint32_t>& ends = characterEnds_[p.ends];
        ends.resize(oldBytes);
        for (uint32_t i = 0; i < oldBytes; ++i)
            ends[i] = i + 1;
    }
    std::vector<uint32_t>& ends = characterEnds_[p.ends];
    uint32_t from = 0;
    if (!ends.empty()) {
        // The last end is dropped and the scan restarts at the last character's start, since
        // appended marks may join it. For example, "e" with ends {1}, followed by a two-byte
        // combining acute, rescans from 0 and gives {3}.
        ends.pop_back();
        from = ends.empty() ? 0 : ends.back();
    }
    appendCharacterEnds(std::string_view(text_.data() + p.start + from, p.bytes - from), from, ends);
}

void TextDocument::dropCharacterEnds(Paragraph& p)
{
    if (!p.ends)
        return;
    characterEnds_.release(p.ends);
    p.ends = 0;
}

void TextDocument::endParagraph()
{
    if (!paragraphOpen_) {
        if (room() == 0)
            return;
        openParagraph();
    }
    paragraphOpen_ = false;
}

void TextDocument::setLastNewPageBefore(bool flag)
{
    setNewPageBefore(paragraphCount() - 1, flag);
}

int TextDocument::addPicture(Picture picture)
{
    // Ids start at 1, leaving 0 for no picture, as CharAttributes::picture reads it.
    pictures_.push_back(std::move(picture));
    return static_cast<int>(pictures_.size());
}

void TextDocument::setLastFormat(int format)
{
    setFormat(paragraphCount() - 1, format);
}

void TextDocument::setFormat(int paragraph, int format)
{
    if (this->format(paragraph) == format)
        return;
    if (formats_.empty())
        formats_.assign(paragraphs_.size(), 0);
    editable(paragraph);
    formats_[static_cast<size_t>(paragraph)] = format;
}

size_t TextDocument::byteOffset(int paragraph, int offset) const
{
    const std::span<const uint32_t> ends = characterEnds(paragraph);
    // Without ends each byte is one character; an offset at or below 0 gives byte 0.
    if (ends.empty() || offset <= 0)
        return static_cast<size_t>(std::max(offset, 0));
    // The end of the character before offset is where that character starts: with ends {3, 4},
    // offset 1 gives byte 3.
    return ends[static_cast<size_t>(offset) - 1];
}

QString TextDocument::string(int paragraph, int from, int to) const
{
    const size_t begin = byteOffset(paragraph, from);
    const size_t end = byteOffset(paragraph, to);
    const std::string_view chars = text(paragraph);
    return qstringFromUtf8(chars.substr(begin, end - begin));
}

std::span<const Run> TextDocument::runs(int paragraph) const
{
    const Paragraph& p = record(paragraph);
    if (p.runList)
        return runLists_[p.runList];
    return std::span<const Run>(&p.run, 1);
}

int TextDocument::attrAt(int paragraph, int offset) const
{
    const auto list = runs(paragraph);
    auto after = std::upper_bound(list.begin(), list.end(), offset,
                                  [](int o, const Run& r) { return o < r.start; });
    return after == list.begin() ? list.front().attr : std::prev(after)->attr;
}

bool TextDocument::newPageBefore(int paragraph) const
{
    return record(paragraph).newPageBefore != 0;
}

void TextDocument::moveTextToEnd(Paragraph& p)
{
    if (p.start + p.bytes == text_.size())
        return;
    // Reserving first keeps text_.data() + from valid while bytes are appended from the buffer
    // itself; the old copy then counts as unused.
    text_.reserve(text_.size() + p.bytes);
    const size_t from = p.start;
    p.start = static_cast<uint32_t>(text_.size());
    text_.append(text_.data() + from, p.bytes);
    unusedText_ += p.bytes;
}

void TextDocument::compactText()
{
    // It repacks only when dropped text is at least 64 KiB and half the buffer. For example, with
    // 100 KiB of text, 70 KiB unused repacks and 40 KiB does not.
    if (unusedText_ < kCompactAbove || unusedText_ < text_.size() / 2)
        return;
    std::string packed;
    packed.reserve(text_.size() - unusedText_);
    for (Paragraph& p : paragraphs_) {
        const size_t from = p.start;
        p.start = static_cast<uint32_t>(packed.size());
        packed.append(text_, from, p.bytes);
    }
    text_.swap(packed);
    unusedText_ = 0;
}

void TextDocument::dropRunList(Paragraph& p)
{
    if (!p.runList)
        return;
    p.run = Run{0, runLists_[p.runList].front().attr};
    runLists_.release(p.runList);
    p.runList = 0;
}

void TextDocument::setRuns(Paragraph& p, const std::vector<Run>& runs)
{
    if (runs.size() == 1) {
        dropRunList(p);
        p.run = runs.front();
        return;
    }
    if (!p.runList)
        p.runList = runLists_.acquire();
    runLists_[p.runList] = runs;
}

void TextDocument::setText(int paragraph, std::string_view utf8)
{
    Paragraph& p = editable(paragraph);
    // The new text takes the first run's attributes, and the old ends no longer apply.
    dropRunList(p);
    dropCharacterEnds(p);
    if (utf8.size() <= p.bytes) {
        // Shorter text is written in place, using memmove since utf8 may overlap the old bytes;
        // the tail becomes unused.
        std::memmove(text_.data() + p.start, utf8.data(), utf8.size());
        unusedText_ += p.bytes - utf8.size();
    } else {
        const std::string copy(utf8); // utf8 may point into text_
        // The old bytes become unused, and the text goes to the end of the buffer.
        unusedText_ += p.bytes;
        p.start = static_cast<uint32_t>(text_.size());
        text_.append(copy);
    }
    p.bytes = static_cast<uint32_t>(utf8.size());
    if (!isAscii(text(paragraph)))
        extendCharacterEnds(p, 0);
    compactText();
}

void TextDocument::remove(std::span<const int> ascendingParagraphs)
{
    if (ascendingParagraphs.empty())
        return;
    // This is read first, so an emptied document keeps these attributes.
    const int firstAttr = runs(0).front().attr;
    size_t next = 0;
    size_t kept = 0;
    for (size_t i = 0; i < paragraphs_.size(); ++i) {
        bool removed = false;
        // The while loop also consumes repeated indices, so a duplicate does not block later
        // matches.
        while (next < ascendingParagraphs.size() && static_cast<size_t>(ascendingParagraphs[next]) == i) {
            removed = true;
            ++next;
        }
        if (removed) {
            // Removed bytes stay in text_ as unused until compactText, and the side lists are
            // given back.
            unusedText_ += paragraphs_[i].bytes;
            dropRunList(paragraphs_[i]);
            dropCharacterEnds(paragraphs_[i]);
            continue;
        }
        if (!formats_.empty())
            formats_[kept] = formats_[i];
        paragraphs_[kept++] = paragraphs_[i];
    }
    paragraphs_.resize(kept);
    if (!formats_.empty())
        formats_.resize(kept);
    if (paragraphs_.empty()) {
        resetParagraphs(firstAttr);
        return;
    }
    structureChanged();
    compactText();
}

void TextDocument::setNewPageBefore(int paragraph, bool flag)
{
    editable(paragraph).newPageBefore = flag ? 1u : 0u;
}

void TextDocument::restyle(int paragraph, int from, int to, const std::function<int(int)>& map)
{
    const int length = this->length(paragraph);
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    // An empty paragraph counts as whole, so its run is still restyled.
    const bool whole = from == 0 && to == length;
    if (!whole && from == to)
        return;
    Paragraph& p = editable(paragraph);
    if (whole && !p.runList) {
        p.run.attr = map(p.run.attr);
        return;
    }
    const auto current = runs(paragraph);
    std::vector<Run> styled;
    styled.reserve(current.size() + 2);
    for (size_t i = 0; i < current.size(); ++i) {
        const int start = current[i].start;
        const int end = i + 1 < current.size() ? current[i + 1].start : length;
        const int attr = current[i].attr;
        // Each run splits into a part before from that keeps its attributes, a mapped part inside
        // [from, to), and a kept part from to onward. For example, runs {0,a},{5,b} over 10
        // characters, restyled from 3 to 7 with a→c and b→d, give {0,a},{3,c},{5,d},{7,b}.
        if (start < from)
            pushMerged(styled, start, attr);
        if (std::max(start, from) < std::min(end, to))
            pushMerged(styled, std::max(start, from), map(attr));
        if (end > to && std::max(start, to) < end)
            pushMerged(styled, std::max(start, to), attr);
    }
    setRuns(p, styled);
}

} // namespace platform::richtext
