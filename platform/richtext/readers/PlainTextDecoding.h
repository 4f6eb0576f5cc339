#pragma once

#include <string>
#include <string_view>

namespace platform::richtext {

// The characters of a plain-text file as UTF-8: a UTF-8 or UTF-16 (LE or BE) byte-order mark
// decides the encoding and is dropped; otherwise valid UTF-8 is taken as it is and anything
// else is Windows-1252. A zero character ends the text. `storage` holds the result when it
// is not a part of `content`.
std::string_view decodePlainText(std::string_view content, std::string& storage);

} // namespace platform::richtext
