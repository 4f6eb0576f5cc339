#include "TformView.h"

#include "TformSearch.h"

// Every Find opens a dialog of its own; the window owns them all and frees them with itself.
void TformView::Find1Click(QObject*)
{
    auto* dialog = new TformSearch(this);
    dialog->Show();
}
