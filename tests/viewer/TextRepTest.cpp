/*
 * Tests the TTextRep report form. The form prints the file named by the global ReportFileName as
 * one rich-text record, under a header band with the file name, the page number and the time of
 * printing. The fixture calls StartupDateSettings, selects printer index -1 and holds a
 * RecordingPrinter that captures each job's title and each page as text lines. run() prints the
 * report and turns a platform::Exception into its message. TearDown clears ReportFileName, since
 * that global outlives each test. The tests check the designed layout, paging, empty and rich-text
 * files, failed opens with their error codes, and that no descriptor stays open on the file
 * between runs.
 */
#include "common/QtPrinters.h"
#include "common/RecordingPrinter.h"
#include "common/TestEnvironment.h"
#include "platform/core/Exception.h"
#include "platform/dates/DateText.h"
#include "platform/printing/TPrinter.h"
#include "support/StartupSettings.h"
#include "viewer/TTextRep.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A text of `count` CRLF lines, each naming its number.
QByteArray numberedLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += QByteArray("Listing line ") + QByteArray::number(i) + " of the text file\r\n";
    return text;
}

class TextRepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartupDateSettings();
        platform::TPrinter::instance().SetPrinterIndex(-1);
    }
    void TearDown() override { ReportFileName.clear(); }

    // Runs the report and returns the error it raised, or an empty text.
    QString run()
    {
        // Only platform::Exception is caught here; any other exception leaves the test.
        try {
            form.QrdQuickRep1->Print();
        } catch (const platform::Exception& error) {
            return error.message();
        }
        return {};
    }

    // Declared before form, so the recording printer is constructed first and destroyed last, and
    // it exists for the report's whole life.
    testing_env::RecordingPrinter printer;
    TTextRep form;
};

TEST_F(TextRepTest, FormIsBuiltAsDesignedAndNeverShown)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "TextRep");
    EXPECT_EQ(form.geometry(), QRect(334, 118, 770, 548));
    EXPECT_EQ(form.horizontalScrollBar()->value(), 72);
    EXPECT_EQ(form.widget()->size(), QSize(1200, 2000));
    TQrdQuickRep& report = *form.QrdQuickRep1;
    // The report sits three parents below the form, so it lies inside the scroll area's content
    // widget.
    EXPECT_EQ(report.parent()->parent()->parent(), &form);
    // Band order is header first, then the detail band that holds the rich text.
    EXPECT_EQ(report.Bands(), (QList<platform::TQRBand*>{form.QRBand3, form.QRBand1}));
    EXPECT_EQ(form.QRBand3->Elements(),
              (QList<platform::TQRPrintable*>{form.QRSysData1, form.QRSysData4, form.QRSysData2}));
    EXPECT_EQ(form.QRBand1->Elements(), (QList<platform::TQRPrintable*>{form.QRRichText1}));
    EXPECT_TRUE(report.AllowPageRange);
    EXPECT_FALSE(report.UseReportDesigner);
    EXPECT_FALSE(report.WasPrinted());
    EXPECT_FALSE(report.AfterExport.Assigned());
    EXPECT_EQ(report.Functions.Value("PAGENUMBER"), QVariant(0));
    EXPECT_EQ(report.Functions.Value("COLUMNNUMBER"), QVariant(0));
    EXPECT_EQ(report.Functions.Value("REPORTTITLE"), QVariant(QString()));
}

TEST_F(TextRepTest, WholeFileIsOneRecordUnderAHeaderOnEveryPage)
{
    const int lineCount = 150;
    ReportFileName = testing_env::writeScratchFile("rep/list.txt", numberedLines(lineCount));
    // Times are taken before and after the run, so the "Printed" line may match either one if the
    // run crosses a second.
    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_EQ(run(), "");
    const QDateTime after = QDateTime::currentDateTime();

    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0].title, ReportFileName);
    EXPECT_EQ(form.QrdQuickRep1->ReportTitle, ReportFileName);
    const std::vector<QStringList> pages = printer.jobs()[0].pages();
    // 150 lines do not fit on one page, so the header repeat and the page breaks can be checked.
    ASSERT_GE(pages.size(), 2u);

    const QStringList printedTexts{"Printed" + platform::DateTimeToStr(before),
                                   "Printed" + platform::DateTimeToStr(after)};
    QStringList body;
    for (size_t page = 0; page < pages.size(); ++page) {
        ASSERT_GE(pages[page].size(), 2);
        // For example, page 2 must read "Filename :" + path, then one or more spaces, then "Page
        // 2", with nothing after it.
        const QRegularExpression header("^Filename :" + QRegularExpression::escape(ReportFileName)
                                        + " +Page " + QString::number(page + 1) + "$");
        EXPECT_TRUE(header.match(pages[page][0]).hasMatch()) << pages[page][0].toStdString();
        EXPECT_TRUE(printedTexts.contains(pages[page][1])) << pages[page][1].toStdString();
        // The two header lines are dropped from each page. Comparing the remaining lines with the
        // whole file shows no line is lost or repeated at a page break.
        body += pages[page].mid(2);
    }
    QStringList expected;
    for (int i = 1; i <= lineCount; ++i)
        expected << QString("Listing line %1 of the text file").arg(i);
    EXPECT_EQ(body, expected);
    EXPECT_EQ(form.QrdQuickRep1->Functions.Value("PAGENUMBER"), QVariant(static_cast<int>(pages.size())));
    EXPECT_EQ(form.QrdQuickRep1->Functions.Value("REPORTTITLE"), QVariant(ReportFileName));
    // WasPrinted stays false even after a completed print.
    EXPECT_FALSE(form.QrdQuickRep1->WasPrinted());
}

