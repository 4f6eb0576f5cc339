#pragma once

#include "platform/richtext/layout/ParagraphLayout.h"
#include "platform/richtext/layout/TableRowLayout.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace platform::richtext {

// The layout of a whole document, laid out lazily from the top in blocks of paragraphs: a
// query lays out the blocks up to what it needs, and layOutMore() the next ones in idle time.
// Blocks not laid out yet carry an estimated height from their characters and fonts, so a
// scroll range is known at once and settles as the true heights arrive. Running totals of
// characters, lines and heights are kept per block, so that mapping a position, a line or a
// y to its paragraph is a binary search plus a short scan. The lines of paragraphs that wrap
// are kept in one flat array, in paragraph order, found from the per-block totals; a
// paragraph of one line keeps nothing but its entry. After an edit only the touched blocks
// are laid out again, and pages are counted forward only as far as a query needs. Many blocks
// of single-byte text outside tables at once are laid out on several threads, which only
// read the fonts.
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

    // Lays out the next blocks, about `characters` of text.
    void layOutMore(int64_t characters);
    bool complete();

    // Totals over the whole text.
    int characterCount();   // characters and paragraph ends
    int lineCount();
    int64_t height();           // exact
    int64_t estimatedHeight();  // exact for the blocks laid out, estimated for the rest
    int widest();               // of the lines laid out so far
    int pageCount();            // pages the lines fill, at least 1

    int positionOf(int paragraph, int offset);
    std::pair<int, int> paragraphOf(int position);   // clamped to the text
    int firstLineOf(int paragraph);
    int linesOf(int paragraph);
    int lineOf(int paragraph, int offset);           // a wrap point starts the next line
    std::pair<int, int> paragraphOfLine(int line);   // paragraph, line within it
    bool hasLine(int line);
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
        int64_t stored = 0;   // lines kept in lines_: those of paragraphs that wrap
    };
    struct PageState {
        int page = 0;
        int64_t y = 0;   // height used on the page
    };
    static constexpr int kBlock = 64;
    static constexpr int kParallelBlocks = 256;   // fewer are not worth starting threads for
    static constexpr int kThreads = 8;
    struct Pass;

    void refresh();
    void reset();
    void layOut(int paragraph, const LayoutContext& context, Pass& pass);
    Sums layOutBlock(int block, Pass& pass);
    void layOutAgain(int block);
    bool parallelSafe(int firstBlock, int endBlock) const;
    int wholeRowsFrom(int block) const;
    int wholeRowsTo(int block) const;
    void layOutInParallel(int firstBlock, int endBlock);
    Sums estimateBlock(int block);
    void layOutTo(int block);
    void layOutAll() { layOutTo(blockCount() - 1); }
    void chainStartsFrom(int block);
    int64_t advanceOf(int paragraph) const;
    int64_t topWithin(int paragraph, int lineInParagraph) const;
    const LineBreak* storedLines(int paragraph) const;
    void place(PageState& state, bool newPage, int64_t height) const;
    // Places the paragraphs from the start of a block up to `end`.
    void placeParagraphs(PageState& state, int block, int end) const;
    void ensurePagesTo(int block);
    int blockCount() const;
    int blockFirst(int block) const { return block * kBlock; }
    int blockEnd(int block) const;
    int blockContaining(int64_t Sums::*field, int64_t value) const;
    // The first block whose start lies past `value`, laying out blocks until one does.
    int layOutPast(int64_t Sums::*field, int64_t value);
    int64_t paragraphTop(int paragraph) const;

    TextDocument& document_;
    FontTable& fonts_;
    int wrapWidth_ = 0;
    int tabWidth_ = 254;
    int pageHeight_ = 1;
    bool stale_ = true;

    std::vector<Entry> entries_;       // valid in the blocks laid out
    std::vector<LineBreak> lines_;     // lines of the paragraphs that wrap, in paragraph order
    std::vector<LineBreak> scratch_;
    TableRowLayout rows_{document_};
    int widest_ = 0;
    int laidOut_ = 0;                  // leading blocks laid out; the rest are estimates

    std::vector<Sums> blockTotals_;
    std::vector<Sums> blockStarts_;    // one more than blocks: the last holds the totals
    std::vector<PageState> pageStarts_; // the page state at each block start
    int pagesKnown_ = 1;                // leading entries of pageStarts_ that are valid
};

} // namespace platform::richtext
