/*
 * Tracks the RTF fields that enclose the reader and works out what text a field shows beyond its
 * result. That text is a SYMBOL field's character with its font and size, a page-number mark for a
 * PAGE field in a header or footer, or an EQ field's arguments when its result was empty. The
 * reader opens a field at its group's depth and appends instruction text. It may ask
 * replacesResult while the result is read, and calls close as groups end.
 */
#include "RtfFields.h"

#include "platform/richtext/document/TextDocument.h"
#include "platform/text/Ansi.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <charconv>

namespace platform::richtext {
namespace {

// Instructions and shown texts are short; the caps keep hostile ones from growing.
constexpr size_t kMaxInstruction = 512;
constexpr size_t kMaxShown = 256;
// Fields nested deeper than this are not tracked; their instruction text goes to the innermost
// tracked field.
constexpr size_t kMaxOpenFields = 64;
// A SYMBOL size in points is clamped to 1..255 and stored as half points, so \s 300 gives 510.
constexpr int kMaxPoints = 255;
// Symbol fonts place their characters at U+F020 to U+F0FF, the byte's own place plus F000.
constexpr int kSymbolFontBase = 0xF000;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return (isLetter(x) ? (x | 0x20) : x) == (isLetter(y) ? (y | 0x20) : y);
    });
}

// The instruction's words: runs of non-blanks, or the text between double quotes.
std::vector<std::string_view> words(std::string_view instruction)
{
    std::vector<std::string_view> found;
    size_t pos = 0;
    while (pos < instruction.size()) {
        if (instruction[pos] == ' ') {
            ++pos;
            continue;
        }
        if (instruction[pos] == '"') {
            const size_t close = instruction.find('"', pos + 1);
            // An unclosed quote takes the rest of the instruction as its word; pos then moves past
            // the end, which stops the loop.
            const size_t end = close == std::string_view::npos ? instruction.size() : close;
            found.push_back(instruction.substr(pos + 1, end - pos - 1));
            pos = end + 1;
            continue;
        }
        const size_t end = std::min(instruction.find(' ', pos), instruction.size());
        found.push_back(instruction.substr(pos, end - pos));
        pos = end;
    }
    return found;
}

std::optional<int> number(std::string_view text)
{
    int base = 10;
    // A 0x prefix switches to hexadecimal, so "0xB7" gives 183. A bare "0x" stays decimal and
    // fails on the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Trailing characters or a value beyond int make the whole word no number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A code of the font's own, as its 8-bit text would give it, or a Unicode character.
std::string symbolCharacter(int code, bool unicode)
{
    if (!unicode && code < 0x100)
        return ansiToUtf8(std::string(1, static_cast<char>(code)));
    // Codes F020 to F0FF lose their F000 offset and are converted as that byte, so 0xF0B7 is read
    // as 0xB7.
    if (code > kSymbolFontBase + 0x1F && code < kSymbolFontBase + 0x100)
        return ansiToUtf8(std::string(1, static_cast<char>(code - kSymbolFontBase)));
    std::string utf8;
    appendUtf8(utf8, static_cast<char32_t>(code));
    return utf8;
}

bool isPageField(std::string_view instruction)
{
    const std::vector<std::string_view> w = words(instruction);
    return !w.empty() && sameWord(w[0], "PAGE");
}

} // namespace

std::optional<FieldText> symbolFieldText(std::string_view instruction)
{
    const std::vector<std::string_view> w = words(instruction);
    // The code must be the second word; a zero, negative or non-numeric code shows nothing of its
    // own.
    if (w.size() < 2 || !sameWord(w[0], "SYMBOL"))
        return std::nullopt;
    const std::optional<int> code = number(w[1]);
    if (!code || *code <= 0)
        return std::nullopt;

    FieldText shown;
    bool unicode = false;
    for (size_t i = 2; i < w.size(); ++i) {
        const bool hasValue = i + 1 < w.size();
        if (sameWord(w[i], "\\u")) {
            unicode = true;
        } else if (sameWord(w[i], "\\f") && hasValue) {
            ++i;
            shown.fontName = QString::fromStdString(ansiToUtf8(w[i]));
        } else if (sameWord(w[i], "\\s") && hasValue) {
            // w[++i] consumes the value word even when it is not a number, and the size then stays
            // unset.
            if (const std::optional<int> points = number(w[++i]))
                shown.sizeHalfPoints = 2 * std::clamp(*points, 1, kMaxPoints);
        }
    }
    shown.text = symbolCharacter(*code, unicode);
    return shown;
}