TEST_F(TextRepTest, EmptyFilePrintsOnePageWithItsHeader)
{
    ReportFileName = testing_env::writeScratchFile("rep/empty.txt", "");
    ASSERT_EQ(run(), "");
    ASSERT_EQ(printer.jobs().size(), 1u);
    const std::vector<QStringList> pages = printer.jobs()[0].pages();
    // An empty file still yields one page holding only the two header lines.
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 2);
    EXPECT_TRUE(pages[0][0].endsWith("Page 1"));
    EXPECT_TRUE(pages[0][1].startsWith("Printed"));
}

TEST_F(TextRepTest, RichTextFileIsListedAsFormattedText)
{
    // The .dat name does not matter: RTF content is read as rich text, and the bold word prints as
    // plain text in its line.
    ReportFileName = testing_env::writeScratchFile(
        "rep/letter.dat", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Dear {\\b reader}\\par Second paragraph\\par}");
    ASSERT_EQ(run(), "");
    const std::vector<QStringList> pages = printer.jobs().at(0).pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].mid(2), (QStringList{"Dear reader", "Second paragraph"}));
}

TEST_F(TextRepTest, UnreadableFileStopsTheRunBeforeAnyPage)
{
    const QString file = testing_env::writeScratchFile("rep/held.txt", "x\r\n");
    const QString folder = testing_env::config().scratchDir() + "/rep";
    struct Case {
        QString path;
        const char* message;
        int code;
    };
    // A missing file and an empty path both give code 2, a path below a regular file gives code 3,
    // and a folder gives code 5.
    const Case cases[] = {
        {folder + "/missing.txt", "File not found", 2},
        {"", "File not found", 2},
        {file + "/below.txt", "Invalid filename", 3},
        {folder, "File access denied", 5},
    };
    for (const Case& each : cases) {
        // ReportTitle is set beforehand so the check below shows that a failed open happens before
        // the title is replaced.
        form.QrdQuickRep1->ReportTitle = "earlier";
        ReportFileName = each.path;
        try {
            form.QrdQuickRep1->Print();
            ADD_FAILURE() << each.message;
        } catch (const platform::EInOutError& error) {
            EXPECT_EQ(error.message(), each.message);
            EXPECT_EQ(error.ErrorCode, each.code);
        }
        EXPECT_EQ(form.QrdQuickRep1->ReportTitle, "earlier");
    }

    // Another program holding the file without sharing it.
    const int holder = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    ReportFileName = file;
    EXPECT_EQ(run(), "I/O error 32");
    ::close(holder);
    // None of the failed opens produced a print job.
    EXPECT_TRUE(printer.jobs().empty());
}

TEST_F(TextRepTest, FileThatCannotBeLoadedAfterTheCheckKeepsTheNewTitle)
{
    // A device passes the check but is no file the rich-text element reads.
    ReportFileName = "/dev/null";
    // /dev/null passes the existence check but cannot be loaded as text. By then the title has
    // already been replaced, unlike in the cases above.
    EXPECT_EQ(run(), "Cannot open file /dev/null");
    EXPECT_EQ(form.QrdQuickRep1->ReportTitle, "/dev/null");
    EXPECT_TRUE(printer.jobs().empty());
}

// How many of this process's descriptors are open on the file.
int descriptorsOn(const QString& path)
{
    // Counts the entries of /proc/self/fd whose link target is the file's canonical path.
    int count = 0;
    for (const QFileInfo& entry : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System))
        if (entry.symLinkTarget() == QFileInfo(path).canonicalFilePath())
            ++count;
    return count;
}

TEST_F(TextRepTest, FileIsNotHeldBetweenRuns)
{
    ReportFileName = testing_env::writeScratchFile("rep/twice.txt", "first version\r\n");
    ASSERT_EQ(run(), "");
    // No descriptor is left open after the run, and an exclusive lock from another open succeeds.
    EXPECT_EQ(descriptorsOn(ReportFileName), 0);
    const int other = ::open(QFile::encodeName(ReportFileName).constData(), O_RDWR | O_CLOEXEC);
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);

    // The file is rewritten between runs; the second job shows the new text, so each run reads the
    // file again.
    testing_env::writeScratchFile("rep/twice.txt", "second version\r\n");
    ASSERT_EQ(run(), "");
    ASSERT_EQ(printer.jobs().size(), 2u);
    EXPECT_EQ(printer.jobs()[1].pages().at(0).mid(2), QStringList{"second version"});

    ASSERT_TRUE(QFile::remove(ReportFileName));
    // After removal the run fails with code 2's message and adds no job.
    EXPECT_EQ(run(), "File not found");
    EXPECT_EQ(printer.jobs().size(), 2u);
}

} // namespace
