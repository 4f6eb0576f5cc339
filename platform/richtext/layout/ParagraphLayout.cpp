#include "platform/richtext/layout/ParagraphLayout.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace platform::richtext {
namespace {

// The characters of a paragraph: one byte each, or as the document's byte ends cut them.
class Characters {
public:
    Characters(const TextDocument& document, int paragraph)
        : text_(document.text(paragraph)), ends_(document.characterEnds(paragraph))
    {
    }

    int count() const { return static_cast<int>(ends_.empty() ? text_.size() : ends_.size()); }

    std::string_view at(int i) const
    {
        if (ends_.empty())
            return text_.substr(static_cast<size_t>(i), 1);
        const size_t start = i == 0 ? 0 : ends_[static_cast<size_t>(i) - 1];
        return text_.substr(start, ends_[static_cast<size_t>(i)] - start);
    }

private:
    std::string_view text_;
    std::span<const uint32_t> ends_;
};

// Where the next character starts: a tab goes to the next default tab stop.
int64_t advanced(int64_t x, std::string_view c, const FontMeasure& m, int tabWidth)
{
    if (c.size() > 1)
        return x + m.characterAdvance(c);
    if (c[0] == '\t')
        return (x / tabWidth + 1) * tabWidth;
    return x + m.advance[static_cast<unsigned char>(c[0])];
}

bool isBlank(std::string_view c)
{
    return c == " " || c == "\t";
}

// Walks the runs of a paragraph forwards, and back again after a line break.
class RunCursor {
public:
    RunCursor(const LayoutContext& context, int paragraph)
        : fonts_(context.fonts), runs_(context.document.runs(paragraph)),
          length_(context.document.length(paragraph))
    {
        seek(0);
    }

    const FontMeasure& at(int offset)
    {
        if (offset < start_ || offset >= end_)
            seek(offset);
        return *measure_;
    }

private:
    void seek(int offset)
    {
        auto after = std::upper_bound(runs_.begin(), runs_.end(), offset,
                                      [](int o, const Run& r) { return o < r.start; });
        const auto run = after == runs_.begin() ? after : std::prev(after);
        start_ = run == runs_.begin() ? 0 : run->start;
        end_ = after == runs_.end() ? length_ : after->start;
        measure_ = &fonts_(run->attr);
    }

    FontTable& fonts_;
    std::span<const Run> runs_;
    int length_;
    int start_ = 0;
    int end_ = 0;
    const FontMeasure* measure_ = nullptr;
};

// The tallest font of each line sets its height and baseline.
void setLineHeights(const LayoutContext& context, int paragraph, std::vector<LineBreak>& lines)
{
    const auto runs = context.document.runs(paragraph);
    size_t r = 0;
    for (LineBreak& line : lines) {
        while (r + 1 < runs.size() && runs[r + 1].start <= line.start)
            ++r;
        const int end = line.start + line.length;
        line.height = 0;
        line.ascent = 0;
        for (size_t k = r; k < runs.size() && (k == r || runs[k].start < end); ++k) {
            const FontMeasure& m = context.fonts(runs[k].attr);
            line.height = std::max(line.height, m.lineHeight);
            line.ascent = std::max(line.ascent, m.ascent);
        }
    }
}

// Whether every character is printable ASCII (no tab, no control, nothing above 0x7E),
// eight at a time.
bool printableAscii(std::string_view text)
{
    constexpr uint64_t ones = 0x0101010101010101u;
    constexpr uint64_t highs = 0x8080808080808080u;
    uint64_t outside = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t x;
        std::memcpy(&x, text.data() + i, 8);
        const uint64_t del = x ^ (0x7F * ones);
        outside |= (x & highs) | ((x - 0x20 * ones) & ~x & highs) | ((del - ones) & ~del & highs);
    }
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        outside |= c < 0x20 || c >= 0x7F;
    }
    return outside == 0;
}

