/*
 * Holds one rich-text document together with its layout, caret and insertion attributes. It routes
 * edits, loading and queries to those parts. Each edit captures the caret and anchor as paragraph
 * and offset before changing the document, then puts them back with caret_.keep. Each edit also
 * makes insertion_ forget its pending attributes. Loading replaces the whole document through
 * adopt, which also drops the layout and restarts the caret. Queries about lines, pages and
 * positions go straight to the layout.
 */
#include "RichTextEngine.h"

#include "platform/core/Exception.h"
#include "platform/files/SharedReadFile.h"
#include "platform/richtext/document/FontApplication.h"
#include "platform/richtext/document/PlainTextCopy.h"
#include "platform/richtext/readers/DocumentReaders.h"

#include <algorithm>

namespace platform::richtext {

RichTextEngine::RichTextEngine()
{
    // The initial wrap width and page height come from the default page settings.
    layout_.index().setWrapWidth(page_.textWidth());
    layout_.index().setPageHeight(page_.textHeight());
    // Any caret move drops pending insertion attributes, so they apply only where they were set.
    caret_.onMoved = [this] { insertion_.forget(); };
    caret_.onLineChanged = [this] {
        if (onYPosChanged)
            onYPosChanged();
    };
    caret_.onColumnChanged = [this] {
        if (onXPosChanged)
            onXPosChanged();
    };
}

TextDocument& RichTextEngine::document() { return document_; }
const TextDocument& RichTextEngine::document() const { return document_; }

void RichTextEngine::documentChanged()
{
    insertion_.forget();
    // Re-keeps the current caret and anchor after an outside change to the document.
    caret_.keep(caret_.caret(), caret_.anchor());
}

// --- settings

void RichTextEngine::setPageSettings(const PageSettings& page)
{
    page_ = page;
    layout_.index().setPageHeight(page.textHeight());
}

const PageSettings& RichTextEngine::pageSettings() const { return page_; }

void RichTextEngine::setDefaultAttributes(const CharAttributes& attributes) { defaults_ = attributes; }
const CharAttributes& RichTextEngine::defaultAttributes() const { return defaults_; }

void RichTextEngine::setDefaultTabTwips(int twips) { layout_.index().setTabWidth(twips); }
void RichTextEngine::setWrapWidth(int twips) { layout_.index().setWrapWidth(twips); }
int RichTextEngine::wrapWidth() const { return layout_.index().wrapWidth(); }
void RichTextEngine::setKeepFormFeeds(bool keep) { keepFormFeeds_ = keep; }

// --- paragraph edits

void RichTextEngine::setParagraphText(int paragraph, std::string_view utf8)
{
    // The caret and anchor are read as paragraph and offset before the text changes, while the old
    // layout still maps them.
    const auto [caretParagraph, caretOffset] = paragraphOf(caret_.caret());
    const auto [anchorParagraph, anchorOffset] = paragraphOf(caret_.anchor());
    document_.setText(paragraph, utf8);
    const int length = document_.length(paragraph);
    auto keep = [&](int p, int offset) {
        // Only offsets in the edited paragraph are clamped to its new length. For example, offset
        // 12 in a paragraph cut to 5 becomes 5.
        return positionOf(p, p == paragraph ? std::min(offset, length) : offset);
    };
    caret_.keep(keep(caretParagraph, caretOffset), keep(anchorParagraph, anchorOffset));
    insertion_.forget();
}

void RichTextEngine::removeParagraphs(std::span<const int> ascendingParagraphs)
{
    if (ascendingParagraphs.empty())
        return;
    const int count = document_.paragraphCount();
    std::vector<bool> removed(static_cast<size_t>(count), false);
    // Marks each listed paragraph as removed in a flag vector sized to the current paragraph
    // count.
    for (int p : ascendingParagraphs)
        removed[static_cast<size_t>(p)] = true;
    // Where a paragraph of the old text ends up: its own new index, or the paragraph left
    // after it, or the one left before it.
    auto relocate = [&](int position) {
        const auto [p, offset] = paragraphOf(position);
        // before counts the kept paragraphs ahead of p, which is p's new index. Removing {1,2} of
        // 4 with the caret in paragraph 2 gives before 1. Paragraph 3 is still kept, so the caret
        // goes to (1,0), the old paragraph 3. Removing {2,3} with the caret in 3 gives (1,0), the
        // start of the paragraph before.
        const int before = static_cast<int>(std::count(removed.begin(), removed.begin() + p, false));
        if (!removed[static_cast<size_t>(p)])
            return std::pair{before, offset};
        const bool anyAfter = std::find(removed.begin() + p, removed.end(), false) != removed.end();
        return std::pair{anyAfter ? before : std::max(0, before - 1), 0};
    };
    // Relocation runs before the removal because paragraphOf still needs the old layout.
    const auto caret = relocate(caret_.caret());
    const auto anchor = relocate(caret_.anchor());
    document_.remove(ascendingParagraphs);
    caret_.keep(positionOf(caret.first, caret.second), positionOf(anchor.first, anchor.second));
    insertion_.forget();
}

void RichTextEngine::setNewPageBefore(int paragraph, bool flag)
{
    // The document is written only when the flag actually changes.
    if (document_.newPageBefore(paragraph) != flag)
        document_.setNewPageBefore(paragraph, flag);
}

void RichTextEngine::reformatAll()
{
    setNewPageBefore(0, false);
}

// --- loading

void RichTextEngine::adopt(TextDocument&& fresh)
{
    // The layout is dropped along with the old document, so nothing is measured from text that is
    // gone.
    document_ = std::move(fresh);
    layout_.forget();
    caret_.restart();
    insertion_.forget();
}

void RichTextEngine::load(std::string&& content, bool richText)
{
    adopt(readDocument(std::move(content), richText, defaults_, keepFormFeeds_));
    // report runs only after adopt has replaced the document and restarted the caret.
    caret_.report();
}

void RichTextEngine::loadFile(const QString& path)
{
    std::string content = SharedReadFile(path).readAll();
    // The format is judged from both the path and the content. HTML raises EClassNotFound naming
    // the reader class instead of loading.
    const DocumentFormat format = detectFormat(path, content);
    if (format == DocumentFormat::Html)
        throw EClassNotFound(QStringLiteral("Class %1 not found").arg(QStringLiteral("TWPHTMLReader")));
    load(std::move(content), format == DocumentFormat::RichText);
}

void RichTextEngine::loadRichEditFile(const QString& path)
{
    std::string content = SharedReadFile(path).readAll();
    // Here the choice between rich and plain text rests on the content alone, not on the path.
    const bool richText = holdsRichText(content);
    load(std::move(content), richText);
}

void RichTextEngine::clear()
{
    adopt(TextDocument(defaults_));
    caret_.report();
}

// --- layout queries

int RichTextEngine::lineCount() { return layout_.lineCount(); }
bool RichTextEngine::hasLine(int index) { return layout_.index().hasLine(index); }
int64_t RichTextEngine::estimatedTextHeight() { return layout_.index().estimatedHeight(); }

void RichTextEngine::layOutMore()
{
    // Text of ordinary lines lays out at a few hundred kilobytes a millisecond.
    constexpr int64_t kCharactersPerStep = 1 << 20;
    layout_.index().layOutMore(kCharactersPerStep);
}

bool RichTextEngine::layoutComplete() { return layout_.index().complete(); }
FormattedLine RichTextEngine::line(int index) { return layout_.line(index); }
int RichTextEngine::lineAtY(int64_t yTwips) { return layout_.lineAtY(yTwips); }
int64_t RichTextEngine::textHeight() { return layout_.textHeight(); }
int RichTextEngine::widestLine() { return layout_.widestLine(); }

int RichTextEngine::numberOfPages()
{
    // A document of one empty paragraph has no pages.
    if (document_.paragraphCount() == 1 && document_.length(0) == 0)
        return 0;
    return layout_.pageCount();
}

std::vector<int> RichTextEngine::characterEdges(int lineIndex) { return layout_.placement(lineIndex).edges; }
LinePlacement RichTextEngine::placement(int lineIndex) { return layout_.placement(lineIndex); }
std::vector<CellBox> RichTextEngine::rowCells(int lineIndex) { return layout_.rowCells(lineIndex); }

// --- positions

int RichTextEngine::textLength() const { return layout_.characterCount() - 1; }
int RichTextEngine::positionOf(int paragraph, int offset) const { return layout_.positionOf(paragraph, offset); }
std::pair<int, int> RichTextEngine::paragraphOf(int position) const { return layout_.paragraphOf(position); }
int RichTextEngine::lineOfPosition(int position) { return layout_.lineOfPosition(position); }
int RichTextEngine::positionAt(int lineIndex, int xTwips) { return layout_.positionAt(lineIndex, xTwips); }
int RichTextEngine::positionAtPoint(int xTwips, int64_t yTwips) { return layout_.positionAtPoint(xTwips, yTwips); }

// --- caret and selection

int RichTextEngine::caretPosition() const { return caret_.caret(); }
void RichTextEngine::setCaret(int position, bool extendSelection) { caret_.place(position, extendSelection); }

void RichTextEngine::moveCaret(CaretMove move, bool extendSelection, int pageHeightTwips)
{
    caret_.move(move, extendSelection, pageHeightTwips);
}

int RichTextEngine::caretColumn() { return caret_.column(); }
int RichTextEngine::caretLine() { return caret_.line(); }
int RichTextEngine::caretX() { return caret_.x(); }
bool RichTextEngine::hasSelection() const { return caret_.hasSelection(); }
int RichTextEngine::selectionStart() const { return caret_.start(); }
int RichTextEngine::selectionEnd() const { return caret_.end(); }
void RichTextEngine::selectAll() { caret_.selectAll(); }
void RichTextEngine::cancelSelection() { caret_.cancel(); }

TextRange RichTextEngine::selectionRange() const
{
    // The selection's ends are turned into paragraph and offset pairs for the document's range
    // functions.
    const auto [first, from] = paragraphOf(selectionStart());
    const auto [last, to] = paragraphOf(selectionEnd());
    return TextRange{first, from, last, to};
}

QString RichTextEngine::selectedText() const
{
    // With no selection this is an empty string.
    return hasSelection() ? plainTextOf(document_, selectionRange()) : QString();
}

// --- attributes

CharAttributes RichTextEngine::attributeFont() const
{
    const auto [paragraph, offset] = paragraphOf(caret_.caret());
    // These are the attributes the next typed text would take at the caret, including any pending
    // insertion changes.
    return insertion_.at(document_, paragraph, offset);
}

// Each setter starts from the attributes now at the caret, so only the name or the size changes.
void RichTextEngine::setAttributeFontName(const QString& name) { insertion_.setFontName(attributeFont(), name); }
void RichTextEngine::setAttributeFontSize(int points) { insertion_.setFontSize(attributeFont(), points); }

void RichTextEngine::applyToSelection(const CharAttributes& attributes)
{
    // With no selection nothing changes, and pending insertion attributes are kept.
    if (!hasSelection())
        return;
    applyFont(document_, selectionRange(), attributes);
    insertion_.forget();
}

} // namespace platform::richtext
