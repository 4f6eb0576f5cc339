#include "platform/richtext/layout/ParagraphLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform::richtext {
namespace {

// Where the next character starts: a tab goes to the next default tab stop.
int advanced(int x, unsigned char c, const FontMeasure& m, int tabWidth)
{
    return c == '\t' ? (x / tabWidth + 1) * tabWidth : x + m.advance[c];
}

bool isBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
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
int sumOfAdvances(std::string_view text, const FontMeasure& m)
{
    const auto* c = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    int sums[4] = {0, 0, 0, 0};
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
bool fitsOneLine(const LayoutContext& context, std::string_view text, const FontMeasure& m, int& width)
{
    if (printableAscii(text)) {
        width = m.uniformAdvance > 0 ? static_cast<int>(text.size()) * m.uniformAdvance : sumOfAdvances(text, m);
        return width <= context.wrapWidth;
    }
    int x = 0;
    for (unsigned char c : text)
        x = advanced(x, c, m, context.tabWidth);
    width = x;
    return x <= context.wrapWidth;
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
    const FontMeasure& m = context.fonts(runs.front().attr);
    int width = 0;
    if (!text.empty() && !fitsOneLine(context, text, m, width))
        return false;
    line = LineBreak{0, static_cast<int>(text.size()), m.lineHeight, m.ascent, width};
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

    const std::string_view text = context.document.text(paragraph);
    const int length = static_cast<int>(text.size());
    RunCursor fonts(context, paragraph);
    const int tab = context.tabWidth;
    int start = 0;
    do {
        int x = 0;
        int afterBlank = -1;
        int widthAtBlank = 0;
        int i = start;
        for (; i < length; ++i) {
            const auto c = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
            const int next = advanced(x, c, fonts.at(i), tab);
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
        int width = x;
        if (i < length && afterBlank > start) {
            end = afterBlank;
            width = widthAtBlank;
        }
        lines.push_back(LineBreak{start, end - start, 0, 0, width});
        start = end;
    } while (start < length);
    setLineHeights(context, paragraph, lines);
}

std::vector<int> characterEdges(const LayoutContext& context, int paragraph, int start, int length)
{
    const std::string_view text = context.document.text(paragraph);
    RunCursor fonts(context, paragraph);
    std::vector<int> edges;
    edges.reserve(static_cast<size_t>(length) + 1);
    int x = 0;
    edges.push_back(x);
    for (int i = start; i < start + length; ++i) {
        const auto c = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        x = advanced(x, c, fonts.at(i), context.tabWidth);
        edges.push_back(x);
    }
    return edges;
}

} // namespace platform::richtext
