#include "platform/richtext/layout/ParagraphLayout.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The tallest ascent and the deepest descent of the fonts on each line set its height and
// baseline.
void setLineHeights(const LayoutContext& context, int paragraph, std::vector<LineBreak>& lines)
{
    const auto runs = context.document.runs(paragraph);
    size_t r = 0;
    for (LineBreak& line : lines) {
        while (r + 1 < runs.size() && runs[r + 1].start <= line.start)
            ++r;
        const int end = line.start + line.length;
        int height = 0;
        int ascent = 0;
        int descent = 0;
        for (size_t k = r; k < runs.size() && (k == r || runs[k].start < end); ++k) {
            const FontMeasure& m = context.fonts(runs[k].attr);
            height = std::max(height, m.lineHeight);
            ascent = std::max(ascent, m.ascent);
            descent = std::max(descent, m.descent);
        }
        line.height = std::max(height, ascent + descent);
        line.ascent = ascent;
    }
}

// Line spacing, then the paragraph's space before its first line and after its last.
void spaceLines(const ParagraphFormat& format, std::vector<LineBreak>& lines)
{
    for (LineBreak& line : lines) {
        const int natural = line.height;
        switch (format.lineRule) {
        case LineRule::Auto:
            break;
        case LineRule::AtLeast:
            line.height = std::max(natural, format.lineSpacing);
            break;
        case LineRule::Exactly:
            line.height = format.lineSpacing;
            break;
        case LineRule::Multiple:
            line.height = static_cast<int>(static_cast<int64_t>(natural) * format.lineSpacing / 240);
            break;
        }
        line.height = std::max(1, line.height);
        // Space that a fixed height adds or takes goes above the text, so lines keep their
        // baselines apart by that height.
        if (format.lineRule == LineRule::AtLeast || format.lineRule == LineRule::Exactly)
            line.ascent += line.height - natural;
    }
    LineBreak& first = lines.front();
    first.above = format.spaceBefore;
    first.height += first.above;
    first.ascent += first.above;
    LineBreak& last = lines.back();
    last.below = format.spaceAfter;
    last.height += last.below;
}

// Places the characters of a paragraph one after another, x counted from the text's left
// edge: a tab goes to the paragraph's next stop after x (for a hanging first line, the left
// indent is one), else to the next default stop; a right, centre or decimal stop takes the
// text up to the next tab so that it ends, centres or has its decimal point there.
class Placer {
public:
    Placer(const LayoutContext& context, int paragraph)
        : characters_(context.document, paragraph), fonts_(context, paragraph),
          format_(context.document.paragraphFormats().at(context.document.format(paragraph))),
          tabWidth_(context.tabWidth)
    {
    }

    const Characters& characters() const { return characters_; }
    const ParagraphFormat& format() const { return format_; }

    int64_t next(int i, int64_t x, TabLeader* leader = nullptr)
    {
        const std::string_view c = characters_.at(i);
        if (c != "\t")
            return advanced(x, c, fonts_.at(i), tabWidth_);
        const TabStop stop = stopAfter(x);
        if (leader)
            *leader = stop.leader;
        if (stop.alignment == TabAlignment::Left)
            return stop.position;
        const int64_t width = widthUpTo(i + 1, stop.alignment == TabAlignment::Decimal);
        const int64_t shift = stop.alignment == TabAlignment::Centre ? width / 2 : width;
        return std::max(x, stop.position - shift);
    }

private:
    TabStop stopAfter(int64_t x) const
    {
        for (const TabStop& stop : format_.tabs) {
            if (stop.position > x) {
                if (format_.firstIndent < 0 && format_.leftIndent > x && format_.leftIndent < stop.position)
                    break;
                return stop;
            }
        }
        if (format_.firstIndent < 0 && format_.leftIndent > x)
            return TabStop{format_.leftIndent};
        const int64_t below = x >= 0 ? x / tabWidth_ : -((-x + tabWidth_ - 1) / tabWidth_);
        return TabStop{static_cast<int>(std::min<int64_t>((below + 1) * tabWidth_, INT_MAX))};
    }

    // The width of the text from `from` to the next tab, or to its decimal point.
    int64_t widthUpTo(int from, bool decimal)
    {
        int64_t width = 0;
        for (int i = from, n = characters_.count(); i < n; ++i) {
            const std::string_view c = characters_.at(i);
            if (c == "\t" || (decimal && c == "."))
                break;
            width = advanced(width, c, fonts_.at(i), tabWidth_);
        }
        return width;
    }

    Characters characters_;
    RunCursor fonts_;
    const ParagraphFormat& format_;
    int tabWidth_;
};

bool isSpace(std::string_view c)
{
    return c == " ";
}

