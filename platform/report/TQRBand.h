#pragma once

#include "ReportTypes.h"
#include "platform/core/TFont.h"

#include <QColor>
#include <QList>
#include <QObject>

namespace platform {

class TQRPrintable;
class TQuickRep;

// A band of a report: as wide as the page between the margins, Height in the report's units,
// holding its elements in the order they were made.
class TQRBand : public QObject {
    Q_OBJECT
public:
    explicit TQRBand(TQuickRep* report);

    TQuickRep& Report() const { return *report_; }
    const QList<TQRPrintable*>& Elements() const { return elements_; }

    TQRBandType BandType = rbDetail;
    double Height = 0;
    QColor Color = Qt::white;
    TFont Font;
    bool ParentFont = true;

    TFont EffectiveFont() const;   // the report's while ParentFont is set

private:
    friend class TQRPrintable;
    void addElement(TQRPrintable* element) { elements_.append(element); }

    TQuickRep* report_;
    QList<TQRPrintable*> elements_;
};

} // namespace platform
