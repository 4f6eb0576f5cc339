#pragma once

#include "platform/printing/PrinterSettings.h"

#include <QStringList>
#include <memory>

namespace platform {

// The system's printers as the printer object reaches them: by default the print system
// through Qt (CUPS on Linux); tests install a stand-in that records the jobs.
class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    virtual QStringList printerNames() = 0;
    virtual QString defaultPrinterName() = 0;   // empty when the system has no default printer
    virtual PrinterSettings defaultSettings(const QString& printerName) = 0;
    // The device one job is drawn on, aimed at the printer; the job goes out when the
    // painting on it ends.
    virtual std::unique_ptr<QPrinter> jobDevice(const QString& printerName) = 0;

    static PrintSystem& current();
    static void install(PrintSystem* system);   // nullptr restores the print system
};

} // namespace platform
