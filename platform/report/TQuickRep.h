#pragma once

#include "PrintedPage.h"
#include "ReportTypes.h"
#include "TQRFunctions.h"
#include "platform/classes/ComponentClass.h"
#include "platform/core/TFont.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace platform {

class TQRBand;

// Paper and margins; margins in the report's units.
struct TQRPage {
    TQRPaperSize PaperSize = Letter;
    double TopMargin = 0;
    double BottomMargin = 0;
    double LeftMargin = 0;
    double RightMargin = 0;
};

// Which pages go to the printer and how often (each page that many times in a row):
// FirstPage and LastPage 0 set no limit.
struct TQRPrinterSettings {
    int Copies = 1;
    int FirstPage = 0;
    int LastPage = 0;
};

// A report placed on a form: bands of elements printed page by page. With no data set the
// report asks OnNeedData whether a detail record follows: once with MoreData true before the
// first record, then with MoreData false after each record.
class TQuickRep : public QWidget {
    Q_OBJECT
public:
    explicit TQuickRep(QWidget* owner);

    TQRPage Page;
    TQRUnit Units = Inches;
    unsigned Options = 0;   // TQuickRepOption flags
    bool PrintIfEmpty = true;
    TQRPrinterSettings PrinterSettings;
    TQRFunctions Functions;   // PAGENUMBER, COLUMNNUMBER, REPORTTITLE
    TFont Font;
    QString ReportTitle;

    // Called first in every run; PrintReport false cancels the run.
    std::function<void(TQuickRep* Sender, bool& PrintReport)> BeforePrint;
    std::function<void(QObject* Sender, bool& MoreData)> OnNeedData;

    const QList<TQRBand*>& Bands() const { return bands_; }

    // One run onto the platform's printer, ReportTitle as the job's name. Whatever BeforePrint
    // raises ends the run before any page; no job starts when the run leaves no page.
    void Print();

    static const ComponentClass& ClassType();

private:
    friend class TQRBand;
    void addBand(TQRBand* band) { bands_.append(band); }

    QList<TQRBand*> bands_;
};

} // namespace platform
