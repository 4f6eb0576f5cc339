#pragma once

#include "platform/widgets/KeyDown.h"
#include "support/TTimeStamp.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QPlainTextEdit;
class QPushButton;

// The letters that, typed with Alt held while OK has the focus, show the build stamp, and how
// many of them have been typed in order so far. Both outlive every showing of the box.
extern QString KeySequence;
extern int32_t KeysMatched;

// The help box: the viewer's commands explained in a read-only text, with an OK button and a
// hidden label holding the program file's time stamp.
class TFormInfo : public QDialog {
public:
    explicit TFormInfo(QWidget* owner);

    QPushButton* OKBTN;
    QPlainTextEdit* Memo1;
    TTimeStamp* labBuildNumber;

    void OKBTNClick(QObject* Sender);
    void OKBTNKeyDown(QObject* Sender, uint16_t& Key, platform::TShiftState Shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
