/*
 * Turns the older \pn numbering groups into paragraph labels. begin resets the definition being
 * read, property and the two text adders fill it, and end either stores it as an outline level's
 * definition or builds the paragraph's label, so each group needs begin before the rest and end
 * last. counters_ keeps the last number given at each level across groups. Giving a number at an
 * outline level clears the counters of all deeper levels, and unnumberedParagraph clears the
 * body's.
 */
#include "RtfNumbering.h"

#include <algorithm>

namespace platform::richtext {
namespace {

// Label texts are a few characters; the cap keeps a runaway group from growing one. Pieces
// come whole, so a character is never cut.
constexpr size_t kMaxLabelText = 32;
constexpr int kMaxStart = 32767;
constexpr int kMaxCounted = 3999; // larger numbers are written in digits

// A piece that would take the text past the cap is dropped whole, not cut: with 30 bytes kept, a
// 3-byte piece is skipped, while a later 2-byte piece still fits.
void appendCapped(std::string& to, std::string_view text)
{
    if (to.size() + text.size() <= kMaxLabelText)
        to.append(text);
}

// Greedy subtraction from the largest worth: 1994 takes M, CM, XC and IV, giving MCMXCIV.
std::string roman(int value)
{
    static constexpr std::pair<int, const char*> kDigits[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"},
        {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    std::string text;
    for (const auto& [worth, digits] : kDigits)
        for (; value >= worth; value -= worth)
            text += digits;
    return text;
}

// A, B, ... Z, AA, BB, ... as word processors count with letters.
std::string letters(int value)
{
    // One letter, repeated once per pass through the alphabet: 28 gives (27 / 26 + 1) = 2 copies
    // of 'A' + 27 % 26, so "BB".
    return std::string(static_cast<size_t>((value - 1) / 26 + 1), static_cast<char>('A' + (value - 1) % 26));
}

std::string lowered(std::string text)
{
    // Only ASCII letters change, which is all that roman and letters produce.
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

} // namespace

void RtfNumbering::begin(int definedLevel)
{
    current_ = Definition{};
    // A level of 10 or more redefines level 9.
    definedLevel_ = std::clamp(definedLevel, 0, kLevels - 1);
    level_ = 0;
    continuation_ = false;
}

void RtfNumbering::property(Property property, int param)
{
    switch (property) {
    case Property::Bullet: current_.style = Style::Bullet; break;
    case Property::Body: level_ = 0; break;
    case Property::Level: level_ = std::clamp(param, 1, kLevels - 1); break;
    case Property::Continue: continuation_ = true; break;
    case Property::Decimal: current_.style = Style::Decimal; break;
    case Property::UpperRoman: current_.style = Style::UpperRoman; break;
    case Property::LowerRoman: current_.style = Style::LowerRoman; break;
    case Property::UpperLetter: current_.style = Style::UpperLetter; break;
    case Property::LowerLetter: current_.style = Style::LowerLetter; break;
    case Property::Start: current_.start = std::clamp(param, 0, kMaxStart); break;
    case Property::Font: current_.font = param; break;
    }
}

void RtfNumbering::addTextBefore(std::string_view text)
{
    appendCapped(current_.before, text);
    current_.textGiven = true;
}

void RtfNumbering::addTextAfter(std::string_view text)
{
    appendCapped(current_.after, text);
    current_.textGiven = true;
}

std::optional<RtfNumbering::Label> RtfNumbering::end()
{
    // Defining a level gives no label and leaves every counter as it was.
    if (definedLevel_ > 0) {
        levels_[static_cast<size_t>(definedLevel_)] = current_;
        return std::nullopt;
    }
    if (continuation_)
        return std::nullopt;

    // A paragraph that names an outline level without saying how it looks numbers as the
    // level does, with the label text it gives itself.
    Definition d = current_;
    if (level_ > 0 && d.style == Style::None) {
        d = levels_[static_cast<size_t>(level_)];
        if (current_.textGiven) {
            d.before = current_.before;
            d.after = current_.after;
        }
        if (current_.font)
            d.font = current_.font;
    }
    if (d.style == Style::None)
        return std::nullopt;

    std::string text = d.before;
    if (d.style != Style::Bullet) {
        // The first number at a level is the start, later ones count on. With a start of 1, levels
        // 1, 2, 2, 1, 2 give 1, 1, 2, 2, 1.
        std::optional<int>& counter = counters_[static_cast<size_t>(level_)];
        counter = counter ? *counter + 1 : d.start;
        if (level_ > 0)
            std::fill(counters_.begin() + level_ + 1, counters_.end(), std::nullopt);
        text += number(d.style, *counter);
    }
    text += d.after;
    text += '\t';
    return Label{std::move(text), d.font};
}

std::string RtfNumbering::number(Style style, int value) const
{
    // Numbers outside 1 to 3999, such as a start of 0, are written in digits.
    if (value <= 0 || value > kMaxCounted)
        return std::to_string(value);
    switch (style) {
    case Style::UpperRoman: return roman(value);
    case Style::LowerRoman: return lowered(roman(value));
    case Style::UpperLetter: return letters(value);
    case Style::LowerLetter: return lowered(letters(value));
    default: return std::to_string(value);
    }
}

} // namespace platform::richtext
