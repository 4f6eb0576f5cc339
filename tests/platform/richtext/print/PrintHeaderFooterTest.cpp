/*
 * Checks that printing a rich-text view puts the document's header and footer around each page's
 * body lines. Each test loads an RTF or text scratch file into a TWPRichText, reformats it and
 * prints a page range. It then compares what the RecordingPrinter recorded against the view's own
 * layout pages. For positions it uses the word boxes that pdftotext finds in the job's PDF. The
 * recorder is a member of the fixture, so the jobs of every print in one test pile up in it and
 * are read by index.
 */
#include "common/LayoutPages.h"
#include "common/RecordingPrinter.h"
#include "common/TestEnvironment.h"
#include "platform/richtext/TWPRichText.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using platform::TWPRichText;

namespace {

// A twip is a twentieth of a point, so a margin of 720 twips is 36 points from the paper's edge.
constexpr double kPointsPerTwip = 1.0 / 20.0;

// Paragraphs enough for three pages, with the header, footer and body text given.
QByteArray reportRtf(const QByteArray& asides)
{
    // \fs24 is given in half-points, so the body is 12-point Arial. The header and footer groups
    // are placed before the first body line.
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 " + asides;
    // One hundred and twenty lines is what the tests assert comes to three pages at the view's
    // settings.
    for (int i = 1; i <= 120; ++i)
        rtf += "Body line " + QByteArray::number(i) + "\\par\n";
    // The closing brace ends the group opened by {\rtf1 at the start.
    return rtf + "}";
}

// Where a word lies on each page of a PDF, in points from the page's top: top and bottom.
std::vector<std::pair<double, double>> wordPlaces(const QString& pdf, const QString& word)
{
    // pdftotext -bbox writes an HTML list of every word with its box, and "-" sends it to standard
    // output.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
    // A timeout only records a failure, and whatever output came is still parsed.
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The pattern matches only word elements whose text is exactly the word, escaped so that regex
    // characters in it stand for themselves. Matches come in document order, one per occurrence,
    // so pages follow one another but the page itself is not recorded.
    const QRegularExpression entry(QString(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">%1<)re")
                                       .arg(QRegularExpression::escape(word)));
    std::vector<std::pair<double, double>> places;
    for (const QRegularExpressionMatch& m : entry.globalMatch(html))
        places.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    return places;
}

class PrintHeaderFooterTest : public ::testing::Test {
protected:
    // Every test reformats after loading, so the layout and the printout start from the same
    // pagination.
    void load(const QByteArray& content, const QString& name)
    {
        view.LoadDocument(testing_env::writeScratchFile(name, content));
        view.ReformatAll();
    }

