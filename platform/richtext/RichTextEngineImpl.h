#pragma once

#include "platform/richtext/layout/LayoutIndex.h"
#include "RichTextEngine.h"

#include <optional>
#include <string>

namespace platform::richtext {

struct RichTextEngine::Impl {
    explicit Impl(const CharAttributes& defaults) : defaults(defaults), document(defaults) {}

    // Takes a new document whole: its attribute ids, layout and caret start afresh.
    void adopt(TextDocument&& fresh);
    // Reads content of a known format into a fresh document and takes it.
    void load(std::string&& content, bool richText, RichTextEngine& engine);
    // Tells the callbacks about a new caret line or column.
    void report(RichTextEngine& engine);
    // The nearest position within the text.
    int clampPosition(int position);

    CharAttributes defaults;
    PageSettings page;
    bool keepFormFeeds = false;

    TextDocument document;
    FontTable fonts{document};
    LayoutIndex layout{document, fonts};

    int caret = 0;
    int anchor = 0;
    int goalX = -1;                            // kept over vertical moves
    std::optional<CharAttributes> insertion;   // set through the attribute font until the caret moves
    int reportedLine = -1;
    int reportedColumn = -1;
};

} // namespace platform::richtext
