#pragma once

#include "platform/printing/PrinterSettings.h"

#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform {

// The process's one printer object: the current printer with its document settings, and the
// job being drawn on it. A job always leaves with a copy count of 1, whatever the settings.
class TPrinter {
public:
    static TPrinter& instance();

    QStringList Printers() const;
    // -1 chooses the system's default printer with its default settings; raises EPrinter
    // "There is no default printer currently selected" when there is none.
    void SetPrinterIndex(int index);
    // The current printer; the default printer until one is chosen.
    const PrinterSettings& Settings();
    void SetSettings(const PrinterSettings& settings);   // a choice made in the print dialog

    QString Title;   // the name of the next job

    // One job: BeginDoc opens it with its first page, NewPage starts each further page,
    // EndDoc hands it to the system. Abort ends it early: a print engine that cannot drop a
    // started job (Qt's PDF and CUPS engines) hands over the pages drawn so far. Failures
    // raise EPrinter.
    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort();
    bool Printing() const { return device_ != nullptr; }
    QPainter& Canvas() { return canvas_; }   // at the printer's resolution, (0, 0) the paper's corner

private:
    TPrinter() = default;

    std::optional<PrinterSettings> settings_;
    std::unique_ptr<QPrinter> device_;
    QPainter canvas_;
};

} // namespace platform
