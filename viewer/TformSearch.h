#pragma once

#include "platform/forms/TForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The find dialog: a search text, a match-case switch, Find Next and Cancel. Modeless and
// on top; Cancel hides it and the instance keeps what was typed.
class TformSearch : public platform::TForm {
    Q_OBJECT
public:
    explicit TformSearch(QWidget* owner = nullptr);

    // Components, in the form's declaration order.
    QPushButton* btnFindNext;
    QPushButton* Button2;
    QLineEdit* edSearch;
    QCheckBox* ckMatch;
    QLabel* Label1;

    // Handlers.
    void Button2Click(QObject* Sender);
    void btnFindNextClick(QObject* Sender);

    void DoFindNext();
};

// The find dialog created at start-up; never shown, freed by the main window's close.
extern TformSearch* formSearch;

// Frees formSearch, when it still exists, and forgets it.
void FreeFormSearch();
