/*
 * Builds a system-data field's printed text: its Text prefix followed by the run's title, page
 * number or start time.
 */
#include "TQRSysData.h"

namespace platform {

TQRSysData::TQRSysData(TQRBand* band) : TQRPrintable(band) {}

QString TQRSysData::PrintedText(const ReportRunState& run) const
{
    switch (Data) {
    case qrsReportTitle:
        return Text + run.reportTitle;
    case qrsPageNumber:
        return Text + QString::number(run.pageNumber);
    case qrsDateTime:
        return Text + run.printedAt;
    }
    // Any other Data value prints the Text alone.
    return Text;
}

} // namespace platform