// Advances of characters without tabs, summed four at a time.
int64_t sumOfAdvances(std::string_view text, const FontMeasure& m)
{
    const auto* c = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    int64_t sums[4] = {0, 0, 0, 0};
    size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (size_t k = 0; k < 4; ++k)
            sums[k] += m.advance[c[i + k]];
    for (; i < n; ++i)
        sums[0] += m.advance[c[i]];
    return sums[0] + sums[1] + sums[2] + sums[3];
}

// The common case, one font on one line: plain ASCII needs no tab stops, and a fixed-pitch
// font not even a sum.
bool fitsOneLine(const LayoutContext& context, const Characters& characters, std::string_view text,
                 bool oneBytePerCharacter, const FontMeasure& m, int& width)
{
    if (oneBytePerCharacter && printableAscii(text)) {
        const int64_t sum = m.uniformAdvance > 0 ? static_cast<int64_t>(text.size()) * m.uniformAdvance
                                                 : sumOfAdvances(text, m);
        if (sum > context.wrapWidth)
            return false;
        width = static_cast<int>(sum);
        return true;
    }
    int64_t x = 0;
    for (int i = 0, n = characters.count(); i < n; ++i) {
        x = advanced(x, characters.at(i), m, context.tabWidth);
        if (x > context.wrapWidth)
            return false;
    }
    width = static_cast<int>(x);
    return true;
}

} // namespace

const FontMeasure& FontTable::operator()(int attr)
{
    const auto index = static_cast<size_t>(attr);
    if (index >= measures_.size())
        measures_.resize(static_cast<size_t>(document_.attributes().size()), nullptr);
    if (!measures_[index])
        measures_[index] = &measureFont(document_.attributes().at(attr));
    return *measures_[index];
}

bool singleLine(const LayoutContext& context, int paragraph, LineBreak& line)
{
    const TextDocument& document = context.document;
    const auto runs = document.runs(paragraph);
    if (runs.size() != 1)
        return false;
    const std::string_view text = document.text(paragraph);
    const Characters characters(document, paragraph);
    const FontMeasure& m = context.fonts(runs.front().attr);
    int width = 0;
    if (!text.empty()
        && !fitsOneLine(context, characters, text, document.characterEnds(paragraph).empty(), m, width))
        return false;
    line = LineBreak{0, characters.count(), m.lineHeight, m.ascent, width};
    return true;
}

void breakParagraph(const LayoutContext& context, int paragraph, std::vector<LineBreak>& lines)
{
    lines.clear();
    LineBreak only;
    if (singleLine(context, paragraph, only)) {
        lines.push_back(only);
        return;
    }

    const Characters characters(context.document, paragraph);
    const int length = characters.count();
    RunCursor fonts(context, paragraph);
    const int tab = context.tabWidth;
    int start = 0;
    do {
        int64_t x = 0;
        int afterBlank = -1;
        int64_t widthAtBlank = 0;
        int i = start;
        for (; i < length; ++i) {
            const std::string_view c = characters.at(i);
            const int64_t next = advanced(x, c, fonts.at(i), tab);
            const bool blank = isBlank(c);
            if (next > context.wrapWidth && i > start && !blank)
                break;
            x = next;
            if (blank) {
                afterBlank = i + 1;
                widthAtBlank = x;
            }
        }
        int end = i;
        int64_t width = x;
        if (i < length && afterBlank > start) {
            end = afterBlank;
            width = widthAtBlank;
        }
        lines.push_back(LineBreak{start, end - start, 0, 0, static_cast<int>(std::min<int64_t>(width, INT_MAX))});
        start = end;
    } while (start < length);
    setLineHeights(context, paragraph, lines);
}

std::vector<int> characterEdges(const LayoutContext& context, int paragraph, int start, int length)
{
    const Characters characters(context.document, paragraph);
    RunCursor fonts(context, paragraph);
    std::vector<int> edges;
    edges.reserve(static_cast<size_t>(length) + 1);
    int64_t x = 0;
    edges.push_back(0);
    for (int i = start; i < start + length; ++i) {
        x = advanced(x, characters.at(i), fonts.at(i), context.tabWidth);
        edges.push_back(static_cast<int>(std::min<int64_t>(x, INT_MAX)));
    }
    return edges;
}

} // namespace platform::richtext
