/*
 * Shows the view's caret as column:line in the first status panel.
 */
#include "TformView.h"

#include <QLabel>

void TformView::MainwpTextXPosChanged(QObject*)
{
    StatusPanel0->setText(QString("%1:%2").arg(MainwpText->CaretColumn()).arg(MainwpText->CaretLine()));
}
