#include "TformSearch.h"

#include "platform/app/TApplication.h"
#include "platform/forms/TButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TformSearch* formSearch = nullptr;

TformSearch::TformSearch(QWidget* owner) : platform::TForm(owner)
{
    setWindowTitle("Find");
    SetBorderStyle(platform::bsDialog);
    SetBorderIcons(0);
    SetFormStyle(platform::fsStayOnTop);
    SetPosition(platform::poScreenCenter);
    SetClientSize(343, 81);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    QFont sansSerif("MS Sans Serif");
    sansSerif.setPixelSize(11);
    setFont(sansSerif);

    btnFindNext = new platform::TButton("&Find Next", this);
    btnFindNext->setGeometry(244, 10, 89, 27);
    Button2 = new platform::TButton("Cancel", this);
    Button2->setGeometry(244, 45, 89, 27);
    edSearch = new QLineEdit(this);
    edSearch->setGeometry(71, 13, 155, 21);
    ckMatch = new QCheckBox("Match &Case", this);
    ckMatch->setGeometry(13, 50, 79, 17);
    Label1 = new QLabel("Find What:", this);
    Label1->setGeometry(13, 16, 52, 13);
    // The local stand-in for the dialog font is wider than the one these sizes were made for:
    // the label sizes itself to its caption, and the check box grows into the free room on
    // its right rather than cut its caption.
    Label1->adjustSize();
    ckMatch->resize(std::max(ckMatch->width(), ckMatch->sizeHint().width()), ckMatch->height());

    setTabOrder(edSearch, btnFindNext);
    setTabOrder(btnFindNext, Button2);
    setTabOrder(Button2, ckMatch);
    edSearch->setFocus();

    connect(btnFindNext, &QPushButton::clicked, this,
            platform::Guarded([this] { btnFindNextClick(btnFindNext); }));
    connect(Button2, &QPushButton::clicked, this, platform::Guarded([this] { Button2Click(Button2); }));
}

void TformSearch::Button2Click(QObject*)
{
    close();
}

void TformSearch::btnFindNextClick(QObject*)
{
    DoFindNext();
}

// Find Next offers no search: the dialog takes the input and changes nothing.
void TformSearch::DoFindNext() {}

void FreeFormSearch()
{
    delete formSearch;
    formSearch = nullptr;
}
