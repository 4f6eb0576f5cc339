// Prints every page of the 10 MB plain text and of a 2 MB formatted RTF to a PDF file, through
// the viewer's own print path (the printer object and the page printer) and through
// QTextDocument::print of the same content on the same printer settings; times, PDF sizes and
// the memory printing adds.
//
//   QT_QPA_PLATFORM=offscreen PrintBench

#include "common/Inputs.h"
#include "common/Measure.h"
#include "common/QtPeer.h"
#include "platform/printing/PrintSystem.h"
#include "platform/printing/TPrinter.h"
#include "platform/richtext/TWPRichText.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Prints each input to PDF twice through the viewer's print path and once through
// QTextDocument::print, then reports time, PDF size and added peak memory for each. PdfFilePrinter
// installs itself as the print system while it exists, so the viewer's print path writes its job
// to the given file. Both sides take their device from pdfPrinter, so page layout and resolution
// are the same. The viewer prints a tenth of its pages and then all of them.
constexpr double kMB = 1024.0 * 1024.0;

// A printer whose jobs go to one PDF file.
class PdfFilePrinter : public platform::PrintSystem {
public:
    // Installed for the lifetime of the object and uninstalled by the destructor, so it covers
    // only one printOurs call.
    explicit PdfFilePrinter(QString path) : path_(std::move(path)) { install(this); }
    ~PdfFilePrinter() override { install(nullptr); }
    QStringList printerNames() override { return {"PDF file"}; }
    QString defaultPrinterName() override { return "PDF file"; }
    platform::PrinterSettings defaultSettings(const QString& name) override { return {name}; }
    std::unique_ptr<QPrinter> jobDevice(const QString&) override { return pdfPrinter(path_); }

    static std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageLayout(platform::PrinterSettings{}.pageLayout);
        // Full-page mode makes the device's coordinates start at the paper's edge, not at the
        // printable area.
        printer->setFullPage(true);
        return printer;
    }

private:
    QString path_;
};

struct Outcome {
    double seconds = 0;
    double pdfMB = 0;
    double addedMB = 0;   // peak resident memory above what the process held before printing
    int pages = 0;
};

Outcome printOurs(platform::TWPRichText& view, const QString& pdf, int lastPage)
{
    PdfFilePrinter printer(pdf);
    platform::TPrinter::instance().SetPrinterIndex(-1);
    view.PrintParameter.PrintTitle = pdf;
    // The baseline is taken and the peak reset just before printing, so addedMB is the print's own
    // peak above that baseline.
    const long long before = bench::residentBytes();
    bench::resetPeakResident();
    Outcome outcome;
    // Prints pages 1 to lastPage. With pages / 10 from main, 123 pages give 12, and fewer than 10
    // pages give 0.
    outcome.seconds = bench::secondsFor([&] { view.PrintPageRange(1, lastPage); });
    outcome.addedMB = (bench::peakResidentBytes() - before) / kMB;
    outcome.pdfMB = QFileInfo(pdf).size() / kMB;
    outcome.pages = lastPage;
    return outcome;
}

Outcome printQt(QTextDocument& document, const QString& pdf)
{
    const long long before = bench::residentBytes();
    bench::resetPeakResident();
    Outcome outcome;
    outcome.seconds = bench::secondsFor([&] {
        // The printer is made and freed inside the timed work, so its setup and teardown count
        // toward Qt's time.
        const std::unique_ptr<QPrinter> printer = PdfFilePrinter::pdfPrinter(pdf);
        document.print(printer.get());
    });
    outcome.addedMB = (bench::peakResidentBytes() - before) / kMB;
    outcome.pdfMB = QFileInfo(pdf).size() / kMB;
    outcome.pages = document.pageCount();
    return outcome;
}

void report(const char* what, const Outcome& ours, const Outcome& qt)
{
    std::printf("\n%s\n", what);
    std::printf("  %-22s %10s %10s %12s %14s\n", "", "pages", "seconds", "PDF MB", "added MB");
    std::printf("  %-22s %10d %10.2f %12.2f %14.1f\n", "ours", ours.pages, ours.seconds, ours.pdfMB, ours.addedMB);
    std::printf("  %-22s %10d %10.2f %12.2f %14.1f\n", "QTextDocument::print", qt.pages, qt.seconds, qt.pdfMB, qt.addedMB);
    std::printf("  time: QTextDocument takes %.2fx ours; PDF size: %.2fx ours\n", qt.seconds / ours.seconds,
                qt.pdfMB / ours.pdfMB);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString plain = bench::writeInput(dir, "plain.txt", bench::plainText(250000));
    const QString formatted = bench::writeInput(dir, "formatted.rtf", bench::formattedRtf(2 * 1024 * 1024));

    for (const auto& [what, path] : {std::pair{"plain text, 10 MB", plain}, std::pair{"formatted RTF, 2 MB", formatted}}) {
        platform::TWPRichText view;
        view.LoadDocument(path);
        const int pages = view.NumberOfPages();
        const Outcome tenth = printOurs(view, dir.filePath("ours-tenth.pdf"), pages / 10);
        const Outcome ours = printOurs(view, dir.filePath("ours.pdf"), pages);

        QTextDocument document;
        bench::prepare(document);
        // Plain text goes straight into the QTextDocument; the RTF is built from the document the
        // viewer parsed.
        if (path == plain)
            bench::loadPlainIntoQt(document, path);
        else
            bench::buildQtFrom(document, view.engine().document());
        const Outcome qt = printQt(document, dir.filePath("qt.pdf"));
        report(what, ours, qt);
        std::printf("  ours, a tenth of the pages: %d pages, %.2f s, %.1f MB added\n", tenth.pages, tenth.seconds,
                    tenth.addedMB);
    }
    return 0;
}
