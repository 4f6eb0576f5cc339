#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>

namespace platform {

// A printer and the document settings a job goes out with.
struct PrinterSettings {
    QString printerName;
    QPageLayout pageLayout{QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()};
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode colorMode = QPrinter::Color;
};

} // namespace platform
