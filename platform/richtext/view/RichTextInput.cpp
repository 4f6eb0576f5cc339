/*
 * Maps keys to caret moves and finds word bounds for selection; both functions are free-standing
 * and keep no state. wordAround works in character offsets and turns each into a byte offset
 * through the document before decoding.
 */
#include "platform/richtext/view/RichTextInput.h"

#include "platform/text/Utf8.h"

namespace platform::richtext {

std::optional<CaretMove> caretMoveForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    // Only Ctrl changes the result, and only for Home and End; Shift and any other modifier give
    // the same move.
    switch (key) {
    case Qt::Key_Left: return CaretMove::Left;
    case Qt::Key_Right: return CaretMove::Right;
    case Qt::Key_Up: return CaretMove::Up;
    case Qt::Key_Down: return CaretMove::Down;
    case Qt::Key_Home: return ctrl ? CaretMove::TextStart : CaretMove::LineStart;
    case Qt::Key_End: return ctrl ? CaretMove::TextEnd : CaretMove::LineEnd;
    case Qt::Key_PageUp: return CaretMove::PageUp;
    case Qt::Key_PageDown: return CaretMove::PageDown;
    default: return std::nullopt;
    }
}

std::pair<int, int> wordAround(const TextDocument& document, int paragraph, int offset)
{
    const std::string_view text = document.text(paragraph);
    // Letters, digits and underscore count as word characters.
    const auto inWord = [&](int i) {
        size_t bytes = 0;
        const char32_t c = decodeUtf8(text.substr(document.byteOffset(paragraph, i)), bytes);
        return QChar::isLetterOrNumber(c) || c == U'_';
    };
    const int length = document.length(paragraph);
    if (offset < 0 || offset > length)
        return {offset, offset};
    // At the end of the paragraph or on a non-word character, the word just before the boundary is
    // taken instead; for example "ab cd" at offset 2 (the space) moves to offset 1 and gives [0,
    // 2).
    if (offset == length || !inWord(offset)) {
        if (offset == 0 || !inWord(offset - 1))
            return {offset, offset};
        --offset;
    }
    int first = offset;
    while (first > 0 && inWord(first - 1))
        --first;
    int end = offset + 1;
    while (end < length && inWord(end))
        ++end;
    return {first, end};
}

} // namespace platform::richtext
