/*
 * Replaces the print system for a test: the constructor installs this object and the destructor
 * removes it. Each job goes to its own PDF device, and that device records the job in the owner's
 * list when it is destroyed. Job::pages and Job::wordTops read the PDF back with the external
 * pdftotext tool, either as layout text split into pages or as word boxes.
 */
#include "RecordingPrinter.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace testing_env {

// A PDF file in place of the printer; the job is recorded when the printer object lets it go.
class RecordingPrinter::Device : public QPrinter {
public:
    Device(RecordingPrinter& owner, const QString& printerName, const QString& path)
        : QPrinter(QPrinter::HighResolution), owner_(owner), printerName_(printerName)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(path);
    }
    ~Device() override
    {
        // A job is recorded on destruction, so it appears in jobs() only after the caller releases
        // its device; the owner must outlive every device.
        owner_.jobs_.push_back({docName(), printerName_, copyCount(), outputFileName()});
    }

private:
    RecordingPrinter& owner_;
    QString printerName_;
};

RecordingPrinter::RecordingPrinter(QStringList printers, QString defaultPrinter, QString pdfFolder)
    : printers_(std::move(printers)), defaultPrinter_(std::move(defaultPrinter)),
      folder_(pdfFolder.isEmpty() ? ownFolder_.path() : pdfFolder)
{
    platform::PrintSystem::install(this);
}

RecordingPrinter::~RecordingPrinter()
{
    platform::PrintSystem::install(nullptr);
}

platform::PrinterSettings RecordingPrinter::defaultSettings(const QString& printerName)
{
    platform::PrinterSettings settings;
    settings.printerName = printerName;
    return settings;
}

std::unique_ptr<QPrinter> RecordingPrinter::jobDevice(const QString& printerName)
{
    // A refused job points at a subfolder that nothing here creates, so writing its PDF fails.
    const QString folder = refuse_ ? folder_ + "/missing-folder" : folder_;
    // Files are numbered by the jobs recorded so far, so the first job writes job-1.pdf.
    const QString path = QString("%1/job-%2.pdf").arg(folder).arg(jobs_.size() + 1);
    return std::make_unique<Device>(*this, printerName, path);
}

std::vector<QStringList> RecordingPrinter::Job::pages() const
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdfPath, "-"});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdfPath.toStdString() << ": "
                      << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    QStringList pageTexts = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar(u'\f'));
    // pdftotext ends every page with a form feed, the last page included, so the split leaves one
    // empty piece at the end.
    pageTexts.removeLast();   // every page ends with a form feed
    std::vector<QStringList> pages;
    for (const QString& text : pageTexts) {
        QStringList lines;
        for (const QString& line : text.split(QChar(u'\n')))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        pages.push_back(lines);
    }
    return pages;
}

std::vector<std::vector<std::pair<QString, double>>> RecordingPrinter::Job::wordTops() const
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pdfPath, "-"});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdfPath.toStdString();
        return {};
    }
    std::vector<std::vector<std::pair<QString, double>>> pages;
    // Each match is either the start of a page or a word with its yMin and text; words found
    // before the first page are ignored.
    static const QRegularExpression tag(R"re(<page |<word [^>]*yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (auto match = tag.globalMatch(xhtml); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (found.captured(0) == "<page ")
            pages.emplace_back();
        else if (!pages.empty())
            pages.back().emplace_back(found.captured(2), found.captured(1).toDouble());
    }
    return pages;
}

} // namespace testing_env
