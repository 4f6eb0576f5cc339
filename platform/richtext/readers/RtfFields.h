#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::richtext {

// What a field shows that its result does not: a SYMBOL field's character, in the font and
// size it names, or an EQ field's arguments where the writer left the result empty.
struct FieldText {
    std::string text;                  // UTF-8
    std::optional<QString> fontName;
    std::optional<int> sizeHalfPoints;
};

// The SYMBOL field's character and look, none for another field or one without a character.
std::optional<FieldText> symbolFieldText(std::string_view instruction);
// The text of an EQ field's arguments, none for another field.
std::optional<FieldText> equationFieldText(std::string_view instruction);

// The fields open around the reader, innermost last, each with its instruction as read.
class RtfFields {
public:
    // A field whose group opened at `depth`; `textMark` counts the text shown so far.
    void open(size_t depth, uint64_t textMark);
    void addInstruction(std::string_view text);
    // Whether the innermost field's result is to be left out for a text of its own; in a
    // header or footer (`aside`), a page number field's is.
    bool replacesResult(bool aside) const;
    // When the group closing at `depth` is a field's: what it shows beyond its result,
    // given `textMark` now; in a header or footer, a page number field shows the page's.
    std::optional<FieldText> close(size_t depth, uint64_t textMark, bool aside);

private:
    struct OpenField {
        size_t depth = 0;
        uint64_t textMark = 0;
        std::string instruction;
    };

    std::vector<OpenField> open_;
};

} // namespace platform::richtext
