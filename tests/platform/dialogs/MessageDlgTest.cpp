/*
 * Tests MessageDlg, mostly against ScriptedDialogs, which records each request and returns an
 * answer queued for it. One test instead drives the real message box through whenModalShows to
 * check its keys. The recorded request shows the caption taken from the dialog kind, the buttons
 * passed, and which button is the default and which the cancel. Each scripted answer is queued
 * just before the call that uses it up.
 */
#include "WhenModalShows.h"
#include "common/ScriptedDialogs.h"
#include "platform/app/TApplication.h"
#include "platform/dialogs/ModalSeam.h"

#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;
using testing_env::ScriptedDialogs;

namespace {

TEST(MessageDlg, CaptionFollowsTheKind)
{
    // The custom kind takes this application title as its caption, while each other kind gets a
    // fixed word.
    TApplication::instance().SetTitle("Corvanta File Viewer");
    const std::pair<TMsgDlgType, QString> cases[] = {
        {mtInformation, "Information"}, {mtWarning, "Warning"},     {mtError, "Error"},
        {mtConfirmation, "Confirmation"}, {mtCustom, "Corvanta File Viewer"},
    };
    ScriptedDialogs dialogs;
    for (const auto& [type, caption] : cases) {
        // One answer per box: a queued answer is consumed by the call that shows it, so each pass
        // queues a fresh one.
        dialogs.answerMessage(mrOk);
        MessageDlg("text", type, {mbOK});
        EXPECT_EQ(dialogs.messages().back().caption, caption);
        EXPECT_EQ(dialogs.messages().back().type, type);
    }
}

struct ButtonCase {
    QList<TMsgDlgBtn> buttons;
    TMsgDlgBtn defaultButton;
    TMsgDlgBtn cancelButton;
};

TEST(MessageDlg, ChoosesTheDefaultAndTheCancelButton)
{
    // The first button listed is the default. The cancel button is Cancel when present, otherwise
    // No, and a lone OK is both.
    const ButtonCase cases[] = {
        {{mbYes, mbNo}, mbYes, mbNo},
        {{mbOK}, mbOK, mbOK},
        {{mbOK, mbCancel}, mbOK, mbCancel},
        {{mbYes, mbNo, mbCancel}, mbYes, mbCancel},
    };
    ScriptedDialogs dialogs;
    for (const ButtonCase& c : cases) {
        dialogs.answerMessage(mrYes);
        // The scripted answer comes back as given, even mrYes for boxes that have no Yes button.
        EXPECT_EQ(MessageDlg("CONFIG.SYS file not found.  Exit File Viewer now?", mtInformation, c.buttons), mrYes);
        const MessageRequest& shown = dialogs.messages().back();
        EXPECT_EQ(shown.text, "CONFIG.SYS file not found.  Exit File Viewer now?");
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.defaultButton, c.defaultButton);
        EXPECT_TRUE(shown.hasCancelButton);
        EXPECT_EQ(shown.cancelButton, c.cancelButton);
    }
}

struct KeyCase {
    Qt::Key key;
    TModalResult result;
};

TEST(MessageDlg, RealBoxTakesEnterAsYesAndEscAsNo)
{
    for (const KeyCase& c : {KeyCase{Qt::Key_Return, mrYes}, KeyCase{Qt::Key_Escape, mrNo}}) {
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModalShows([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                caption = box->windowTitle();
                text = box->text();
                icon = box->icon();
            }
            QTest::keyClick(modal, c.key);
        });
        EXPECT_EQ(MessageDlg("AUTOEXEC.BAT file not found.  Exit File Viewer now?", mtInformation, {mbYes, mbNo}),
                  c.result);
        EXPECT_EQ(caption, "Information");
        EXPECT_EQ(text, "AUTOEXEC.BAT file not found.  Exit File Viewer now?");
        EXPECT_EQ(icon, QMessageBox::Information);
    }
}

} // namespace
