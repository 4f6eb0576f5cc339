#include "platform/richtext/view/RichTextInput.h"

#include "platform/text/Ansi.h"

namespace platform::richtext {

std::optional<CaretMove> caretMoveForKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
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

std::pair<int, int> wordAround(std::string_view text, int offset)
{
    const auto inWord = [&](int i) {
        const QChar c = ansiToUnicode(static_cast<unsigned char>(text[static_cast<size_t>(i)]));
        return c.isLetterOrNumber() || c == u'_';
    };
    const int length = static_cast<int>(text.size());
    if (offset < 0 || offset > length)
        return {offset, offset};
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
