#pragma once

namespace platform::richtext {

// The Windows-1252 byte for the character of \uN, N a signed 16-bit code unit (negative
// values stand for N + 65536); '?' where the code page has no such character.
unsigned char ansiFromRtfUnicode(int value);

} // namespace platform::richtext
