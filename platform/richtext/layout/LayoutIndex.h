#pragma once

#include "platform/richtext/layout/ParagraphLayout.h"
#include "platform/richtext/layout/TableRowLayout.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::richtext {

// The layout of a whole document: the formatted lines of each paragraph and running totals
// of characters, lines and heights kept per block of paragraphs, so that mapping a position,
// a line or a y to its paragraph is a binary search plus a short scan. Only paragraphs that
// changed are broken into lines again; totals after a change are renewed lazily, and pages
// are counted forward only as far as a query needs.
class LayoutIndex {
public:
    LayoutIndex(TextDocument& document, FontTable& fonts);

    void setWrapWidth(int twips);
    void setTabWidth(int twips);
    void setPageHeight(int twips);
    int wrapWidth() const { return wrapWidth_; }
    int tabWidth() const { return tabWidth_; }
    void invalidateAll();   // a new document, or fonts that measure differently

    LayoutContext context() { return LayoutContext{document_, fonts_, wrapWidth_, tabWidth_}; }

    // Totals over the whole text.
    int characterCount();   // characters and paragraph ends
    int lineCount();
    int64_t height();
    int widest();
    int pageCount();        // pages the lines fill, at least 1

    int positionOf(int paragraph, int offset);
    std::pair<int, int> paragraphOf(int position);   // clamped to the text
    int firstLineOf(int paragraph);
    int linesOf(int paragraph);
    int lineOf(int paragraph, int offset);           // a wrap point starts the next line
    std::pair<int, int> paragraphOfLine(int line);   // paragraph, line within it
    LineBreak lineBreak(int paragraph, int lineInParagraph);
    int64_t lineTop(int line);
    int64_t rowTop(int paragraph);                   // of the table row holding the paragraph
    const TableRowLayout& rows();
    int lineAtY(int64_t y);
    int pageOfLine(int line);

private:
    struct Entry {
        int64_t height = 0;
        uint32_t lines : 31 = 1;
        uint32_t newPage : 1 = 0;   // starts a page; never the first paragraph
    };
    struct Sums {
        int64_t characters = 0;
        int64_t lines = 0;
        int64_t height = 0;
    };
    struct PageState {
        int page = 0;
        int64_t y = 0;   // height used on the page
    };
    static constexpr int kBlock = 64;

    void refresh();
    void rebuild();
    void layOut(int paragraph, const LayoutContext& context);
    void renewSums();
    Sums blockSums(int block) const;
    void chainStartsFrom(int block);
    void place(PageState& state, bool newPage, int64_t height) const;
    void placeParagraph(PageState& state, int paragraph) const;
    void ensurePagesTo(int block);
    int blockCount() const;
    int blockFirst(int block) const { return block * kBlock; }
    int blockEnd(int block) const;
    int blockContaining(int64_t Sums::*field, int64_t value) const;
    int64_t paragraphTop(int paragraph) const;

    TextDocument& document_;
    FontTable& fonts_;
    int wrapWidth_ = 0;
    int tabWidth_ = 254;
    int pageHeight_ = 1;
    bool stale_ = true;

    std::vector<Entry> entries_;
    std::unordered_map<int, std::vector<LineBreak>> wrapped_;   // paragraphs of several lines
    std::vector<LineBreak> scratch_;
    TableRowLayout rows_{document_};
    int widest_ = 0;

    std::vector<Sums> blockTotals_;
    std::vector<Sums> blockStarts_;   // one more than blocks: the last holds the totals
    std::vector<int> staleBlocks_;
    std::vector<PageState> pageStarts_; // the page state at each block start
    int pagesKnown_ = 1;                // leading entries of pageStarts_ that are valid
};

} // namespace platform::richtext
