#pragma once

#include <string_view>

namespace platform::richtext {

// What a control word means to the reader; words it does not know are Unknown and ignored.
enum class RtfWord {
    Unknown,
    Character, // stands for one character of the text
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    StrikeOut,
    Plain,
    Font,
    FontSize,
    Colour,
    DefaultFont,
    ParagraphEnd,
    PageBreak,
    Unicode,
    UnicodeSkip,
    FontTable,
    ColourTable,
    Red,
    Green,
    Blue,
    SkippedDestination, // a group whose content is never text of the document
};

struct RtfWordInfo {
    RtfWord word = RtfWord::Unknown;
    unsigned char character = 0; // the Windows-1252 byte of a Character word
};

RtfWordInfo lookupRtfWord(std::string_view name);

} // namespace platform::richtext