// Where a line from a given start ends, the x after its last character and after its last
// character that is not a space.
struct LineSpan {
    int end = 0;
    int64_t x = 0;
    int64_t shown = 0;
};

int clampedTwips(int64_t twips)
{
    return static_cast<int>(std::clamp<int64_t>(twips, INT_MIN, INT_MAX));
}

// Whether every character is printable ASCII (no tab, no control, nothing above 0x7E),
// sixteen or eight at a time.
bool printableAscii(std::string_view text)
{
    constexpr uint64_t ones = 0x0101010101010101u;
    constexpr uint64_t highs = 0x8080808080808080u;
    uint64_t outside = 0;
    size_t i = 0;
#ifdef __SSE2__
    // Compared as signed bytes, those above 0x7F fall below a space too.
    __m128i outsideBlocks = _mm_setzero_si128();
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        outsideBlocks = _mm_or_si128(outsideBlocks, _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                                                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F))));
    }
    outside = static_cast<uint64_t>(_mm_movemask_epi8(outsideBlocks));
#endif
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
    if (oneBytePerCharacter && m.uniformAdvance > 0) {
        // Printable characters one more than fit at fixed pitch end the question, whatever follows.
        const auto fit = static_cast<size_t>(std::max(0, context.wrapWidth) / m.uniformAdvance);
        if (text.size() > fit && printableAscii(text.substr(0, fit + 1)))
            return false;
    }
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
    if (!measures_[index]) {
        const CharAttributes& attributes = document_.attributes().at(attr);
        measures_[index] = attributes.picture ? &pictureMeasure(attributes) : &measureFont(attributes);
    }
    return *measures_[index];
}

const FontMeasure& FontTable::pictureMeasure(const CharAttributes& attributes)
{
    const FontMeasure& font = measureFont(attributes);
    const Picture& picture = document_.picture(attributes.picture);
    FontMeasure& m = pictures_.emplace_back();
    m.advance = font.advance;
    m.uniformAdvance = font.uniformAdvance;
    m.ascent = std::max(font.ascent, picture.heightTwips);
    m.descent = font.descent;
    m.lineHeight = std::max(font.lineHeight, picture.heightTwips + font.descent);
    m.objectAdvance = picture.widthTwips;
    m.metrics = font.metrics;
    return m;
}

