#pragma once

#include "platform/printing/PrintSystem.h"

namespace platform {

// The print system as Qt Print Support sees it.
class QtPrintSystem : public PrintSystem {
public:
    QStringList printerNames() override;
    QString defaultPrinterName() override;
    PrinterSettings defaultSettings(const QString& printerName) override;
    std::unique_ptr<QPrinter> jobDevice(const QString& printerName) override;
};

} // namespace platform
