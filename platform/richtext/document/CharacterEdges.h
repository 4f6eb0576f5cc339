#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::richtext {

// Appends the byte offsets, counted from `base`, that end each character a user sees
// (grapheme cluster) of the well-formed UTF-8 `text`; `base` itself is not appended.
void appendCharacterEnds(std::string_view text, uint32_t base, std::vector<uint32_t>& ends);

} // namespace platform::richtext
