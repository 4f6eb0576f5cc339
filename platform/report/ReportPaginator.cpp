/*
 * Lays one report run out into PrintedPages. Paginate first sets each rich-text element's wrap
 * width. It then keeps asking OnNeedData for records and prints every detail band once for each
 * record. startPage opens a page, updates PAGENUMBER and prints the page headers. printDetail
 * splits a band's stretching rich text across as many pages as it needs. y_ and bodyTop_ describe
 * the current page, and add appends to the last page, so startPage must run before anything is
 * added.
 */
#include "ReportPaginator.h"

#include "TQRBand.h"
#include "TQRRichText.h"
#include "TQuickRep.h"
#include "platform/richtext/document/FontAttributes.h"
#include "platform/richtext/layout/FontResolver.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform {
namespace {

// Adds up the glyph advances. ASCII characters come from the measure's table; anything else is
// encoded as UTF-8 and measured on its own. For example, "Ab" measures advance['A'] +
// advance['b'].
int textWidthTwips(const QString& text, const TFont& font)
{
    const richtext::FontMeasure& measure = richtext::measureFont(richtext::attributesOf(font));
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            width += measure.advance[c];
            continue;
        }
        std::string utf8;
        appendUtf8(utf8, c);
        width += measure.characterAdvance(utf8);
    }
    return width;
}

TQRRichText* stretchingElement(const TQRBand& band)
{
    // Only the first AutoStretch rich-text element, in element order, stretches; any others keep
    // their size.
    for (TQRPrintable* element : band.Elements())
        if (auto* richText = qobject_cast<TQRRichText*>(element); richText && richText->AutoStretch)
            return richText;
    return nullptr;
}

} // namespace

ReportPaginator::ReportPaginator(TQuickRep& report, ReportRunState run) : report_(report), run_(std::move(run))
{
    const QSize paper = PaperTwips(report.Page.PaperSize);
    const int left = twips(report.Page.LeftMargin);
    const int top = twips(report.Page.TopMargin);
    // The QRect is built from two points, so its right and bottom are inclusive. Letter paper
    // (12240 wide) with 1440 margins on each side gives left 1440, right 10799 and width 9360.
    content_ = QRect(QPoint(left, top), QPoint(paper.width() - twips(report.Page.RightMargin) - 1,
                                               paper.height() - twips(report.Page.BottomMargin) - 1));
}

int ReportPaginator::twips(double length) const { return ToTwips(length, report_.Units); }

std::vector<PrintedPage> ReportPaginator::Paginate()
{
    // Wrap widths are set before any line count is read, so the lines match each element's own
    // width.
    for (TQRBand* band : report_.Bands())
        for (TQRPrintable* element : band->Elements())
            if (auto* richText = qobject_cast<TQRRichText*>(element))
                richText->Engine().setWrapWidth(twips(richText->Width));

    report_.Functions.SetValue(QStringLiteral("REPORTTITLE"), run_.reportTitle);
    startPage();
    int records = 0;
    bool moreData = true;
    // With no OnNeedData handler, moreData is still true on the first pass and false on the
    // second, so exactly one record prints. A handler must set it back to true to get another
    // record.
    for (;;) {
        if (report_.OnNeedData)
            report_.OnNeedData(&report_, moreData);
        if (!moreData)
            break;
        for (TQRBand* band : report_.Bands())
            if (band->BandType == rbDetail)
                printDetail(*band);
        ++records;
        moreData = false;
    }
    // With no records and PrintIfEmpty off, the run has no pages at all, not even the header page.
    if (records == 0 && !report_.PrintIfEmpty)
        pages_.clear();
    return std::move(pages_);
}

void ReportPaginator::startPage()
{
    pages_.emplace_back();
    // The page number is the count of pages so far.
    run_.pageNumber = static_cast<int>(pages_.size());
    report_.Functions.SetValue(QStringLiteral("PAGENUMBER"), run_.pageNumber);
    report_.Functions.SetValue(QStringLiteral("COLUMNNUMBER"), 1);
    y_ = content_.top();
    // The header prints on page 1 only when the FirstPageHeader flag is set.
    if (run_.pageNumber > 1 || (report_.Options & FirstPageHeader)) {
        for (TQRBand* band : report_.Bands()) {
            if (band->BandType != rbPageHeader)
                continue;
            const int height = twips(band->Height);
            add(PrintedFill{bandArea(y_, height), band->Color});
            printElements(*band, y_, nullptr);
            y_ += height;
        }
    }
    bodyTop_ = y_;
}

QRect ReportPaginator::bandArea(int top, int height) const
{
    return QRect(content_.left(), top, content_.width(), height);
}

void ReportPaginator::add(PrintedItem item) { pages_.back().items.push_back(std::move(item)); }

