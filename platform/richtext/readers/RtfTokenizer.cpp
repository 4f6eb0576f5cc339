/*
 * Cuts RTF content into tokens on demand. next skips line ends and zero bytes, returns braces and
 * runs of plain text itself, and hands a backslash to escape. escape makes a hex byte or a control
 * symbol, or passes a letter on to controlWord. controlWord reads the name, its signed parameter
 * and one delimiting space, and turns \bin into a Binary token over the raw bytes that follow.
 * pos_ only moves forward.
 */
#include "RtfTokenizer.h"

#include <array>
#include <climits>

namespace platform::richtext {
namespace {

constexpr bool isLineEndOrZero(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// These are the bytes that end a text run: the start of an escape or a group, a line end or a
// zero.
constexpr std::array<bool, 256> kEndsText = [] {
    std::array<bool, 256> ends{};
    for (unsigned char c : {'\\', '{', '}', '\r', '\n', '\0'})
        ends[c] = true;
    return ends;
}();

constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

RtfToken make(RtfToken::Kind kind)
{
    RtfToken token;
    token.kind = kind;
    return token;
}

} // namespace

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

RtfToken RtfTokenizer::next()
{
    // Writers wrap long lines anywhere; raw line ends carry no meaning in RTF.
    while (pos_ < content_.size() && isLineEndOrZero(content_[pos_]))
        ++pos_;
    if (pos_ >= content_.size())
        return {};

    const char c = content_[pos_];
    if (c == '{' || c == '}') {
        ++pos_;
        return make(c == '{' ? RtfToken::Kind::GroupOpen : RtfToken::Kind::GroupClose);
    }
    if (c == '\\')
        return escape();

    const size_t start = pos_;
    while (pos_ < content_.size() && !kEndsText[static_cast<unsigned char>(content_[pos_])])
        ++pos_;
    RtfToken token = make(RtfToken::Kind::Text);
    token.text = content_.substr(start, pos_ - start);
    return token;
}

RtfToken RtfTokenizer::escape()
{
    ++pos_;
    // A backslash as the last byte yields End.
    if (pos_ >= content_.size())
        return {};
    const char c = content_[pos_];
    if (isLetter(c))
        return controlWord();

    ++pos_;
    // A \' needs two more bytes, and both must be hex digits. Otherwise it stays a control symbol
    // and what follows is read as text. For example, "\'e9" gives 14 * 16 + 9 = 233.
    if (c == '\'' && pos_ + 1 < content_.size()) {
        const int high = hexValue(content_[pos_]);
        const int low = hexValue(content_[pos_ + 1]);
        if (high >= 0 && low >= 0) {
            pos_ += 2;
            RtfToken token = make(RtfToken::Kind::Byte);
            token.byte = static_cast<unsigned char>(high * 16 + low);
            return token;
        }
    }
    RtfToken token = make(RtfToken::Kind::ControlSymbol);
    token.symbol = c;
    return token;
}

RtfToken RtfTokenizer::controlWord()
{
    const size_t start = pos_;
    while (pos_ < content_.size() && isLetter(content_[pos_]))
        ++pos_;
    RtfToken token = make(RtfToken::Kind::ControlWord);
    token.text = content_.substr(start, pos_ - start);
    token.param = parameter(token.hasParam);
    // One space after the word only delimits it and is consumed with it.
    if (pos_ < content_.size() && content_[pos_] == ' ')
        ++pos_;

    if (token.text == "bin") {
        // The count is untrusted: never step outside the content.
        const size_t left = content_.size() - pos_;
        // A missing or negative count gives an empty Binary token; a count past the end is cut to
        // the bytes left.
        const size_t count = token.param > 0 ? static_cast<size_t>(token.param) : 0;
        RtfToken binary = make(RtfToken::Kind::Binary);
        binary.text = content_.substr(pos_, count < left ? count : left);
        pos_ += binary.text.size();
        return binary;
    }
    return token;
}

int RtfTokenizer::parameter(bool& present)
{
    // A '-' counts as a sign only when a digit follows it.
    const bool negative = pos_ + 1 < content_.size() && content_[pos_] == '-' && isDigit(content_[pos_ + 1]);
    if (negative)
        ++pos_;
    present = pos_ < content_.size() && isDigit(content_[pos_]);
    long long value = 0;
    while (pos_ < content_.size() && isDigit(content_[pos_])) {
        // Digits past the limit are still consumed but no longer added. The check keeps value
        // within long long, at most INT_MAX * 10 + 9, until it is clamped below.
        if (value <= INT_MAX)
            value = value * 10 + (content_[pos_] - '0');
        ++pos_;
    }
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

} // namespace platform::richtext
