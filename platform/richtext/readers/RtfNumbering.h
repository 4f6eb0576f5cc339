#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform::richtext {

// Paragraph numbering of the older kind, for writers that give no label text of their own:
// a \pn group describes the label of the paragraph it stands in, a \pnseclvlN group the
// numbering of outline level N, which a paragraph's \pnlvlN takes up.
class RtfNumbering {
public:
    enum class Property : unsigned char {
        Bullet, Body, Level, Continue,
        Decimal, UpperRoman, LowerRoman, UpperLetter, LowerLetter,
        Start, Font,
    };

    struct Label {
        std::string text; // UTF-8, ending in a tab
        std::optional<int> font;
    };

    void begin(int definedLevel = 0); // 0 for a paragraph's \pn, else the level \pnseclvlN defines
    void property(Property property, int param);
    void addTextBefore(std::string_view utf8);
    void addTextAfter(std::string_view utf8);
    // At the end of the group: a paragraph's label, none where it has no label (or the
    // group defined a level).
    std::optional<Label> end();
    // A paragraph without numbering ends a run of numbered body paragraphs; outline levels
    // count on through the document.
    void unnumberedParagraph() { counters_[0].reset(); }

private:
    enum class Style : unsigned char { None, Bullet, Decimal, UpperRoman, LowerRoman, UpperLetter, LowerLetter };
    static constexpr int kLevels = 10; // outline levels 1 to 9, and 0 for body numbering

    struct Definition {
        Style style = Style::None;
        std::string before;
        std::string after;
        int start = 1;
        std::optional<int> font;
        bool textGiven = false;
    };

    std::string number(Style style, int value) const;

    Definition current_;
    int definedLevel_ = 0;
    int level_ = 0;
    bool continuation_ = false;
    std::array<Definition, kLevels> levels_;
    std::array<std::optional<int>, kLevels> counters_; // the last number given at each level
};

} // namespace platform::richtext
