#pragma once

#include "platform/richtext/RichTextEngine.h"

#include <Qt>
#include <optional>
#include <string_view>
#include <utility>

namespace platform::richtext {

// The caret move a key asks for: the arrows, Home and End (with Ctrl the start and end of the
// text), Page Up and Page Down. Shift, which extends the selection, does not change the move.
std::optional<CaretMove> caretMoveForKey(int key, Qt::KeyboardModifiers modifiers);

// The word of a paragraph that touches the character boundary `offset`, as [first, end);
// empty when neither neighbouring character belongs to a word.
std::pair<int, int> wordAround(const TextDocument& document, int paragraph, int offset);

} // namespace platform::richtext
