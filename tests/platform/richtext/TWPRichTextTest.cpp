/*
 * Checks the view wrapper TWPRichText over its rich text engine: its starting settings, paragraph
 * edits through Paragraphs(), the attribute font, caret moves and their notifications, page breaks
 * and loading from a file. The helpers fill the engine's document directly and call
 * documentChanged, then read the text back through the view's paragraph list. Positions count one
 * step for each character and one for each paragraph end, so with paragraphs "abc" and "defgh" the
 * second starts at 4 and the text ends at 9.
 */
#include "platform/richtext/TWPRichText.h"

#include "common/TestEnvironment.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

using platform::TFont;
using platform::TWPRichText;

namespace {

// Clears through the view, which also restores the default attribute font, then appends each
// paragraph with attribute index 0 and tells the engine of the change once.
void fill(TWPRichText& view, const std::vector<std::string>& paragraphs)
{
    view.Paragraphs().Clear();
    auto& document = view.engine().document();
    for (const std::string& text : paragraphs) {
        document.append(text, 0);
        document.endParagraph();
    }
    view.engine().documentChanged();
}

std::vector<QString> texts(TWPRichText& view)
{
    std::vector<QString> out;
    for (int i = 0; i < view.engine().document().paragraphCount(); ++i)
        out.push_back(view.Paragraphs().Text(i));
    return out;
}

} // namespace

TEST(TWPRichText, StartsEmptyWithTheViewSettings)
{
    TWPRichText view;
    TFont font;
    font.Name = "Lucida Console";
    font.Size = 11;
    EXPECT_EQ(view.DefaultFont(), font);
    const auto& page = view.engine().pageSettings();
    EXPECT_EQ(page.width, 12240);
    EXPECT_EQ(page.height, 15840);
    // Page sizes are in twips: a Letter sheet, less 1800 for the margins across and 2880 for those
    // down.
    EXPECT_EQ(page.textWidth(), 12240 - 1800);
    EXPECT_EQ(page.textHeight(), 15840 - 2880);
    EXPECT_EQ(view.AttributeFont().Name(), "Lucida Console");
    EXPECT_EQ(view.AttributeFont().Size(), 11);
    EXPECT_EQ(view.Paragraphs().Count(), 0);
    EXPECT_EQ(view.NumberOfPages(), 0);
    EXPECT_EQ(view.CaretColumn(), 0);
    EXPECT_EQ(view.CaretLine(), 0);
}

TEST(TWPRichText, ParagraphOperationsKeepTheCaretOnItsText)
{
    TWPRichText view;
    fill(view, {"one", "\f", "two", "three"});
    auto& paragraphs = view.Paragraphs();
    EXPECT_EQ(paragraphs.Count(), 4);
    EXPECT_TRUE(paragraphs.IsFormFeed(1));
    EXPECT_FALSE(paragraphs.IsFormFeed(0));
    paragraphs.SetText(0, QString::fromUtf8("un\u20AC"));
    EXPECT_EQ(paragraphs.Text(0), QString::fromUtf8("un\u20AC"));

    // Paragraph 0 now has three characters, so its end is position 3 and the form feed's paragraph
    // starts at 4.
    view.MoveCaretToPosition(4);   // inside the form feed's paragraph
    paragraphs.Delete(1);
    EXPECT_EQ(texts(view), (std::vector<QString>{QString::fromUtf8("un\u20AC"), "two", "three"}));
    EXPECT_EQ(view.engine().caretPosition(), 4);   // the start of "two"

    view.MoveCaretToPosition(10);  // inside "three", the last
    // "two" spans 4 to 6 with its end at 7, so "three" starts at 8; deleting the last paragraph
    // moves the caret to the start of the one before it.
    paragraphs.Delete(2);
    EXPECT_EQ(view.engine().caretPosition(), 4);   // the start of "two" again

    paragraphs.DeleteMany({0, 1});
    EXPECT_EQ(paragraphs.Count(), 0);
    // The view counts no paragraphs while the document still holds one empty paragraph.
    EXPECT_EQ(view.engine().document().paragraphCount(), 1);
}

