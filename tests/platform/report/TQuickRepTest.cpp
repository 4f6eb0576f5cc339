/*
 * Prints a small report through a recording printer and checks the pages it yields, either as text
 * or as items from ReportPaginator. The fixture builds the report with its page header and detail
 * band. recordsToPrint installs the data handler, and printedPages runs Print and returns the
 * pages of the single recorded job. The tests cover how often the detail prints for each handler
 * answer, BeforePrint, the first-page header option, page range and copies, text that stretches
 * across pages, and where justified fields are placed. Positions are in twips, 1440 to the inch,
 * so the Letter page is 12240 by 15840 and each half-inch margin is 720.
 */
#include "common/QtPrinters.h"
#include "common/RecordingPrinter.h"
#include "common/TestEnvironment.h"
#include "platform/printing/TPrinter.h"
#include "platform/report/ReportPaginator.h"
#include "platform/report/TQRBand.h"
#include "platform/report/TQRRichText.h"
#include "platform/report/TQRSysData.h"
#include "platform/report/TQuickRep.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace platform;

// A Letter report with half-inch margins: a one-inch page header showing the page number, and
// a one-inch detail band showing the title, so that nine records fill a page.
class TQuickRepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TPrinter::instance().SetPrinterIndex(-1);
        report.Page = {Letter, 0.5, 0.5, 0.5, 0.5};
        // With FirstPageHeader set, the header also takes the first page, leaving nine inches of
        // the ten between the margins for one-inch details; without it, the first page holds ten.
        report.Options = FirstPageHeader;
        report.Font.Name = "Arial";
        report.Font.Size = 10;
        report.ReportTitle = "Record";
        header = band(rbPageHeader, 1.0);
        field(header, qrsPageNumber, "Header of page ");
        detail = band(rbDetail, 1.0);
        field(detail, qrsReportTitle, "");
    }

    TQRBand* band(TQRBandType type, double height)
    {
        auto* made = new TQRBand(&report);
        made->BandType = type;
        made->Height = height;
        return made;
    }

    // Places the field 0.1 inch in from its band's corner and two inches wide, so its text starts
    // 720 + 144 twips from the page's left edge.
    TQRSysData* field(TQRBand* band, TQRSysDataType data, const QString& text)
    {
        auto* made = new TQRSysData(band);
        made->Data = data;
        made->Text = text;
        made->Left = 0.1;
        made->Top = 0.1;
        made->Width = 2;
        made->Height = 0.2;
        return made;
    }

    // Answers yes `records` times, then no; keeps what it was asked with.
    void recordsToPrint(int records)
    {
        // asked keeps moreData as the paginator passed it, before the answer is set; with records
        // = 2 the answers run yes, yes, no, because the check counts this call.
        report.OnNeedData = [this, records](QObject* sender, bool& moreData) {
            EXPECT_EQ(sender, &report);
            asked.push_back(moreData);
            moreData = static_cast<int>(asked.size()) <= records;
        };
    }

    std::vector<QStringList> printedPages()
    {
        report.Print();
        // The recording printer keeps every job of the test, so this expects that no job was
        // printed before this Print.
        EXPECT_EQ(printer.jobs().size(), 1u);
        return printer.jobs().empty() ? std::vector<QStringList>{} : printer.jobs()[0].pages();
    }

    testing_env::RecordingPrinter printer;
    QWidget form;
    TQuickRep report{&form};
    TQRBand* header = nullptr;
    TQRBand* detail = nullptr;
    std::vector<bool> asked;
};

