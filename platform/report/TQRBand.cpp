/*
 * Registers each band with its report as it is made, so bands keep their creation order. It also
 * resolves the band's font through the report.
 */
#include "TQRBand.h"

#include "TQuickRep.h"

namespace platform {

TQRBand::TQRBand(TQuickRep* report) : QObject(report), report_(report)
{
    report->addBand(this);
}

TFont TQRBand::EffectiveFont() const { return ParentFont ? report_->Font : Font; }

} // namespace platform