    testing_env::RecordingPrinter system;
    TWPRichText view;
};

// The field's stored result is 1, yet pages 2 and 3 must print "Page 2" and "Page 3". So the
// number comes from the printed page, not the saved text.
TEST_F(PrintHeaderFooterTest, HeaderAndFooterOnEveryPageWithItsNumber)
{
    load(reportRtf("{\\header\\pard Report\\par}{\\footer\\pard Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"),
         "report.rtf");
    // The layout pages hold body lines only; each expected page adds the header line before them
    // and the footer line after them.
    const std::vector<QStringList> layout = testing_env::layoutPages(view);
    ASSERT_EQ(layout.size(), 3u);

    view.PrintPageRange(1, 3);

    // The whole range is one job, with one recorded page per printed page.
    ASSERT_EQ(system.jobs().size(), 1u);
    const std::vector<QStringList> pages = system.jobs()[0].pages();
    ASSERT_EQ(pages.size(), 3u);
    for (size_t p = 0; p < pages.size(); ++p)
        EXPECT_EQ(pages[p], QStringList{"Report"} + layout[p] + QStringList{QString("Page %1").arg(p + 1)});
}

// With two copies of pages 2 to 3, the pages come as 2, 2, 3, 3, each page's copies together. Each
// copy's footer still carries that page's number from \chpgn.
TEST_F(PrintHeaderFooterTest, CopiesOfARangeCarryTheirOwnPageNumbers)
{
    load(reportRtf("{\\footer\\pard\\qc Page \\chpgn  of 3\\par}"), "report.rtf");
    view.PrintParameter.NumberOfCopies = 2;

    view.PrintPageRange(2, 3);

    std::vector<QString> footers;
    // The footer is the last line of each recorded page.
    for (const QStringList& page : system.jobs().at(0).pages())
        footers.push_back(page.last());
    EXPECT_EQ(footers, (std::vector<QString>{"Page 2 of 3", "Page 2 of 3", "Page 3 of 3", "Page 3 of 3"}));
}

// With a title page the first page takes the first-page header and footer, none where the
// document has none; without one the first-page texts are not printed.
TEST_F(PrintHeaderFooterTest, TitlePageHasItsOwnHeaderAndFooter)
{
    // \headerf is the first-page header. No first-page footer is given.
    const QByteArray asides = "{\\headerf\\pard Cover\\par}{\\header\\pard Report\\par}{\\footer\\pard Foot\\par}";
    struct Case {
        QByteArray flag;
        std::vector<QString> firstLines;
        std::vector<QString> lastLines;
    };
    const Case cases[] = {
        {"\\titlepg ", {"Cover", "Report", "Report"}, {"Body line 46", "Foot", "Foot"}},
        {"", {"Report", "Report", "Report"}, {"Foot", "Foot", "Foot"}},
    };
    // Each pass adds a job to the same recorder, so the job index advances with the case.
    size_t job = 0;
    for (const Case& c : cases) {
        load(reportRtf(c.flag + asides), "report.rtf");
        view.PrintPageRange(1, 3);
        std::vector<QString> firstLines;
        std::vector<QString> lastLines;
        for (const QStringList& page : system.jobs().at(job).pages()) {
            firstLines.push_back(page.first());
            lastLines.push_back(page.last());
        }
        ++job;
        // The flag is streamed so a failure shows which case it came from.
        EXPECT_EQ(firstLines, c.firstLines) << c.flag.constData();
        EXPECT_EQ(lastLines, c.lastLines) << c.flag.constData();
    }
}

// A plain-text file has no header or footer groups, so each printed page must equal its layout
// page exactly.
TEST_F(PrintHeaderFooterTest, PlainTextPrintsNoHeaderOrFooter)
{
    QByteArray text;
    for (int i = 1; i <= 120; ++i)
        text += "Body line " + QByteArray::number(i) + "\r\n";
    load(text, "report.txt");
    const std::vector<QStringList> layout = testing_env::layoutPages(view);

    view.PrintPageRange(1, 3);

    EXPECT_EQ(system.jobs().at(0).pages(), layout);
}

// The header's top and the footer's bottom lie the header and footer margins from the
// paper's edges, whatever the body's margins.
TEST_F(PrintHeaderFooterTest, HeaderAndFooterSitAtTheirMarginsFromThePapersEdges)
{
    // \fs40 is 20-point text, the size that lineHeight below allows for.
    load(reportRtf("{\\header\\pard\\fs40 Headline\\par}{\\footer\\pard\\fs40 Footline\\par}"), "report.rtf");
    // Page settings are in twips and are turned into points with kPointsPerTwip.
    const platform::richtext::PageSettings& page = view.engine().pageSettings();

    // Two pages give two headlines and two footlines.
    view.PrintPageRange(1, 2);

    const QString pdf = system.jobs().at(0).pdfPath;
    const auto headers = wordPlaces(pdf, "Headline");
    const auto footers = wordPlaces(pdf, "Footline");
    const auto body = wordPlaces(pdf, "Body");
    ASSERT_EQ(headers.size(), 2u);
    ASSERT_EQ(footers.size(), 2u);
    ASSERT_FALSE(body.empty());
    // 20 × 1.25 = 25 points.
    const double lineHeight = 20 * 1.25;   // a 20-point line, its leading included, is below this
    for (const auto& [top, bottom] : headers) {
        // The header's top may not sit above its margin, and its bottom must fall within one line
        // of it and above the first body word. body.front() is the first "Body" found, which lies
        // on page one.
        EXPECT_GE(top, page.headerMargin * kPointsPerTwip);
        EXPECT_LT(bottom, page.headerMargin * kPointsPerTwip + lineHeight);
        EXPECT_LT(bottom, body.front().first);
    }
    // For example, a paper height of 15840 twips with a 720-twip footer margin gives (15840 − 720)
    // / 20 = 756 points. The footer's bottom must not pass that, and its top must lie within one
    // line above it.
    const double footerEdge = (page.height - page.footerMargin) * kPointsPerTwip;
    for (const auto& [top, bottom] : footers) {
        EXPECT_LE(bottom, footerEdge);
        EXPECT_GT(top, footerEdge - lineHeight);
    }
}

} // namespace
