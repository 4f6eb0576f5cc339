/*
 * Answers the print-system queries from QPrinterInfo and creates a high-resolution QPrinter for
 * each job.
 */
#include "platform/printing/QtPrintSystem.h"

#include <QPrinterInfo>

namespace platform {

QStringList QtPrintSystem::printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrintSystem::defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

PrinterSettings QtPrintSystem::defaultSettings(const QString& printerName)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    PrinterSettings settings;
    settings.printerName = printerName;
    // A printer without a valid default page size, such as a name QPrinterInfo does not know,
    // keeps the Letter portrait layout from PrinterSettings; the margins are zero either way.
    if (info.defaultPageSize().isValid())
        settings.pageLayout = QPageLayout(info.defaultPageSize(), QPageLayout::Portrait, QMarginsF());
    settings.duplex = info.defaultDuplexMode();
    settings.colorMode = info.defaultColorMode();
    return settings;
}

std::unique_ptr<QPrinter> QtPrintSystem::jobDevice(const QString& printerName)
{
    // The device is aimed at the printer only; BeginDoc applies the job's layout, duplex and
    // colour settings to it afterwards.
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setPrinterName(printerName);
    return device;
}

} // namespace platform
