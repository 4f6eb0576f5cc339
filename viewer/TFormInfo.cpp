/*
 * Builds the fixed-size help box: a read-only text filled from a table of lines, an OK button that
 * closes it, and a hidden stamp label. Keys pressed on OK feed a match counter held in two
 * globals, so a partly typed sequence carries over between showings. The dialog's own key handler
 * stops Esc from closing the box, and stops Enter from doing so while the text has the focus.
 */
#include "TFormInfo.h"

#include "ViewerPictures.h"
#include "platform/app/TApplication.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

QString KeySequence = "KWZ";
int32_t KeysMatched = 0;

namespace {

// One entry per displayed line; empty entries give blank lines, and each is read as Latin-1 when
// joined.
const char* const kHelpText[] = {
    "     TO OPEN A FILE:",
    "",
    "To open a file select File from the menu, then OPEN. ",
    "",
    "     TO OPEN AUTOEXEC.BAT:",
    "",
    "To open the Autoexec.bat file, select File from the menu, then",
    "OPEN AUTOEXEC.BAT. The File Viewer program assumes that",
    "the Autoexec.bat file is located on the C:\\ drive.  If this file can",
    "not be found the program will respond with error messages to ",
    "assist you in locating the file.",
    "",
    "     TO OPEN CONFIG.SYS FILE:",
    "",
    "To open the Config.sys file, select File from the menu, then",
    "OPEN CONFIG.SYS. The File Viewer program assumes that",
    "the Config.sys file is located on the C:\\ drive.  If this file can",
    "not be found the program will respond with error messages to ",
    "assist you in locating the file.",
    "",
    "     TO MOVE AROUND WITHIN A FILE:",
    "",
    "File navigation is performed by using the UP, DOWN, LEFT and",
    "RIGHT arrow keys.  The PAGE DOWN and PAGE UP keys are",
    "also available to navigation.",
    "",
    "     TO PRINT A FILE:",
    "",
    "To print a file, with the file displayed on screen select PRINT.",
    "",
    "     TO SETUP PRINTER ",
    "To setup printer selection, select PRINT and SETUP. ",
    "",
    "     TO EXIT THE FILE VIEWER PROGRAM:",
    "",
    "To Exit the program select File from the menu, then EXIT.  You",
    "can also use the X found in the upper right hand corner of the ",
    "File Viewer screen.",
};

// Joins the table with newlines and adds none at the end, so the text ends on its last line.
QString helpText()
{
    QStringList lines;
    for (const char* line : kHelpText)
        lines << QString::fromLatin1(line);
    return lines.join(u'\n');
}

} // namespace

TFormInfo::TFormInfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("FormInfo");
    setWindowTitle("File Viewer (Version 8)");
    setWindowIcon(viewer_pictures::helpBoxIcon());
    setFixedSize(350, 306);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont sansSerif("MS Sans Serif");
    sansSerif.setPixelSize(11);
    setFont(sansSerif);

    OKBTN = new QPushButton(viewer_pictures::okMark(), "OK", this);
    OKBTN->setObjectName("OKBTN");
    OKBTN->setIconSize(QSize(20, 20));
    OKBTN->setGeometry(130, 275, 89, 27);
    OKBTN->setDefault(true);
    connect(OKBTN, &QPushButton::clicked, this, platform::Guarded([this] { OKBTNClick(OKBTN); }));
    platform::SetOnKeyDown(OKBTN, [this](QObject* sender, uint16_t& key, platform::TShiftState shift) {
        OKBTNKeyDown(sender, key, shift);
    });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(6, 5, 339, 264);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setPlainText(helpText());

    // OKBTNKeyDown shows it once the whole sequence has been typed.
    labBuildNumber = new TTimeStamp(this);
    labBuildNumber->setObjectName("labBuildNumber");
    labBuildNumber->move(227, 281);
    labBuildNumber->hide();

    // OK gets the first focus, so Enter presses the default button until the user moves into the
    // text.
    setTabOrder(OKBTN, Memo1);
    OKBTN->setFocus();
    // Centres on the primary screen's free area, using the fixed size set above; with no screen
    // the box keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormInfo::OKBTNClick(QObject*)
{
    close();
}

void TFormInfo::OKBTNKeyDown(QObject*, uint16_t& Key, platform::TShiftState Shift)
{
    if (Shift == platform::ssAlt) {
        // Counts only keys pressed with Alt alone and compares each with the upper-case code of
        // the next expected letter; any other Alt key starts over. With KWZ: Alt+K gives 1, Alt+W
        // gives 2, Alt+Q gives 0. Keys without Alt leave the count as it is.
        if (Key == KeySequence.at(KeysMatched).toUpper().unicode())
            ++KeysMatched;
        else
            KeysMatched = 0;
    }
    // Resetting here keeps the index passed to at() below the sequence length on the next press.
    if (KeysMatched == KeySequence.size()) {
        labBuildNumber->show();
        KeysMatched = 0;
    }
}

void TFormInfo::keyPressEvent(QKeyEvent* event)
{
    // No cancel button, so Esc closes nothing; Enter belongs to the text box while it has the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape || (enter && focusWidget() == Memo1)) {
        event->accept();
        return;
    }
    // Everything else, including Enter while OK has the focus, gets the default dialog handling.
    QDialog::keyPressEvent(event);
}
