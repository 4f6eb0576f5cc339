#pragma once

#include <cstdint>

namespace platform::richtext {

// One display line of the layout. Lengths and offsets count characters of the paragraph.
struct FormattedLine {
    int paragraph = 0;
    int start = 0;    // first character of the line within its paragraph
    int length = 0;   // characters on the line, the paragraph end not counted
    int64_t top = 0;  // twips from the top of the whole text (pages are not stacked here)
    int height = 0;   // twips
    int ascent = 0;   // twips from top to baseline
    int width = 0;    // twips taken by the characters of the line
    int x = 0;        // twips from the text's left edge to the line's first character
    int above = 0;    // twips of the paragraph's space before, on its first line
    int below = 0;    // twips of the paragraph's space after, on its last line
    int page = 0;     // 0-based page the line is printed on
    int64_t rowTop = 0;      // the band of the table row the line is in, as top
    int64_t rowHeight = 0;   // and height; 0 outside tables
};

} // namespace platform::richtext
