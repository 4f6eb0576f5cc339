#pragma once

#include "CharAttributes.h"
#include "platform/core/TFont.h"

namespace platform::richtext {

// The class library's font and the view's character attributes, each in the other's terms.
CharAttributes attributesOf(const TFont& font);
TFont fontOf(const CharAttributes& attributes);

} // namespace platform::richtext