void ReportPaginator::printDetail(TQRBand& band)
{
    const int height = twips(band.Height);
    // The page breaks only when the band overflows and something already sits below the header. A
    // band taller than the body therefore still prints on a fresh page instead of breaking
    // forever. Example: bottom 14399, y_ 14000, height 600 gives 14600 > 14400, so a new page
    // starts.
    if (y_ + height > content_.bottom() + 1 && y_ > bodyTop_)
        startPage();
    TQRRichText* stretching = stretchingElement(band);
    if (!stretching) {
        add(PrintedFill{bandArea(y_, height), band.Color});
        printElements(band, y_, nullptr);
        y_ += height;
        return;
    }

    // The band grows by what its element grows; what lies below the element follows the text.
    const int elementTop = twips(stretching->Top);
    const int elementHeight = twips(stretching->Height);
    // This is the space left under the element inside the band. Band 1440, element top 200 and
    // height 500 give 740.
    const int below = height - elementTop - elementHeight;
    const int lineCount = stretching->Engine().lineCount();
    int bandTop = y_;
    int textTop = y_ + elementTop;
    bool firstPortion = true;
    for (int line = 0;;) {
        // The room runs from the text's top down to and including the content's bottom.
        const int room = content_.bottom() + 1 - textTop;
        // The text is at the top of a fresh page's body when textTop is at or above bodyTop_. In
        // that case at least one line is forced, so each pass moves forward.
        const int end = fittingLines(*stretching, line, room, textTop <= bodyTop_);
        const bool last = end == lineCount;
        int textHeight = 0;
        if (end > line) {
            const richtext::FormattedLine endLine = stretching->Engine().line(end - 1);
            // The portion's height runs from the top of its first line to the bottom of its last
            // line.
            textHeight = endLine.top + endLine.height - stretching->Engine().line(line).top;
        }
        // The first portion keeps at least the element's designed height; later portions are only
        // as tall as their text.
        const int shown = firstPortion ? std::max(textHeight, elementHeight) : textHeight;
        // Any portion but the last fills the band down to the page's bottom.
        const int bandBottom = last ? textTop + shown + below : content_.bottom() + 1;
        add(PrintedFill{bandArea(bandTop, bandBottom - bandTop), band.Color});
        // The band's other elements print only once, at the band's own top with the first portion.
        if (firstPortion)
            printElements(band, bandTop, stretching);
        const QRect area(content_.left() + twips(stretching->Left), textTop, twips(stretching->Width), shown);
        printRichText(*stretching, area, line, end);
        if (last) {
            y_ = bandBottom;
            return;
        }
        // Later portions start right below the next page's header, without the element's top
        // offset.
        startPage();
        line = end;
        bandTop = y_;
        textTop = y_;
        firstPortion = false;
    }
}

int ReportPaginator::fittingLines(TQRRichText& element, int first, int room, bool atLeastOne)
{
    richtext::RichTextEngine& engine = element.Engine();
    const int count = engine.lineCount();
    // A first line past the end yields the line count, so nothing more fits.
    if (first >= count)
        return count;
    const int top = engine.line(first).top;
    int end = first;
    while (end < count) {
        const richtext::FormattedLine line = engine.line(end);
        // Stops at the first line whose bottom, measured from the first line's top, exceeds the
        // room. The only exception is the first line when atLeastOne is set.
        if (line.top + line.height - top > room && !(atLeastOne && end == first))
            break;
        ++end;
    }
    return end;
}

void ReportPaginator::printRichText(TQRRichText& element, QRect area, int firstLine, int endLine)
{
    // The element's colour is filled behind the text unless it is Transparent.
    if (!element.Transparent)
        add(PrintedFill{area, element.Color});
    add(PrintedRichText{&element, area, firstLine, endLine});
}

void ReportPaginator::printElements(const TQRBand& band, int bandTop, const TQRPrintable* except)
{
    // The band rectangle uses the band's designed height, even while a stretching element makes it
    // grow.
    const QRect bandRect = bandArea(bandTop, twips(band.Height));
    for (TQRPrintable* element : band.Elements()) {
        if (element == except)
            continue;
        QRect area(bandRect.left() + twips(element->Left), bandTop + twips(element->Top), twips(element->Width),
                   twips(element->Height));
        if (auto* richText = qobject_cast<TQRRichText*>(element)) {
            // A rich-text element that does not stretch shows only the lines that fit its own
            // height. This may be none at all.
            printRichText(*richText, area, 0, fittingLines(*richText, 0, area.height(), false));
            continue;
        }
        // Elements that are neither rich text nor system data print nothing.
        auto* field = qobject_cast<TQRSysData*>(element);
        if (!field)
            continue;
        const TFont font = field->EffectiveFont();
        const QString text = field->PrintedText(run_);
        // The right edge and centre are taken before AutoSize resizes the area, so alignment keeps
        // the designed edge. For example, left 1000 and width 2000 give right 2999; resizing to
        // width 500 and calling moveRight(2999) puts left at 2500.
        const int right = area.right();
        const int centre = area.center().x();
        if (field->AutoSize)
            area.setWidth(textWidthTwips(text, font));
        // AlignToBand moves a justified field to the band's edge and any other alignment to the
        // band's centre. Without it, the field aligns within its own designed area.
        if (field->AlignToBand && field->Alignment == taRightJustify)
            area.moveRight(bandRect.right());
        else if (field->AlignToBand && field->Alignment == taLeftJustify)
            area.moveLeft(bandRect.left());
        else if (field->AlignToBand)
            area.moveCenter(QPoint(bandRect.center().x(), area.center().y()));
        else if (field->Alignment == taRightJustify)
            area.moveRight(right);
        else if (field->Alignment == taCenter)
            area.moveCenter(QPoint(centre, area.center().y()));
        if (!field->Transparent)
            add(PrintedFill{area, field->Color});
        add(PrintedText{area, text, font, field->Alignment});
    }
}

} // namespace platform
