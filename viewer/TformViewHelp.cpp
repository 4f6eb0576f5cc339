/*
 * Shows the information form modally and frees it once it closes.
 */
#include "TformView.h"

#include "TFormInfo.h"

#include <memory>

void TformView::Contents1Click(QObject*)
{
    const auto formInfo = std::make_unique<TFormInfo>(this);
    formInfo->exec();
}
