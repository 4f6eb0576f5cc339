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
    SectionEnd,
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
    Object,             // \object: a group of which only the \result shows
    ObjectResult,       // \result
    TextDestination,    // a group whose text is the document's, also when marked ignorable
    ShapeText,          // the text of a text box or shape, paragraphs of their own
    PageBreakBefore,
    ParagraphDefaults,
    Field,
    FieldInstruction,
    FieldResult,
    FootnoteMark,
    PageNumber,         // the number of the page printed, in a header or footer
    TitlePage,          // the first page has a header and footer of its own
    Aside,              // a group kept aside from the body: variant is its AsideKind
    ListLabel,          // a paragraph's label as the writer spelled it out
    Numbering,          // a paragraph's numbering of the older kind
    NumberingLevel,     // the numbering of an outline level: param is the level
    NumberingTextBefore,
    NumberingTextAfter,
    NumberingProperty,  // variant is the RtfNumbering::Property
    InTable,            // \intbl: the paragraph is in a table's cell
    TableDepth,         // \itapN: the paragraph is in a table nested N deep
    CellEnd,
    RowEnd,
    NestedCellEnd,
    NestedRowEnd,
    NestedRowProperties,  // a group that describes the nested row it ends
};

struct RtfWordInfo {
    RtfWord word = RtfWord::Unknown;
    char32_t character = 0;    // the character of a Character word, the code page of a CodePage word
    unsigned char variant = 0; // which word of a family
};

RtfWordInfo lookupRtfWord(std::string_view name);

} // namespace platform::richtext
