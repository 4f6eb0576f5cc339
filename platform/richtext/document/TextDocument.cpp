#include "platform/richtext/document/TextDocument.h"

#include "platform/core/PrefaultMemory.h"

#include <algorithm>
#include <cstring>

namespace platform::richtext {
namespace {

// Dropped text is reclaimed once it outweighs the text still in use.
constexpr size_t kCompactAbove = 1 << 16;

void pushMerged(std::vector<Run>& runs, int start, int attr)
{
    if (!runs.empty() && runs.back().attr == attr)
        return;
    runs.push_back(Run{start, attr});
}

} // namespace

TextDocument::TextDocument(const CharAttributes& defaults)
{
    clear(pool_.intern(defaults));
}

void TextDocument::reserve(size_t characters, size_t paragraphs, bool willFill)
{
    text_.reserve(characters);
    paragraphs_.reserve(paragraphs);
    if (willFill) {
        prefaultMemory(text_.data(), characters);
        prefaultMemory(paragraphs_.data(), paragraphs * sizeof(Paragraph));
    }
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
    std::string().swap(text_);
    unusedText_ = 0;
    paragraphs_.clear();
    paragraphs_.push_back(Paragraph{0, 0, Run{0, attr}, 0, 0});
    runLists_.clear();
    freeRunLists_.clear();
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
        if (changes_.paragraphs.size() > paragraphs_.size())
            structureChanged();
    }
    return paragraphs_[static_cast<size_t>(paragraph)];
}

void TextDocument::openParagraph()
{
    const int carried = runs(paragraphCount() - 1).back().attr;
    paragraphs_.push_back(Paragraph{static_cast<uint32_t>(text_.size()), 0, Run{0, carried}, 0, 0});
    paragraphOpen_ = true;
    structureChanged();
}

void TextDocument::append(std::string_view chars, int attr)
{
    if (!paragraphOpen_)
        openParagraph();
    if (chars.empty())
        return;
    const int last = paragraphCount() - 1;
    Paragraph& p = editable(last);
    moveTextToEnd(p);
    const int start = static_cast<int>(p.length);
    const Run lastRun = runs(last).back();
    if (lastRun.attr != attr) {
        if (lastRun.start == start) {
            if (p.runList)
                runLists_[p.runList - 1].back().attr = attr;
            else
                p.run.attr = attr;
        } else if (p.runList) {
            // Appended in place: a paragraph of many runs must not be copied for each one.
            runLists_[p.runList - 1].push_back(Run{start, attr});
        } else {
            setRuns(p, {p.run, Run{start, attr}});
        }
    }
    text_.append(chars);
    p.length += static_cast<uint32_t>(chars.size());
}

void TextDocument::endParagraph()
{
    if (!paragraphOpen_)
        openParagraph();
    paragraphOpen_ = false;
}

void TextDocument::setLastNewPageBefore(bool flag)
{
    setNewPageBefore(paragraphCount() - 1, flag);
}

std::string_view TextDocument::text(int paragraph) const
{
    const Paragraph& p = record(paragraph);
    return std::string_view(text_.data() + p.start, p.length);
}

std::span<const Run> TextDocument::runs(int paragraph) const
{
    const Paragraph& p = record(paragraph);
    if (p.runList)
        return runLists_[p.runList - 1];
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
    if (p.start + p.length == text_.size())
        return;
    text_.reserve(text_.size() + p.length);
    const size_t from = p.start;
    p.start = static_cast<uint32_t>(text_.size());
    text_.append(text_.data() + from, p.length);
    unusedText_ += p.length;
}

void TextDocument::compactText()
{
    if (unusedText_ < kCompactAbove || unusedText_ < text_.size() / 2)
        return;
    std::string packed;
    packed.reserve(text_.size() - unusedText_);
    for (Paragraph& p : paragraphs_) {
        const size_t from = p.start;
        p.start = static_cast<uint32_t>(packed.size());
        packed.append(text_, from, p.length);
    }
    text_.swap(packed);
    unusedText_ = 0;
}

void TextDocument::dropRunList(Paragraph& p)
{
    if (!p.runList)
        return;
    std::vector<Run>& list = runLists_[p.runList - 1];
    p.run = Run{0, list.front().attr};
    std::vector<Run>().swap(list);
    freeRunLists_.push_back(p.runList - 1);
    p.runList = 0;
}

void TextDocument::setRuns(Paragraph& p, const std::vector<Run>& runs)
{
    if (runs.size() == 1) {
        dropRunList(p);
        p.run = runs.front();
        return;
    }
    if (!p.runList) {
        if (freeRunLists_.empty()) {
            runLists_.emplace_back();
            p.runList = static_cast<uint32_t>(runLists_.size());
        } else {
            p.runList = freeRunLists_.back() + 1;
            freeRunLists_.pop_back();
        }
    }
    runLists_[p.runList - 1] = runs;
}

void TextDocument::setText(int paragraph, std::string_view chars)
{
    Paragraph& p = editable(paragraph);
    dropRunList(p);
    if (chars.size() <= p.length) {
        std::memmove(text_.data() + p.start, chars.data(), chars.size());
        unusedText_ += p.length - chars.size();
    } else {
        const std::string copy(chars); // chars may point into text_
        unusedText_ += p.length;
        p.start = static_cast<uint32_t>(text_.size());
        text_.append(copy);
    }
    p.length = static_cast<uint32_t>(chars.size());
    compactText();
}

void TextDocument::remove(std::span<const int> ascendingParagraphs)
{
    if (ascendingParagraphs.empty())
        return;
    const int firstAttr = runs(0).front().attr;
    size_t next = 0;
    size_t kept = 0;
    for (size_t i = 0; i < paragraphs_.size(); ++i) {
        bool removed = false;
        while (next < ascendingParagraphs.size() && static_cast<size_t>(ascendingParagraphs[next]) == i) {
            removed = true;
            ++next;
        }
        if (removed) {
            unusedText_ += paragraphs_[i].length;
            dropRunList(paragraphs_[i]);
            continue;
        }
        paragraphs_[kept++] = paragraphs_[i];
    }
    paragraphs_.resize(kept);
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
