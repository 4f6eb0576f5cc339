#pragma once

#include "TQRPrintable.h"

#include <QString>

namespace platform {

enum TQRSysDataType { qrsReportTitle, qrsPageNumber, qrsDateTime };

// What a run knows when it prints a system-data field.
struct ReportRunState {
    QString reportTitle;
    int pageNumber = 0;
    QString printedAt;   // the standard date-time text of the run's start
};

// A field that prints its Text followed directly by a value of the run.
class TQRSysData : public TQRPrintable {
    Q_OBJECT
public:
    explicit TQRSysData(TQRBand* band);

    TQRSysDataType Data = qrsReportTitle;
    QString Text;
    bool AutoSize = true;   // as wide as what it prints

    QString PrintedText(const ReportRunState& run) const;
};

} // namespace platform
