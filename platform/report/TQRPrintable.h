#pragma once

#include "ReportTypes.h"
#include "platform/core/TFont.h"

#include <QColor>
#include <QObject>

namespace platform {

class TQRBand;

// An element placed on a band. Left and Top count from the band's top left corner; all four
// lengths are in the report's units.
class TQRPrintable : public QObject {
    Q_OBJECT
public:
    explicit TQRPrintable(TQRBand* band);

    TQRBand& Band() const { return *band_; }

    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    TAlignment Alignment = taLeftJustify;
    bool AlignToBand = false;   // a justified element moves to the band's edge
    bool Transparent = false;
    QColor Color = Qt::white;
    TFont Font;
    bool ParentFont = true;

    TFont EffectiveFont() const;   // the band's while ParentFont is set

private:
    TQRBand* band_;
};

} // namespace platform