TEST(TWPRichText, ClearingBringsBackTheDefaultFont)
{
    TWPRichText view;
    view.AttributeFont().SetName("Arial");
    view.AttributeFont().SetSize(300);
    EXPECT_EQ(view.AttributeFont().Name(), "Arial");
    // A size of 300 is held at 255, and an empty name or a zero size is ignored rather than
    // applied.
    EXPECT_EQ(view.AttributeFont().Size(), 255);
    view.AttributeFont().SetName("");
    view.AttributeFont().SetSize(0);
    EXPECT_EQ(view.AttributeFont().Name(), "Arial");
    EXPECT_EQ(view.AttributeFont().Size(), 255);
    view.Paragraphs().Clear();
    EXPECT_EQ(view.AttributeFont().Name(), "Lucida Console");
    EXPECT_EQ(view.AttributeFont().Size(), 11);
}

TEST(TWPRichText, TheWholeTextTakesAnAppliedFont)
{
    TWPRichText view;
    fill(view, {"first", "second"});
    TFont font;
    font.Name = "Arial";
    font.Size = 14;
    font.Bold = true;
    font.Color = Qt::red;
    view.SelectWholeText();
    view.ApplyFontToSelection(font);
    view.CancelSelection();
    view.ReformatAll();
    EXPECT_FALSE(view.engine().hasSelection());
    view.MoveCaretToPosition(1);
    EXPECT_EQ(view.AttributeFont().Name(), "Arial");
    EXPECT_EQ(view.AttributeFont().Size(), 14);
    const auto& document = view.engine().document();
    const auto attributes = document.attributes().at(document.attrAt(1, 3));
    EXPECT_TRUE(attributes.bold);
    EXPECT_FALSE(attributes.autoColour);
    EXPECT_EQ(attributes.colour, QColor(Qt::red).rgb());
}

TEST(TWPRichText, CaretOperationsReportWithTheViewAsSender)
{
    TWPRichText view;
    fill(view, {"abc", "defgh"});
    std::vector<std::pair<char, QObject*>> reports;
    view.OnXPosChanged = [&](QObject* sender) { reports.emplace_back('x', sender); };
    view.OnYPosChanged = [&](QObject* sender) { reports.emplace_back('y', sender); };
    view.MoveCaretToPosition(1000);
    EXPECT_EQ(view.engine().caretPosition(), 9);
    EXPECT_EQ(view.CaretColumn(), 5);
    EXPECT_EQ(view.CaretLine(), 1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, 'y');
    EXPECT_EQ(reports[1].first, 'x');
    EXPECT_EQ(reports[0].second, &view);
    view.MoveCaretToLine(0);
    EXPECT_EQ(view.engine().caretPosition(), 0);
    EXPECT_EQ(reports.size(), 4u);
}

TEST(TWPRichText, APageBreakGoesOnTheCaretsParagraph)
{
    TWPRichText view;
    fill(view, {"a", "b", "c"});
    view.MoveCaretToPosition(2);
    view.SetNewPageBefore(true);
    EXPECT_TRUE(view.engine().document().newPageBefore(1));
    // Position 2 lies in "b", so the break goes before paragraph 1 and gives two pages; asking for
    // one before the first paragraph changes nothing, and ReformatAll leaves it unset.
    EXPECT_EQ(view.NumberOfPages(), 2);
    view.MoveCaretToPosition(0);
    view.SetNewPageBefore(true);
    EXPECT_EQ(view.NumberOfPages(), 2);
    view.ReformatAll();
    EXPECT_FALSE(view.engine().document().newPageBefore(0));
    EXPECT_TRUE(view.engine().document().newPageBefore(1));
}

TEST(TWPRichText, LoadingPutsTheCaretAtTheStartAndAFailureKeepsTheText)
{
    TWPRichText view;
    const QString path = testing_env::writeScratchFile("view.txt", "one\r\n\x0c\r\ntwo");
    view.LoadDocument(path);
    // By default the form-feed line loads as an empty paragraph; with loANSIFormfeedCode the same
    // file gives a form feed paragraph.
    EXPECT_EQ(texts(view), (std::vector<QString>{"one", "", "two"}));
    EXPECT_EQ(view.engine().caretPosition(), 0);
    EXPECT_FALSE(view.engine().hasSelection());

    view.Header.LoadOptions = platform::loANSIFormfeedCode;
    view.LoadDocument(path);
    EXPECT_TRUE(view.Paragraphs().IsFormFeed(1));

    const QString missing = path + ".gone";
    try {
        view.LoadDocument(missing);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const platform::EFOpenError& error) {
        EXPECT_EQ(error.message(), "Cannot open file " + missing);
    }
    // The failed load throws EFOpenError naming the path and keeps the three paragraphs from the
    // last load.
    EXPECT_EQ(view.Paragraphs().Count(), 3);
}