bool singleLine(const LayoutContext& context, int paragraph, LineBreak& line)
{
    const TextDocument& document = context.document;
    const auto runs = document.runs(paragraph);
    if (runs.size() != 1 || document.format(paragraph) != 0)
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

namespace {

// Lines from the start of a paragraph to its end, `findLine` telling where each ends; then
// aligned, and given heights and spacing.
template <typename FindLine>
void breakLines(const LayoutContext& context, int paragraph, int length, FindLine findLine,
                std::vector<LineBreak>& lines)
{
    const ParagraphFormat& format = context.document.paragraphFormats().at(context.document.format(paragraph));
    // A cell's lines break between its edges whatever the wrap width, its tabs counted from
    // its own left edge.
    const TableCell& cell = format.cell;
    const int64_t cellLeft = cell.depth > 0 ? cell.textLeft() : 0;
    const int64_t width = cell.depth > 0 ? std::max(1, cell.textWidth()) : context.wrapWidth;
    const int64_t right = width - format.rightIndent;
    int start = 0;
    do {
        const int64_t left = format.leftIndent + (start == 0 ? format.firstIndent : 0);
        const LineSpan span = findLine(start, left, right);
        LineBreak line{start, span.end - start, 0, 0, clampedTwips(span.x - left), clampedTwips(left)};
        const int64_t room = std::max<int64_t>(0, right - span.shown);
        switch (format.alignment) {
        case Alignment::Left:
            break;
        case Alignment::Centre:
            line.x = clampedTwips(left + room / 2);
            break;
        case Alignment::Right:
            line.x = clampedTwips(left + room);
            break;
        case Alignment::Justified:
            if (span.end < length)
                line.spread = clampedTwips(room);
            break;
        }
        line.x = clampedTwips(line.x + cellLeft);
        lines.push_back(line);
        start = span.end;
    } while (start < length);
    setLineHeights(context, paragraph, lines);
    spaceLines(format, lines);
}

// A line of one fixed-pitch font over printable ASCII: as many characters as fit, at least
// one, and the blanks after them; cut after the last blank when a word goes on past it.
LineSpan fixedPitchLine(std::string_view text, int start, int64_t left, int64_t right, int advance)
{
    const int length = static_cast<int>(text.size());
    const int64_t fit = std::max<int64_t>(1, right >= left ? (right - left) / advance : 0);
    int end = static_cast<int>(std::min<int64_t>(length, start + fit));
    while (end < length && text[static_cast<size_t>(end)] == ' ')
        ++end;
    if (end < length) {
        const auto* line = text.data() + start;
        if (const void* blank = memrchr(line, ' ', static_cast<size_t>(end - start)))
            end = start + static_cast<int>(static_cast<const char*>(blank) - line) + 1;
    }
    int shown = end;
    while (shown > start && text[static_cast<size_t>(shown) - 1] == ' ')
        --shown;
    return LineSpan{end, left + static_cast<int64_t>(end - start) * advance,
                    left + static_cast<int64_t>(shown - start) * advance};
}

} // namespace

bool breaksAtFixedPitch(const LayoutContext& context, int paragraph)
{
    const TextDocument& document = context.document;
    const auto runs = document.runs(paragraph);
    return runs.size() == 1 && context.fonts(runs.front().attr).uniformAdvance > 0
           && document.characterEnds(paragraph).empty() && printableAscii(document.text(paragraph));
}

void breakParagraph(const LayoutContext& context, int paragraph, std::vector<LineBreak>& lines)
{
    lines.clear();
    if (breaksAtFixedPitch(context, paragraph)) {
        const std::string_view text = context.document.text(paragraph);
        const int advance = context.fonts(context.document.runs(paragraph).front().attr).uniformAdvance;
        breakLines(context, paragraph, static_cast<int>(text.size()),
                   [&](int start, int64_t left, int64_t right) { return fixedPitchLine(text, start, left, right, advance); },
                   lines);
        return;
    }
    LineBreak only;
    if (singleLine(context, paragraph, only)) {
        lines.push_back(only);
        return;
    }
    breakParagraphByAdvances(context, paragraph, lines);
}

void breakParagraphByAdvances(const LayoutContext& context, int paragraph, std::vector<LineBreak>& lines)
{
    lines.clear();
    Placer placer(context, paragraph);
    const Characters& characters = placer.characters();
    const int length = characters.count();
    const auto findLine = [&](int start, int64_t left, int64_t right) {
        int64_t x = left;
        int64_t shown = left;   // the end of the line's last character that is not a space
        int afterBlank = -1;
        int64_t xAtBlank = 0;
        int64_t shownAtBlank = 0;
        int i = start;
        for (; i < length; ++i) {
            const std::string_view c = characters.at(i);
            const int64_t next = placer.next(i, x);
            const bool blank = isBlank(c);
            // A picture may part from the text on either side of it, as after a blank.
            const bool picture = c == kObjectCharacterUtf8;
            if (picture && i > start) {
                afterBlank = i;
                xAtBlank = x;
                shownAtBlank = shown;
            }
            if (next > right && i > start && !blank)
                break;
            x = next;
            if (!isSpace(c))
                shown = x;
            if (blank || picture) {
                afterBlank = i + 1;
                xAtBlank = x;
                shownAtBlank = shown;
            }
        }
        if (i < length && afterBlank > start)
            return LineSpan{afterBlank, xAtBlank, shownAtBlank};
        return LineSpan{i, x, shown};
    };
    breakLines(context, paragraph, length, findLine, lines);
}

LinePlacement placeLine(const LayoutContext& context, int paragraph, const LineBreak& line)
{
    Placer placer(context, paragraph);
    const Characters& characters = placer.characters();
    const ParagraphFormat& format = placer.format();
    const int end = line.start + line.length;

    // A justified line widens the spaces after its last tab, up to its last character.
    int firstSpread = line.start;
    int lastShown = line.start;
    for (int i = line.start; line.spread > 0 && i < end; ++i) {
        const std::string_view c = characters.at(i);
        if (c == "\t")
            firstSpread = i + 1;
        if (!isSpace(c))
            lastShown = i;
    }
    int spaces = 0;
    for (int i = firstSpread; line.spread > 0 && i < lastShown; ++i)
        spaces += isSpace(characters.at(i));

    const int64_t left = format.leftIndent + (line.start == 0 ? format.firstIndent : 0);
    const int64_t shift = line.x - left;
    LinePlacement placement;
    placement.edges.reserve(static_cast<size_t>(line.length) + 1);
    placement.edges.push_back(line.x);
    int64_t x = left;
    int64_t added = 0;
    int spacesSeen = 0;
    for (int i = line.start; i < end; ++i) {
        TabLeader leader = TabLeader::None;
        x = placer.next(i, x, &leader);
        if (leader != TabLeader::None)
            placement.leaders.emplace_back(i, leader);
        if (spaces > 0 && i >= firstSpread && i < lastShown && isSpace(characters.at(i)))
            added = static_cast<int64_t>(line.spread) * ++spacesSeen / spaces;
        placement.edges.push_back(clampedTwips(x + shift + added));
    }
    return placement;
}

} // namespace platform::richtext
