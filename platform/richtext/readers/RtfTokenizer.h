#pragma once

#include <cstddef>
#include <string_view>

namespace platform::richtext {

// The value of a hexadecimal digit; -1 for any other character.
int hexValue(char c);

struct RtfToken {
    enum class Kind {
        End,
        GroupOpen,
        GroupClose,
        ControlWord,   // name, with param when hasParam
        ControlSymbol, // a backslash and one non-letter: symbol
        Text,          // a run of plain characters (line ends and zero bytes left out)
        Byte,          // a hexadecimal escape: byte
        Binary,        // the raw bytes of \binN, already stepped over
    };

    Kind kind = Kind::End;
    std::string_view text; // the name, the run or the raw bytes
    int param = 0;
    bool hasParam = false;
    char symbol = 0;
    unsigned char byte = 0;
};

// Splits RTF into tokens without copying: every view points into the content, which must
// outlive the tokenizer. Any input gives a finite stream of tokens ending in End.
class RtfTokenizer {
public:
    explicit RtfTokenizer(std::string_view content) : content_(content) {}

    RtfToken next();

private:
    RtfToken escape();
    RtfToken controlWord();
    int parameter(bool& present);

    std::string_view content_;
    size_t pos_ = 0;
};

} // namespace platform::richtext
