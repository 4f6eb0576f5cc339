#pragma once

#include <string>
#include <string_view>

namespace platform::richtext {

// Where the UTF-8 text of a plain-text file starts, and how to read it if it is not well formed.
struct PlainTextStart {
    size_t skip = 0;           // a UTF-8 byte-order mark
    bool markedUtf8 = false;   // faults in UTF-8 that its mark vouches for are only replaced
};

// A UTF-8 or UTF-16 (LE or BE) byte-order mark decides the encoding and is dropped: a UTF-16
// text becomes UTF-8, up to its first zero character, in place of its bytes; any other text
// is left as it is for the reader, who takes it as UTF-8 while it is well formed.
PlainTextStart utf8FromMarkedText(std::string& content);

// The text of bytes that are not well-formed UTF-8: Windows-1252, or under a UTF-8 mark
// UTF-8 with each faulty sequence replaced.
std::string repairedText(std::string_view bytes, bool markedUtf8);

} // namespace platform::richtext
