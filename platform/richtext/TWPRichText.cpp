/*
 * Maps the named operations of the view, its paragraph list and its attribute font onto the engine
 * and widget. Calls that change text or layout end with refresh, so the scroll ranges and the
 * caret's visibility follow. Calls that change only the caret, the selection or a flag just
 * repaint the viewport. The engine's caret callbacks are forwarded to the view's own, with the
 * view as sender.
 */
#include "TWPRichText.h"

#include "platform/printing/TPrinter.h"
#include "platform/richtext/document/FontAttributes.h"
#include "platform/richtext/print/PagePrinter.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform {

using richtext::attributesOf;
using richtext::fontOf;

// --- paragraphs

int TWPParagraphs::Count() const
{
    const auto& document = view_.engine().document();
    // A single empty paragraph counts as none, so a cleared view reports 0.
    return document.paragraphCount() == 1 && document.length(0) == 0 ? 0 : document.paragraphCount();
}

QString TWPParagraphs::Text(int index) const
{
    return qstringFromUtf8(view_.engine().document().text(index));
}

bool TWPParagraphs::IsFormFeed(int index) const
{
    return view_.engine().document().text(index) == "\f";
}

void TWPParagraphs::SetText(int index, const QString& text)
{
    view_.engine().setParagraphText(index, text.toStdString());
    view_.refresh();
}

void TWPParagraphs::Delete(int index)
{
    DeleteMany({index});
}

void TWPParagraphs::DeleteMany(const std::vector<int>& ascendingIndices)
{
    view_.engine().removeParagraphs(ascendingIndices);
    view_.refresh();
}

void TWPParagraphs::SetNewPageBefore(int index, bool flag)
{
    view_.engine().setNewPageBefore(index, flag);
    view_.viewport()->update();
}

void TWPParagraphs::Clear()
{
    view_.engine().clear();
    view_.refresh();
}

// --- attribute font

QString TWPAttributeFont::Name() const { return view_.engine().attributeFont().fontName; }
void TWPAttributeFont::SetName(const QString& name) { view_.engine().setAttributeFontName(name); }
// Integer halving drops a half point: 21 half points read as 10.
int TWPAttributeFont::Size() const { return view_.engine().attributeFont().sizeHalfPoints / 2; }
void TWPAttributeFont::SetSize(int points) { view_.engine().setAttributeFontSize(points); }

// --- the view

TWPRichText::TWPRichText(QWidget* parent) : RichTextWidget(parent)
{
    engine().onXPosChanged = [this] {
        if (OnXPosChanged)
            OnXPosChanged(this);
    };
    engine().onYPosChanged = [this] {
        if (OnYPosChanged)
            OnYPosChanged(this);
    };
    TFont font;
    font.Name = QStringLiteral("Lucida Console");
    font.Size = 11;
    // This must come before clear, which builds its empty paragraph from the defaults set here.
    SetDefaultFont(font);
    SetDefaultTabStop(254);
    engine().clear();
    SetPage(richtext::PageSettings{});
}

TFont TWPRichText::DefaultFont() const { return fontOf(engine().defaultAttributes()); }

void TWPRichText::SetDefaultFont(const TFont& font) { engine().setDefaultAttributes(attributesOf(font)); }

void TWPRichText::SetPage(const richtext::PageSettings& page)
{
    engine().setPageSettings(page);
    refresh();
}

void TWPRichText::SetDefaultTabStop(int twips)
{
    engine().setDefaultTabTwips(twips);
    viewport()->update();
}

void TWPRichText::LoadDocument(const QString& path)
{
    // The form-feed flag is read at each load, so changing Header afterwards affects only later
    // loads.
    engine().setKeepFormFeeds(Header.LoadOptions & loANSIFormfeedCode);
    engine().loadFile(path);
    refresh();
}

void TWPRichText::SelectWholeText()
{
    engine().selectAll();
    viewport()->update();
}

void TWPRichText::ApplyFontToSelection(const TFont& font)
{
    engine().applyToSelection(attributesOf(font));
    refresh();
}

void TWPRichText::CancelSelection()
{
    engine().cancelSelection();
    viewport()->update();
}

void TWPRichText::ReformatAll()
{
    engine().reformatAll();
    refresh();
}

void TWPRichText::MoveCaretToPosition(int position)
{
    // The position is clamped here, as in the engine, to the range 0 to the text length.
    engine().setCaret(std::clamp(position, 0, engine().textLength()));
    ensureCaretVisible();
    viewport()->update();
}

void TWPRichText::MoveCaretToLine(int line)
{
    // A negative line number gives the first line. The caret lands on the first character of the
    // chosen line.
    const richtext::FormattedLine formatted = engine().line(std::max(0, line));   // past the end: the last line
    engine().setCaret(engine().positionOf(formatted.paragraph, formatted.start));
    ensureCaretVisible();
    viewport()->update();
}

void TWPRichText::SetNewPageBefore(bool flag)
{
    engine().setNewPageBefore(engine().paragraphOf(engine().caretPosition()).first, flag);
    viewport()->update();
}

int TWPRichText::CaretColumn() { return engine().caretColumn(); }
int TWPRichText::CaretLine() { return engine().caretLine(); }
int TWPRichText::NumberOfPages() { return engine().numberOfPages(); }

void TWPRichText::PrintPageRange(int From, int To)
{
    // The view's own wrap width comes back however the job ends.
    struct RestoreLayout {
        TWPRichText& view;
        // As the destructor of a local, this also runs when the print call throws.
        ~RestoreLayout() { view.refresh(); }
    } restore{*this};
    // With the default page settings, the print layout wraps at 12240 - 900 - 900 = 10440 twips.
    engine().setWrapWidth(engine().pageSettings().textWidth());
    richtext::PagePrinter(engine()).print(TPrinter::instance(), From, To, PrintParameter.NumberOfCopies,
                                          PrintParameter.PrintTitle);
}

} // namespace platform
