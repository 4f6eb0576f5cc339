/*
 * Keeps the document as a list of paragraphs, each with its text, attribute runs, new-page flag
 * and change counter. Readers build it with append and endParagraph, linked by paragraphOpen_: a
 * closed last paragraph makes the next append or endParagraph open a new one that carries the last
 * run's attributes. Edits to a paragraph bump its revision, through editable or in append, so
 * caches can tell it changed.
 */
#include "TextDocument.h"

#include <algorithm>
#include <cassert>

namespace platform::richtext {

TextDocument::TextDocument(const CharAttributes& defaults)
{
    clear(pool_.intern(defaults));
}

void TextDocument::clear(int attr)
{
    paragraphs_.clear();
    // One run at offset 0 keeps the rule that every paragraph has at least one run, the first
    // starting at 0.
    paragraphs_.push_back(Paragraph{{}, {Run{0, attr}}, false, 0});
    paragraphOpen_ = true;
}

void TextDocument::append(std::string_view chars, int attr)
{
    // A closed paragraph opens a new one even when chars is empty, so the next text lands in it.
    if (!paragraphOpen_) {
        const int carried = paragraphs_.back().runs.back().attr;
        paragraphs_.push_back(Paragraph{{}, {Run{0, carried}}, false, 0});
        paragraphOpen_ = true;
    }
    if (chars.empty())
        return;
    Paragraph& p = paragraphs_.back();
    const int start = static_cast<int>(p.text.size());
    if (p.runs.back().attr != attr) {
        // No text was added since the last run began, so that run is relabelled instead of being
        // left empty. For example, "ab" with runs {0,1}, followed by append("c", 2), gives
        // {0,1},{2,2}.
        if (p.runs.back().start == start)
            p.runs.back().attr = attr;
        else
            p.runs.push_back(Run{start, attr});
    }
    p.text.append(chars);
    ++p.revision;
}

void TextDocument::endParagraph()
{
    // Two paragraph ends in a row leave an empty paragraph between them.
    if (!paragraphOpen_) {
        const int carried = paragraphs_.back().runs.back().attr;
        paragraphs_.push_back(Paragraph{{}, {Run{0, carried}}, false, 0});
    }
    paragraphOpen_ = false;
}

void TextDocument::setLastNewPageBefore(bool flag)
{
    editable(paragraphCount() - 1).newPageBefore = flag;
}

std::string_view TextDocument::text(int paragraph) const
{
    return paragraphs_[static_cast<size_t>(paragraph)].text;
}

std::span<const Run> TextDocument::runs(int paragraph) const
{
    return paragraphs_[static_cast<size_t>(paragraph)].runs;
}

int TextDocument::attrAt(int paragraph, int offset) const
{
    const auto& runs = paragraphs_[static_cast<size_t>(paragraph)].runs;
    // upper_bound finds the first run starting after offset, so the run before it holds the
    // character; an offset before every start gives the first run.
    auto after = std::upper_bound(runs.begin(), runs.end(), offset,
                                  [](int o, const Run& r) { return o < r.start; });
    return after == runs.begin() ? runs.front().attr : std::prev(after)->attr;
}

bool TextDocument::newPageBefore(int paragraph) const
{
    return paragraphs_[static_cast<size_t>(paragraph)].newPageBefore;
}

unsigned TextDocument::revision(int paragraph) const
{
    return paragraphs_[static_cast<size_t>(paragraph)].revision;
}

TextDocument::Paragraph& TextDocument::editable(int paragraph)
{
    Paragraph& p = paragraphs_[static_cast<size_t>(paragraph)];
    ++p.revision;
    return p;
}

void TextDocument::setText(int paragraph, std::string_view chars)
{
    Paragraph& p = editable(paragraph);
    p.text.assign(chars);
    p.runs.resize(1);
}

void TextDocument::remove(int paragraph)
{
    const int one[] = {paragraph};
    remove(one);
}

void TextDocument::remove(std::span<const int> ascendingParagraphs)
{
    if (ascendingParagraphs.empty())
        return;
    // It is read before any paragraph goes, so an emptied document keeps the first paragraph's
    // first attributes.
    const int lastAttr = paragraphs_.front().runs.front().attr;
    size_t next = 0;
    size_t kept = 0;
    for (size_t i = 0; i < paragraphs_.size(); ++i) {
        // Indices are matched as i rises, so they must be ascending; one past the end never
        // matches.
        if (next < ascendingParagraphs.size() && static_cast<size_t>(ascendingParagraphs[next]) == i) {
            ++next;
            continue;
        }
        if (kept != i)
            paragraphs_[kept] = std::move(paragraphs_[i]);
        ++kept;
    }
    paragraphs_.resize(kept);
    if (paragraphs_.empty())
        clear(lastAttr);
}

void TextDocument::setNewPageBefore(int paragraph, bool flag)
{
    editable(paragraph).newPageBefore = flag;
}

void TextDocument::setAttributes(int paragraph, int attr)
{
    Paragraph& p = editable(paragraph);
    p.runs.assign(1, Run{0, attr});
}

} // namespace platform::richtext
