#pragma once

#include "platform/richtext/layout/ParagraphLayout.h"

#include <array>
#include <vector>

namespace platform::richtext {

// The lines of the few paragraphs broken most recently, so that a long paragraph painted or
// walked line by line is broken once, not once a line. Forgotten whenever the text or its
// layout settings change.
class RecentlyBrokenParagraphs {
public:
    const std::vector<LineBreak>& lines(const LayoutContext& context, int paragraph);
    void forget();

private:
    struct Broken {
        int paragraph = -1;
        std::vector<LineBreak> lines;
    };
    std::array<Broken, 8> recent_;   // the most recent first
};

} // namespace platform::richtext
