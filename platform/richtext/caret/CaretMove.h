#pragma once

namespace platform::richtext {

// How the caret moves for a key.
enum class CaretMove { Left, Right, Up, Down, LineStart, LineEnd, PageUp, PageDown, TextStart, TextEnd };

} // namespace platform::richtext
