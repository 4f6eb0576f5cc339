#pragma once

#include "platform/files/TextFile.h"
#include "platform/report/TQRBand.h"
#include "platform/report/TQRRichText.h"
#include "platform/report/TQRSysData.h"
#include "support/TQrdQuickRep.h"

#include <QScrollArea>
#include <QString>

// The form of the text-listing report: a page header with the file's path, the page number and
// the time of printing, and the whole file as the one detail record.
class TTextRep : public QScrollArea {
    Q_OBJECT
public:
    explicit TTextRep(QWidget* parent = nullptr);
    ~TTextRep() override;

    // Components, in the form's declaration order.
    TQrdQuickRep* QrdQuickRep1;
    platform::TQRBand* QRBand3;
    platform::TQRSysData* QRSysData1;
    platform::TQRSysData* QRSysData4;
    platform::TQRBand* QRBand1;
    platform::TQRSysData* QRSysData2;
    platform::TQRRichText* QRRichText1;

    // Handlers.
    void QrdQuickRep1BeforePrint(platform::TQuickRep* Sender, bool& PrintReport);
    void QrdQuickRep1NeedData(QObject* Sender, bool& MoreData);

private:
    void buildReport();
    void buildPageHeader();
    void buildDetail();

    platform::TextFile reportFile_;
};

extern TTextRep* TextRep;
// The path of the file that the report lists.
extern QString ReportFileName;