// Switches and brackets are the layout, the rest the text: "EQ \f(1,2)" gives "1/2".
std::optional<FieldText> equationFieldText(std::string_view instruction)
{
    const size_t start = instruction.find_first_not_of(' ');
    // Leading blanks are skipped and "EQ" is matched in any case; a letter right after it, as in
    // "EQUATION", means another field.
    if (start == std::string_view::npos || instruction.size() - start < 2 || !sameWord(instruction.substr(start, 2), "EQ"))
        return std::nullopt;
    instruction.remove_prefix(start + 2);
    if (!instruction.empty() && isLetter(instruction.front()))
        return std::nullopt;

    std::string text;
    std::vector<bool> fractions;  // per open bracket: whether its arguments are a fraction's
    bool fractionNext = false;
    for (size_t i = 0; i < instruction.size() && text.size() < kMaxShown; ++i) {
        const char c = instruction[i];
        if (c == '\\' && i + 1 < instruction.size()) {
            if (!isLetter(instruction[i + 1])) {
                text += instruction[++i];
                continue;
            }
            const size_t nameStart = ++i;
            while (i < instruction.size() && isLetter(instruction[i]))
                ++i;
            fractionNext = sameWord(instruction.substr(nameStart, i - nameStart), "f");
            while (i < instruction.size() && (instruction[i] == '-' || (instruction[i] >= '0' && instruction[i] <= '9')))
                ++i;
            // Steps back one so the for loop's increment lands on the first character after the
            // switch.
            --i;
        } else if (c == '(') {
            fractions.push_back(fractionNext);
            fractionNext = false;
        } else if (c == ')') {
            if (!fractions.empty())
                fractions.pop_back();
        } else if (c == ',' || c == ';') {
            // Separators become '/' only inside a fraction's brackets and are dropped elsewhere,
            // so "\f(1,2)" gives "1/2" but "\r(2,x)" gives "2x".
            if (!fractions.empty() && fractions.back())
                text += '/';
        } else {
            text += c;
        }
    }
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    // Blanks are trimmed at both ends before the bytes go through ansiToUtf8.
    return FieldText{ansiToUtf8(std::string_view(text).substr(first, text.find_last_not_of(' ') - first + 1)),
                     std::nullopt, std::nullopt};
}

void RtfFields::open(size_t depth, uint64_t textMark)
{
    // A field opened at the same depth as the innermost one is ignored, as is one beyond the cap.
    if (open_.size() >= kMaxOpenFields || (!open_.empty() && open_.back().depth == depth))
        return;
    open_.push_back(OpenField{depth, textMark, {}});
}

void RtfFields::addInstruction(std::string_view text)
{
    if (open_.empty())
        return;
    std::string& instruction = open_.back().instruction;
    // Appends only what still fits under 512 bytes; once the instruction is full, further text is
    // dropped.
    instruction.append(text.substr(0, kMaxInstruction - std::min(kMaxInstruction, instruction.size())));
}

bool RtfFields::replacesResult(bool aside) const
{
    if (open_.empty())
        return false;
    const std::string& instruction = open_.back().instruction;
    // Follows close's first two cases, so a result is left out for the same fields whose text
    // close then supplies.
    return symbolFieldText(instruction).has_value() || (aside && isPageField(instruction));
}

std::optional<FieldText> RtfFields::close(size_t depth, uint64_t textMark, bool aside)
{
    // A group that is not the innermost field's closes no field.
    if (open_.empty() || open_.back().depth != depth)
        return std::nullopt;
    const OpenField field = std::move(open_.back());
    open_.pop_back();
    if (std::optional<FieldText> symbol = symbolFieldText(field.instruction))
        return symbol;
    if (aside && isPageField(field.instruction))
        return FieldText{std::string(1, kPageNumberMark), std::nullopt, std::nullopt};
    // An EQ field's own text is used only when no text was shown between its open and its close; a
    // non-empty result is kept as it is.
    if (textMark == field.textMark)
        return equationFieldText(field.instruction);
    return std::nullopt;
}

} // namespace platform::richtext
