#pragma once

#include "platform/richtext/document/TextDocument.h"
#include "platform/richtext/document/TextRange.h"

namespace platform::richtext {

// Gives the characters of a range the font of `attributes`: its name (unless empty or " "),
// its size (when above 0), styles and colour; what is not font (pictures, raised text,
// background) stays as each character has it.
void applyFont(TextDocument& document, const TextRange& range, const CharAttributes& attributes);

} // namespace platform::richtext
