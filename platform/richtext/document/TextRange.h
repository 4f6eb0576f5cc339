#pragma once

namespace platform::richtext {

// A stretch of a document from one character boundary to another, each a paragraph and
// an offset within it; `from` does not come after `to`.
struct TextRange {
    int firstParagraph = 0;
    int from = 0;
    int lastParagraph = 0;
    int to = 0;
};

} // namespace platform::richtext