QStringList repeated(const QString& text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

TEST_F(TQuickRepTest, DetailPrintsOncePerRecordTheHandlerAnswersYesTo)
{
    recordsToPrint(12);
    const std::vector<QStringList> pages = printedPages();
    // Thirteen questions for twelve records: only the first arrives with moreData already true,
    // and the thirteenth answer, no, ends the run; twelve details at nine per page make two pages.
    EXPECT_EQ(asked, (std::vector<bool>{true, false, false, false, false, false, false, false, false, false, false,
                                        false, false}));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], QStringList{"Header of page 1"} + repeated("Record", 9));
    EXPECT_EQ(pages[1], QStringList{"Header of page 2"} + repeated("Record", 3));
    EXPECT_EQ(report.Functions.Value("PAGENUMBER"), QVariant(2));
    EXPECT_EQ(report.Functions.Value("COLUMNNUMBER"), QVariant(1));
    EXPECT_EQ(report.Functions.Value("REPORTTITLE"), QVariant("Record"));
}

TEST_F(TQuickRepTest, UnansweredQuestionGivesOneRecord)
{
    // With no OnNeedData handler the run prints a single detail.
    EXPECT_EQ(printedPages(), (std::vector<QStringList>{{"Header of page 1", "Record"}}));
}

TEST_F(TQuickRepTest, RunWithoutRecordsPrintsItsHeaderOnlyWhenAskedTo)
{
    recordsToPrint(0);
    EXPECT_EQ(printedPages(), (std::vector<QStringList>{{"Header of page 1"}}));

    report.PrintIfEmpty = false;
    asked.clear();
    // With PrintIfEmpty off, an empty run starts no job, so the count stays at the one job from
    // the first run.
    report.Print();
    EXPECT_EQ(printer.jobs().size(), 1u);
}

TEST_F(TQuickRepTest, BeforePrintRunsFirstAndCanCancel)
{
    recordsToPrint(1);
    // BeforePrint is called before the data handler, with printReport true; clearing it cancels
    // the run, so no job is made and no data is asked for.
    report.BeforePrint = [this](TQuickRep* sender, bool& printReport) {
        EXPECT_EQ(sender, &report);
        EXPECT_TRUE(printReport);
        EXPECT_TRUE(asked.empty());
        report.ReportTitle = "Titled in BeforePrint";
        printReport = false;
    };
    report.Print();
    EXPECT_TRUE(printer.jobs().empty());
    EXPECT_TRUE(asked.empty());

    report.BeforePrint = [this](TQuickRep*, bool&) { report.ReportTitle = "Titled in BeforePrint"; };
    EXPECT_EQ(printedPages(), (std::vector<QStringList>{{"Header of page 1", "Titled in BeforePrint"}}));
    EXPECT_EQ(printer.jobs()[0].title, "Titled in BeforePrint");
}

TEST_F(TQuickRepTest, FirstPageGoesWithoutHeaderUnlessTheOptionSaysSo)
{
    report.Options = 0;
    recordsToPrint(11);
    const std::vector<QStringList> pages = printedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], repeated("Record", 10));
    EXPECT_EQ(pages[1], (QStringList{"Header of page 2", "Record"}));
}

TEST_F(TQuickRepTest, PageLimitsAndCopiesChooseTheSheets)
{
    // At nine records per page, 30 records give 9 + 9 + 9 + 3 over four pages; the settings pick
    // pages 2 and 3 and print each twice in a row, as the expected sheets show.
    recordsToPrint(30);   // four pages
    report.PrinterSettings = {2, 2, 3};
    const std::vector<QStringList> pages = printedPages();
    ASSERT_EQ(pages.size(), 4u);
    for (const auto& [sheet, number] : {std::pair{0, 2}, {1, 2}, {2, 3}, {3, 3}})
        EXPECT_EQ(pages[static_cast<size_t>(sheet)].at(0), QString("Header of page %1").arg(number));
}

