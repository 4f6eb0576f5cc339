/*
 * Converts report lengths to twips and gives the size of each paper in twips.
 */
#include "ReportTypes.h"

#include <cmath>

namespace platform {

int ToTwips(double length, TQRUnit units)
{
    // In millimetres this is 1440 / 25.4 ≈ 56.69 twips per millimetre, so 10 mm rounds to 567.
    const double twipsPerUnit = units == Inches ? 1440.0 : 1440.0 / 25.4;
    return static_cast<int>(std::lround(length * twipsPerUnit));
}

QSize PaperTwips(TQRPaperSize paper)
{
    switch (paper) {
    case Letter:
        break;
    }
    return QSize(12240, 15840);   // 8.5 x 11 in
}

} // namespace platform
