#pragma once

#include "platform/richtext/caret/CaretSelection.h"
#include "platform/richtext/caret/InsertionAttributes.h"
#include "platform/richtext/document/CharAttributes.h"
#include "platform/richtext/document/TextDocument.h"
#include "platform/richtext/document/TextRange.h"
#include "platform/richtext/layout/FormattedLine.h"
#include "platform/richtext/layout/TextLayout.h"

#include <QString>
#include <functional>
#include <span>
#include <string_view>

namespace platform::richtext {

// Page geometry in twips (1440 to the inch).
struct PageSettings {
    int width = 12240;
    int height = 15840;
    int marginLeft = 900;
    int marginRight = 900;
    int marginTop = 1440;
    int marginBottom = 1440;
    int headerMargin = 720;
    int footerMargin = 720;

    int textWidth() const { return width - marginLeft - marginRight; }
    int textHeight() const { return height - marginTop - marginBottom; }
};

// The rich-text view but the widget: the document, its layout in twips with pagination, the
// caret and selection, and the insertion point's attributes, each kept by a part of its own.
// Layout is computed lazily and cached per paragraph, so edits and caret moves cost in
// proportion to what they touch.
class RichTextEngine {
public:
    RichTextEngine();
    RichTextEngine(const RichTextEngine&) = delete;
    RichTextEngine& operator=(const RichTextEngine&) = delete;

    TextDocument& document();
    const TextDocument& document() const;
    // Call after editing document() directly, so the layout of those paragraphs is renewed.
    void documentChanged();

    // --- paragraph edits that keep the caret and the selection on their text
    void setParagraphText(int paragraph, std::string_view utf8);
    // A caret in a removed paragraph goes to the start of the next one left, or of the
    // previous one when none follows; removing every paragraph leaves one empty paragraph.
    void removeParagraphs(std::span<const int> ascendingParagraphs);
    void setNewPageBefore(int paragraph, bool flag);
    // The first paragraph starts no page; the layout follows as far as it is asked for.
    void reformatAll();

    // --- settings
    void setPageSettings(const PageSettings& page);
    const PageSettings& pageSettings() const;
    void setDefaultAttributes(const CharAttributes& attributes); // the view's DefaultFont
    const CharAttributes& defaultAttributes() const;
    void setDefaultTabTwips(int twips);
    void setWrapWidth(int twips);   // the widget passes the window width or the page text width
    int wrapWidth() const;
    void setKeepFormFeeds(bool keep); // plain text keeps form-feed characters; off by default

    // --- loading; throws EFOpenError "Cannot open file %s" or EClassNotFound. On failure the
    // document is left as it was. Plain text takes the attributes at the insertion point.
    void loadFile(const QString& path);
    // As a rich edit control loads: rich text when the content holds it, else plain text.
    void loadRichEditFile(const QString& path);
    void clear();   // one empty paragraph with the default attributes at the insertion point

    // --- layout queries
    // The text is laid out from the top as far as each query needs; what line numbers, pages
    // and the whole height report is always exact.
    int lineCount();
    bool hasLine(int index);          // without laying out the lines after it
    FormattedLine line(int index);
    int lineAtY(int64_t yTwips);      // the line covering y, clamped to the text
    int64_t textHeight();             // twips from the top of the first line to the end of the last
    // The height as far as it is laid out and an estimate for the rest, for a scroll range.
    int64_t estimatedTextHeight();
    // Lays out the next part of the text, a few milliseconds' worth.
    void layOutMore();
    bool layoutComplete();
    int widestLine();                 // twips, for a horizontal scroll range
    int numberOfPages();
    // x of each character boundary of a line: size length+1, twips from the text's left edge
    std::vector<int> characterEdges(int lineIndex);
    LinePlacement placement(int lineIndex);   // the edges and the tabs drawn with a leader
    // The cells of the table row a line is in, tops from the top of the whole text.
    std::vector<CellBox> rowCells(int lineIndex);

    // --- positions: every character and every paragraph end counts one
    int textLength() const;                     // the last caret position
    int positionOf(int paragraph, int offset) const;
    std::pair<int, int> paragraphOf(int position) const; // paragraph, offset
    int lineOfPosition(int position);
    int positionAt(int lineIndex, int xTwips);  // the nearest character boundary on that line
    // The position nearest a point of the text; in a table row, in the cell under x.
    int positionAtPoint(int xTwips, int64_t yTwips);

    // --- caret and selection
    int caretPosition() const;
    void setCaret(int position, bool extendSelection = false);
    void moveCaret(CaretMove move, bool extendSelection, int pageHeightTwips);
    int caretColumn();   // characters before the caret on its formatted line
    int caretLine();     // formatted lines before the caret's line
    int caretX();        // twips from the text's left edge
    bool hasSelection() const;
    int selectionStart() const;
    int selectionEnd() const;
    void selectAll();
    void cancelSelection();
    QString selectedText() const; // paragraph ends as newlines, a table cell's end as a tab

    // --- attributes
    CharAttributes attributeFont() const;           // at the insertion point
    void setAttributeFontName(const QString& name); // empty does nothing
    void setAttributeFontSize(int points);          // 0 or less does nothing; above 255 gives 255
    void applyToSelection(const CharAttributes& attributes); // name kept when empty or " "

    // Called after every caret update whose line or column differ from the last report.
    std::function<void()> onXPosChanged;
    std::function<void()> onYPosChanged;

private:
    // A new document whole: its attribute ids, layout and caret start afresh.
    void adopt(TextDocument&& fresh);
    void load(std::string&& content, bool richText);
    TextRange selectionRange() const;

    CharAttributes defaults_;
    PageSettings page_;
    bool keepFormFeeds_ = false;
    TextDocument document_{defaults_};
    TextLayout layout_{document_};
    CaretSelection caret_{layout_};
    InsertionAttributes insertion_;
};

} // namespace platform::richtext
