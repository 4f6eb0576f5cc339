#include "ViewerTestSupport.h"
#include "common/RecordingPrinter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

// Prints through the real path to a CUPS scheduler and reads back the PDF its cups-pdf queue
// writes. scripts/test.sh starts a scheduler with such a queue as the default printer.
namespace {

QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where cups-pdf puts a job of the current user: its "Out" setting.
QString pdfFolder()
{
    QFile config("/etc/cups/cups-pdf.conf");
    QString folder = "${HOME}/PDF";
    if (config.open(QIODevice::ReadOnly))
        for (const QString& line : QString::fromUtf8(config.readAll()).split('\n'))
            if (line.startsWith("Out "))
                folder = line.mid(4).trimmed();
    return folder.replace("${HOME}", QDir::homePath());
}

QSet<QString> pdfsIn(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({"*.pdf"}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// The ids of the queue's completed jobs, as the scheduler lists them.
QStringList completedJobs(const QString& queue)
{
    QStringList ids;
    for (const QString& line : output("lpstat", {"-W", "completed", "-o", queue}).split('\n', Qt::SkipEmptyParts))
        ids << line.section(' ', 0, 0);
    return ids;
}

QString pdfTitle(const QString& path)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(Title:\s+(.*))").match(output("pdfinfo", {path}));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// The pages of a PDF as small grey images. The scheduler's PDF comes through PostScript and
// keeps no text that could be read back, so pages are told apart by how they look.
std::vector<QImage> pageImages(const QString& pdf, const QString& prefix)
{
    output("pdftoppm", {"-r", "40", "-gray", pdf, prefix});
    std::vector<QImage> images;
    for (int page = 1;; ++page) {
        const QImage image(QString("%1-%2.pgm").arg(prefix).arg(page));
        if (image.isNull())
            return images;
        images.push_back(image.convertToFormat(QImage::Format_Grayscale8));
    }
}

// Mean difference of the grey levels where the two overlap.
double difference(const QImage& a, const QImage& b)
{
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        const uchar* lineA = a.constScanLine(y);
        const uchar* lineB = b.constScanLine(y);
        for (int x = 0; x < width; ++x)
            sum += std::abs(lineA[x] - lineB[x]);
    }
    return sum / std::max(1, width * height);
}

// For each page, the 1-based number of the reference page it looks most like.
std::vector<int> closestPages(const std::vector<QImage>& pages, const std::vector<QImage>& references)
{
    std::vector<int> numbers;
    for (const QImage& page : pages) {
        int best = 0;
        for (size_t i = 1; i < references.size(); ++i)
            if (difference(page, references[i]) < difference(page, references[static_cast<size_t>(best)]))
                best = static_cast<int>(i);
        numbers.push_back(best + 1);
    }
    return numbers;
}

int pdfPageCount(const QString& path)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(Pages:\s+(\d+))").match(output("pdfinfo", {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class SystemPrinterTest : public ViewerTest {};

TEST_F(SystemPrinterTest, RangeInCopiesArrivesAsOnePdfOfThosePages)
{
    if (!output("lpstat", {"-r"}).contains("is running"))
        GTEST_SKIP() << "No CUPS scheduler runs here; scripts/test.sh starts one with a cups-pdf queue";
    const QString queue = QPrinterInfo::defaultPrinterName();
    if (queue.isEmpty() || !output("lpstat", {"-v", queue}).contains("cups-pdf:"))
        GTEST_SKIP() << "The default printer is no cups-pdf queue; scripts/test.sh sets one up";

    // Lines of changing length, so that pages look unlike each other.
    QByteArray text;
    for (int i = 1; i <= 260; ++i)
        text += "Printed line " + QByteArray::number(i) + QByteArray(" of the job").repeated(i % 7) + "\r\n";
    const QString path = testing_env::writeScratchFile("system-print/four pages.txt", text);
    const QString folder = pdfFolder();
    const QSet<QString> before = pdfsIn(folder);
    const QStringList jobsBefore = completedJobs(queue);
    start();
    dialogs.chooseFile(path);
    form->OpenAllFiles->Click();
    ASSERT_GE(form->MainwpText->NumberOfPages(), 4);

    dialogs.confirmPrint(platform::prPageNums, 2, 3, 2);
    form->menuPrint->Click();

    QString arrived;
    for (const QDeadlineTimer deadline(60000); arrived.isEmpty() && !deadline.hasExpired(); QThread::msleep(200)) {
        const QSet<QString> fresh = pdfsIn(folder) - before;
        if (!fresh.isEmpty())
            arrived = folder + "/" + *fresh.begin();
    }
    ASSERT_FALSE(arrived.isEmpty()) << "no PDF arrived in " << folder.toStdString();
    // The scheduler hides job names from a query it cannot tie to the job's owner, so the
    // name is read where the queue wrote it: the title of the PDF it made of the job.
    bool completed = false;
    for (const QDeadlineTimer deadline(30000); !completed && !deadline.hasExpired(); QThread::msleep(200))
        completed = completedJobs(queue).size() == jobsBefore.size() + 1;
    EXPECT_TRUE(completed) << "the scheduler lists no further completed job";
    EXPECT_EQ(pdfTitle(arrived), "(" + path + ")");
    const QString scratch = testing_env::config().scratchDir();
    QFile::rename(arrived, scratch + "/arrived.pdf");
    EXPECT_EQ(pdfPageCount(scratch + "/arrived.pdf"), 4);

    // The four pages once each, on the same printer settings, through Qt's own PDF engine.
    testing_env::RecordingPrinter reference;
    form->MainwpText->PrintParameter.NumberOfCopies = 1;
    form->MainwpText->PrintPageRange(1, 4);
    ASSERT_EQ(reference.jobs().size(), 1u);
    const std::vector<QImage> references = pageImages(reference.jobs()[0].pdfPath, scratch + "/reference");
    ASSERT_EQ(references.size(), 4u);
    EXPECT_EQ(closestPages(pageImages(scratch + "/arrived.pdf", scratch + "/arrived"), references),
              std::vector<int>({2, 2, 3, 3}));
}

} // namespace
