/*
 * Registers each element with its band as it is made, and resolves the element's font through the
 * band.
 */
#include "TQRPrintable.h"

#include "TQRBand.h"

namespace platform {

TQRPrintable::TQRPrintable(TQRBand* band) : QObject(band), band_(band)
{
    band->addElement(this);
}

TFont TQRPrintable::EffectiveFont() const { return ParentFont ? band_->EffectiveFont() : Font; }

} // namespace platform
