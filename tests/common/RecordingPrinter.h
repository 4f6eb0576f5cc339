#pragma once

#include "platform/printing/PrintSystem.h"

#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace testing_env {

// Stands in for the system's printers while it lives. Each job is drawn onto a PDF file
// through Qt's own PDF print engine, the one the system's printers are fed by, and recorded
// when its device is released: its title, printer, copy count and the text of every page
// read back from the PDF.
class RecordingPrinter : public platform::PrintSystem {
public:
    struct Job {
        QString title;
        QString printerName;
        int copyCount = 0;
        QString pdfPath;
        // Per page, in order, the lines of text on it; blanks at either end of a line are
        // dropped, and so are empty lines.
        std::vector<QStringList> pages() const;
        // Per page, each word with the top of its box in points from the page's top.
        std::vector<std::vector<std::pair<QString, double>>> wordTops() const;
    };

    // The printers the system offers and its default one ("" for none).
    explicit RecordingPrinter(QStringList printers = {"Recorder", "Second recorder"},
                              QString defaultPrinter = "Recorder", QString pdfFolder = {});
    ~RecordingPrinter() override;
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    void setDefaultPrinter(const QString& name) { defaultPrinter_ = name; }
    // Jobs then go to a place that cannot be written, so starting one fails.
    void refuseJobs() { refuse_ = true; }
    const std::vector<Job>& jobs() const { return jobs_; }

    QStringList printerNames() override { return printers_; }
    QString defaultPrinterName() override { return defaultPrinter_; }
    platform::PrinterSettings defaultSettings(const QString& printerName) override;
    std::unique_ptr<QPrinter> jobDevice(const QString& printerName) override;

private:
    class Device;

    QStringList printers_;
    QString defaultPrinter_;
    QTemporaryDir ownFolder_;
    QString folder_;
    std::vector<Job> jobs_;
    bool refuse_ = false;
};

} // namespace testing_env
