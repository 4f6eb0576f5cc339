/*
 * Lays out a letter-size report inside a scroll area: a page header band with title, page number
 * and print time, and a detail band holding one rich-text element. Before printing, the report
 * reads the file named by the global ReportFileName, which also becomes the title. TextRep names a
 * live instance and is cleared when that instance is destroyed.
 */
#include "TTextRep.h"

#include <QScrollBar>

TTextRep* TextRep = nullptr;
QString ReportFileName;

namespace {

platform::TFont arial(QColor colour)
{
    platform::TFont font;
    font.Name = "Arial";
    font.Size = 10;
    font.Color = colour;
    return font;
}

// Values passed here are in inches, because buildReport sets the report's units before any band is
// made.
void place(platform::TQRPrintable* element, const char* name, double left, double top, double width, double height)
{
    element->setObjectName(name);
    element->Left = left;
    element->Top = top;
    element->Width = width;
    element->Height = height;
}

platform::TQRSysData* sysData(platform::TQRBand* band, platform::TQRSysDataType data, const char* text)
{
    auto* field = new platform::TQRSysData(band);
    field->Data = data;
    field->Text = text;
    return field;
}

} // namespace

TTextRep::TTextRep(QWidget* parent) : QScrollArea(parent)
{
    setObjectName("TextRep");
    setWindowTitle("TextRep");
    setGeometry(334, 118, 770, 548);
    setFont(QFont("Arial", 10));
    setBackgroundRole(QPalette::Button);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* scrolled = new QWidget;
    scrolled->setFixedSize(1200, 2000);
    setWidget(scrolled);
    // Starts scrolled 72 pixels sideways, although both scroll bars are hidden.
    horizontalScrollBar()->setValue(72);

    QrdQuickRep1 = new TQrdQuickRep(scrolled);
    QrdQuickRep1->setObjectName("QrdQuickRep1");
    // 8.5 by 11 inches at 96 pixels each gives 816 by 1056.
    QrdQuickRep1->setFixedSize(816, 1056);   // Letter at 96 pixels to the inch
    buildReport();
}

TTextRep::~TTextRep()
{
    // Clears the global only while it still names this instance, so destroying another instance
    // leaves it alone.
    if (TextRep == this)
        TextRep = nullptr;
}

void TTextRep::buildReport()
{
    platform::TQuickRep& report = *QrdQuickRep1;
    report.Units = platform::Inches;
    report.Page.PaperSize = platform::Letter;
    report.Page.TopMargin = 0.5;
    report.Page.BottomMargin = 0.5;
    report.Page.LeftMargin = 0.5;
    report.Page.RightMargin = 0.5;
    // Prints the header on the first page and the footer on the last; printing goes ahead even
    // with no data.
    report.Options = platform::FirstPageHeader | platform::LastPageFooter;
    report.PrintIfEmpty = true;
    report.Font = arial(QColor());
    report.BeforePrint = [this](platform::TQuickRep* sender, bool& printReport) {
        QrdQuickRep1BeforePrint(sender, printReport);
    };
    // The data handler changes nothing, so the flag keeps whatever value the report passes in.
    report.OnNeedData = [this](QObject* sender, bool& moreData) { QrdQuickRep1NeedData(sender, moreData); };
    buildPageHeader();
    buildDetail();
}

void TTextRep::buildPageHeader()
{
    QRBand3 = new platform::TQRBand(QrdQuickRep1);
    QRBand3->setObjectName("QRBand3");
    QRBand3->BandType = platform::rbPageHeader;
    QRBand3->Height = 0.677;

    QRSysData1 = sysData(QRBand3, platform::qrsReportTitle, "Filename :");
    place(QRSysData1, "QRSysData1", 0.021, 0.042, 1.385, 0.219);

    QRSysData4 = sysData(QRBand3, platform::qrsPageNumber, "Page ");
    place(QRSysData4, "QRSysData4", 5.583, 0.052, 0.833, 0.198);
    QRSysData4->Alignment = platform::taRightJustify;

    QRSysData2 = sysData(QRBand3, platform::qrsDateTime, "Printed");
    // Right edge 6.365 + 1.135 = 7.5 inches: the letter width of 8.5 less two 0.5 margins.
    place(QRSysData2, "QRSysData2", 6.365, 0.458, 1.135, 0.198);
    QRSysData2->Alignment = platform::taRightJustify;
    QRSysData2->AlignToBand = true;
    QRSysData2->Transparent = true;
}

void TTextRep::buildDetail()
{
    QRBand1 = new platform::TQRBand(QrdQuickRep1);
    QRBand1->setObjectName("QRBand1");
    QRBand1->BandType = platform::rbDetail;
    QRBand1->Height = 0.927;
    QRBand1->Font = arial(Qt::black);
    QRBand1->ParentFont = false;

    QRRichText1 = new platform::TQRRichText(QRBand1);
    place(QRRichText1, "QRRichText1", 0, 0, 7.510, 0.760);
    QRRichText1->AutoStretch = true;
    QRRichText1->Color = QPalette().color(QPalette::Base);
    QRRichText1->Font = arial(Qt::black);
    QRRichText1->ParentFont = false;
}

void TTextRep::QrdQuickRep1BeforePrint(platform::TQuickRep*, bool&)
{
    // Only proves the file can be read; the rich-text element reads it.
    reportFile_.AssignFile(ReportFileName);
    reportFile_.Reset();
    reportFile_.CloseFile();
    // The report-title field in the page header prints the title set here beside its caption.
    QrdQuickRep1->ReportTitle = ReportFileName;
    QRRichText1->Lines().LoadFromFile(ReportFileName);
}

void TTextRep::QrdQuickRep1NeedData(QObject*, bool&) {}
