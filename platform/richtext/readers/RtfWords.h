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
    UnicodePair,   // \upr: a group whose \ud branch holds the Unicode form of its text
    UnicodeBranch, // \ud
    CodePage,      // \ansi, \mac, \pc, \pca: the document's code page, in character
    AnsiCodePage,  // \ansicpgN
    FontCharset,   // \fcharsetN of a font table entry
    FontCodePage,  // \cpgN of a font table entry
    FontTable,
    ColourTable,
    Red,
    Green,
    Blue,
    SkippedDestination, // a group whose content is never text of the document
    Picture,            // \pict
    ShapePicture,       // \shppict: the picture shown, though its group starts with \*
    Object,             // \object: a group of which only the \result shows
    ObjectResult,       // \result
};

struct RtfWordInfo {
    RtfWord word = RtfWord::Unknown;
    char32_t character = 0; // the character of a Character word, the code page of a CodePage word
};

RtfWordInfo lookupRtfWord(std::string_view name);

} // namespace platform::richtext
