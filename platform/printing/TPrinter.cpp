/*
 * Keeps the current printer's settings, and the device and painter of the job in progress. The
 * settings are chosen lazily: the first call to Settings, if neither SetPrinterIndex nor
 * SetSettings came before it, selects the default printer. A job exists exactly while device_ is
 * set, and BeginDoc, NewPage, EndDoc and Abort each check that through Printing before acting.
 */
#include "platform/printing/TPrinter.h"

#include "platform/core/Exception.h"
#include "platform/printing/PrintSystem.h"

namespace platform {

TPrinter& TPrinter::instance()
{
    static TPrinter printer;
    return printer;
}

QStringList TPrinter::Printers() const
{
    return PrintSystem::current().printerNames();
}

void TPrinter::SetPrinterIndex(int index)
{
    PrintSystem& system = PrintSystem::current();
    QString name;
    if (index == -1) {
        name = system.defaultPrinterName();
        if (name.isEmpty())
            throw EPrinter("There is no default printer currently selected");
    } else {
        const QStringList names = system.printerNames();
        // Example: with three printers, indices 0 to 2 are accepted, while 3 or -2 raise "Printer
        // selected is not valid".
        if (index < 0 || index >= names.size())
            throw EPrinter("Printer selected is not valid");
        name = names[index];
    }
    // This replaces the whole settings, including any choice earlier made through SetSettings,
    // with the chosen printer's defaults.
    settings_ = system.defaultSettings(name);
}

const PrinterSettings& TPrinter::Settings()
{
    if (!settings_)
        SetPrinterIndex(-1);
    return *settings_;
}

void TPrinter::SetSettings(const PrinterSettings& settings)
{
    settings_ = settings;
}

void TPrinter::BeginDoc()
{
    if (Printing())
        throw EPrinter("Printing in progress");
    // Settings can raise EPrinter when there is no default printer; this happens before any device
    // is made, so no job is left half open.
    const PrinterSettings& settings = Settings();
    device_ = PrintSystem::current().jobDevice(settings.printerName);
    device_->setDocName(Title);
    device_->setCopyCount(1);
    device_->setFullPage(true);
    device_->setPageLayout(settings.pageLayout);
    device_->setDuplex(settings.duplex);
    device_->setColorMode(settings.colorMode);
    // After a failed begin the device is dropped, so Printing stays false and a later BeginDoc can
    // try again.
    if (!canvas_.begin(device_.get())) {
        device_.reset();
        throw EPrinter(QString("The printer \"%1\" cannot take a job").arg(settings.printerName));
    }
}

void TPrinter::NewPage()
{
    if (!Printing())
        throw EPrinter("Printer is not currently printing");
    if (!device_->newPage())
        throw EPrinter("The printer cannot start a new page");
}

void TPrinter::EndDoc()
{
    if (!Printing())
        throw EPrinter("Printer is not currently printing");
    // The device is released whether or not the handover worked, so a failed EndDoc still leaves
    // no job in progress.
    const bool handedOver = canvas_.end();
    device_.reset();
    if (!handedOver)
        throw EPrinter("The print job could not be handed to the printer");
}

void TPrinter::Abort()
{
    if (!Printing())
        return;
    // Aborting before the painter ends lets an engine that can drop the job do so, rather than
    // sending the pages drawn so far.
    device_->abort();
    canvas_.end();
    device_.reset();
}

} // namespace platform