TEST_F(TQuickRepTest, StretchingTextCarriesOnBelowTheNextHeadersAndTheBandFollowsIt)
{
    auto* text = new TQRRichText(detail);
    text->AutoStretch = true;
    text->Top = 0.5;
    text->Width = 7.5;
    text->Height = 0.3;
    text->Font = report.Font;
    text->ParentFont = false;
    QByteArray content;
    QStringList lines;
    for (int i = 1; i <= 100; ++i) {
        content += "Stretched line " + QByteArray::number(i) + "\r\n";
        lines << QString("Stretched line %1").arg(i);
    }
    text->Lines().LoadFromFile(testing_env::writeScratchFile("report/stretch.txt", content));
    auto* after = band(rbDetail, 1.0);
    field(after, qrsReportTitle, "After the text: ");

    const std::vector<QStringList> pages = printedPages();
    ASSERT_GE(pages.size(), 2u);
    QStringList body;
    for (size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(pages[page].at(0), QString("Header of page %1").arg(page + 1));
        body += pages[page].mid(1);
    }
    EXPECT_EQ(body, QStringList{"Record"} + lines + QStringList{"After the text: Record"});

    // No line is lost or repeated at the page ends, and every part lies within the margins.
    ReportRunState run;
    // A fresh ReportRunState with the same title lets ReportPaginator lay the report out again
    // apart from Print; 15840 - 720 is the page height less the bottom margin.
    run.reportTitle = "Record";
    int nextLine = 0;
    for (const PrintedPage& page : ReportPaginator(report, run).Paginate()) {
        for (const PrintedItem& item : page.items) {
            if (const auto* part = std::get_if<PrintedRichText>(&item)) {
                EXPECT_EQ(part->firstLine, nextLine);
                nextLine = part->endLine;
                EXPECT_LE(part->area.bottom(), 15840 - 720);
            }
        }
    }
    EXPECT_EQ(nextLine, text->Engine().lineCount());
}

TEST_F(TQuickRepTest, JustifiedFieldsTakeTheWidthOfTheirText)
{
    // The page number field made in SetUp is the only TQRSysData in the header at this point.
    TQRSysData* pageNumber = header->findChild<TQRSysData*>();
    pageNumber->Alignment = taRightJustify;
    TQRSysData* toBandEdge = field(header, qrsDateTime, "Printed");
    toBandEdge->Alignment = taRightJustify;
    toBandEdge->AlignToBand = true;
    toBandEdge->Transparent = true;
    ReportRunState run;
    run.reportTitle = "Record";
    run.printedAt = "12/31/1999 12:59:58 PM";

    const std::vector<PrintedPage> pages = ReportPaginator(report, run).Paginate();
    std::vector<PrintedText> texts;
    std::vector<QRect> fills;
    for (const PrintedItem& item : pages.at(0).items) {
        if (const auto* text = std::get_if<PrintedText>(&item))
            texts.push_back(*text);
        else if (const auto* fill = std::get_if<PrintedFill>(&item))
            fills.push_back(fill->area);
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Header of page 1");
    // QRect::right() is left + width - 1, hence the + 1: the right-justified page number ends at
    // its field's right edge, 720 + 144 + 2880 twips, and is narrower than the field.
    EXPECT_EQ(texts[0].area.right() + 1, 720 + 144 + 2880);   // the right edge it was given
    EXPECT_LT(texts[0].area.width(), 2880);
    EXPECT_GT(texts[0].area.width(), 0);
    EXPECT_EQ(texts[1].text, "Printed12/31/1999 12:59:58 PM");
    // With AlignToBand the text ends at the band's right edge, which is the page width less the
    // right margin; the printed text is the field's Text followed by the time.
    EXPECT_EQ(texts[1].area.right() + 1, 12240 - 720);         // the band's right edge
    EXPECT_EQ(texts[2].text, "Record");
    EXPECT_EQ(texts[2].area.left(), 720 + 144);
    // The opaque fields are backed by their colour, the transparent one is not.
    EXPECT_TRUE(std::find(fills.begin(), fills.end(), texts[0].area) != fills.end());
    EXPECT_TRUE(std::find(fills.begin(), fills.end(), texts[1].area) == fills.end());
}

} // namespace
