/*
 * Tests the Find command's dialogs and the separate global search form. Ctrl+F in the main text
 * view adds a new modeless, always-on-top Find dialog as a direct child of the main window, but
 * only while Find is enabled. Cancel hides a dialog, keeping it and its entries, and the next
 * press still makes a fresh one. The tests also check that Find Next changes nothing visible, that
 * Enter and Esc press no button, and the accelerators, tab order, layout and lifetime of the
 * dialogs. The global form is never shown and is destroyed by Exit, while the Find dialogs are
 * destroyed with the main window.
 */
#include "ViewerTestSupport.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class FindDialogTest : public ViewerTest {
protected:
    // Starts with a file on the command line, so Find is enabled.
    void startWithFile()
    {
        start({testing_env::writeScratchFile("find/sample.txt", "alpha beta\r\nsecond line\r\nthird\r\n")});
        ASSERT_TRUE(form->Find1->Enabled());
    }

    // Sent to the text view, so the shortcut goes through the main window as a user's key press
    // would.
    void pressCtrlF() { QTest::keyClick(form->MainwpText, Qt::Key_F, Qt::ControlModifier); }

    // The dialogs of the Find command, oldest first.
    QList<TformSearch*> findDialogs() const
    {
        // Direct children only, so the global form, which has no parent, is never counted.
        return form->findChildren<TformSearch*>(Qt::FindDirectChildrenOnly);
    }

    // Expects exactly one new dialog per press and returns the newest, or nullptr when none
    // exists.
    TformSearch* openFindDialog()
    {
        const qsizetype before = findDialogs().size();
        pressCtrlF();
        const QList<TformSearch*> dialogs = findDialogs();
        EXPECT_EQ(dialogs.size(), before + 1);
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }

    // Counts top-level Find dialogs in the whole application, which also catches a dialog made
    // without the main window as its parent.
    static int findDialogWindows()
    {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<TformSearch*>(window) != nullptr;
        return count;
    }
};

// Before any load, no dialog is made at all, whether as a child or as a top-level window.
TEST_F(FindDialogTest, CtrlFDoesNothingBeforeAnyLoad)
{
    start();
    const int windows = findDialogWindows();
    pressCtrlF();
    EXPECT_TRUE(findDialogs().isEmpty());
    EXPECT_EQ(findDialogWindows(), windows);
}

// A cancelled open leaves Find disabled, and then Ctrl+F makes no dialog.
TEST_F(FindDialogTest, CtrlFDoesNothingOnceACancelledOpenDisabledFind)
{
    startWithFile();
    dialogs.cancelOpen();
    form->OpenAllFiles->Click();
    ASSERT_FALSE(form->Find1->Enabled());
    pressCtrlF();
    EXPECT_TRUE(findDialogs().isEmpty());
}

// Each press adds another dialog, and the earlier ones stay shown. Every dialog is distinct from
// the global form, is modeless with no modal widget active, stays on top, and is centred on the
// primary screen to within one pixel of rounding.
TEST_F(FindDialogTest, EachPressAddsOneCentredModelessDialogOnTop)
{
    startWithFile();
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QList<QPointer<TformSearch>> opened;
    for (int press = 1; press <= 3; ++press) {
        TformSearch* dialog = openFindDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(findDialogs().size(), press);
        EXPECT_NE(dialog, formSearch);
        EXPECT_EQ(dialog->parentWidget(), form.get());
        EXPECT_TRUE(dialog->isWindow());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_LE((dialog->frameGeometry().center() - screenCentre).manhattanLength(), 1);
        opened << dialog;
    }
    for (const QPointer<TformSearch>& dialog : opened)
        EXPECT_TRUE(dialog && dialog->isVisible());
}

// Cancel hides only the dialog it belongs to. The next press makes a third dialog with empty
// entries rather than showing the hidden one again.
TEST_F(FindDialogTest, CancelHidesOnlyItsOwnDialogAndTheNextFindOpensAFreshOne)
{
    startWithFile();
    QPointer<TformSearch> first = openFindDialog();
    QPointer<TformSearch> second = openFindDialog();
    ASSERT_TRUE(first && second);
    QTest::keyClicks(first->edSearch, "beta");
    first->ckMatch->setChecked(true);

    QTest::mouseClick(first->Button2, Qt::LeftButton);

    ASSERT_TRUE(first) << "Cancel hides the dialog but keeps it";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->edSearch->text(), "beta");
    EXPECT_TRUE(first->ckMatch->isChecked());
    EXPECT_TRUE(second->isVisible());

    TformSearch* third = openFindDialog();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first.data());
    EXPECT_TRUE(third->isVisible());
    EXPECT_TRUE(third->edSearch->text().isEmpty());
    EXPECT_FALSE(third->ckMatch->isChecked());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(findDialogs().size(), 3);
}

struct FindNextCase {
    const char* name;
    const char* text;
    bool matchCase;
};

void PrintTo(const FindNextCase& c, std::ostream* out) { *out << c.name; }

// Snapshot of every visible piece of state: paragraphs, caret and selection, status panels, window
// title, and the dialog's text, check box and visibility.
class FindNextTest : public FindDialogTest, public ::testing::WithParamInterface<FindNextCase> {
protected:
    // Everything a user sees of the main window and the dialog.
    QStringList seen(TformSearch& dialog)
    {
        platform::TWPRichText& view = *form->MainwpText;
        const auto& engine = view.engine();
        QStringList state;
        for (int i = 0; i < view.Paragraphs().Count(); ++i)
            state << view.Paragraphs().Text(i);
        state << QString("caret %1 at %2:%3").arg(engine.caretPosition()).arg(view.CaretColumn()).arg(view.CaretLine())
              << QString("selection %1-%2 %3").arg(engine.selectionStart()).arg(engine.selectionEnd()).arg(engine.hasSelection())
              << form->StatusPanel0->text() << form->StatusPanel1->text() << form->windowTitle()
              << dialog.edSearch->text() << QString::number(dialog.ckMatch->isChecked())
              << QString::number(dialog.isVisible());
        return state;
    }
};

TEST_P(FindNextTest, ChangesNothing)
{
    startWithFile();
    // Moves the caret off the start and then to 15, so any move that Find Next made would change
    // the snapshot.
    form->MainwpText->MoveCaretToPosition(3);
    form->MainwpText->engine().setCaret(15, true);
    TformSearch* dialog = openFindDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->edSearch, GetParam().text);
    dialog->ckMatch->setChecked(GetParam().matchCase);
    const QStringList before = seen(*dialog);
    // Counts the clicked signal to prove the click reached the button even though nothing changed.
    QSignalSpy clicks(dialog->btnFindNext, &QPushButton::clicked);

    QTest::mouseClick(dialog->btnFindNext, Qt::LeftButton);

    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(seen(*dialog), before);
    EXPECT_TRUE(dialogs.messages().empty());
}

// The inputs cover an empty search, text that is present with either case setting, and a
// case-matched search for text that is absent.
INSTANTIATE_TEST_SUITE_P(Inputs, FindNextTest,
                         ::testing::Values(FindNextCase{"empty", "", false},
                                           FindNextCase{"present", "second", false},
                                           FindNextCase{"presentMatchingCase", "second", true},
                                           FindNextCase{"absentMatchingCase", "SECOND", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Return, Enter and Esc reach neither Find Next nor Cancel, and the dialog stays shown.
TEST_F(FindDialogTest, EnterAndEscPressNoButton)
{
    startWithFile();
    TformSearch* dialog = openFindDialog();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy findNext(dialog->btnFindNext, &QPushButton::clicked);
    QSignalSpy cancel(dialog->Button2, &QPushButton::clicked);

    QTest::keyClick(dialog->edSearch, Qt::Key_Return);
    QTest::keyClick(dialog->edSearch, Qt::Key_Enter);
    QTest::keyClick(dialog->ckMatch, Qt::Key_Return);
    for (QWidget* control : QList<QWidget*>{dialog->edSearch, dialog->btnFindNext, dialog->Button2, dialog->ckMatch})
        QTest::keyClick(control, Qt::Key_Escape);

    EXPECT_EQ(findNext.size(), 0);
    EXPECT_EQ(cancel.size(), 0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FindDialogTest, AcceleratorsPressFindNextAndToggleMatchCase)
{
    startWithFile();
    TformSearch* dialog = openFindDialog();
    ASSERT_NE(dialog, nullptr);
    // Accelerators go to the active window, so the test waits until the new dialog is active.
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
    QSignalSpy findNext(dialog->btnFindNext, &QPushButton::clicked);

    QTest::keyClick(dialog->edSearch, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(findNext.wait(1000));
    QTest::keyClick(dialog->edSearch, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->ckMatch->isChecked(); }, 1000));
    QTest::keyClick(dialog->edSearch, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->ckMatch->isChecked(); }, 1000));

    EXPECT_EQ(findNext.size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    // Alt+F in the dialog presses Find Next once and does not reach the main window, which would
    // add a dialog.
    EXPECT_EQ(findDialogs().size(), 1) << "Alt+F in the dialog is not the main window's";
}

// Tab cycles from the search text through both buttons and the check box back to the search text,
// and skips the label.
TEST_F(FindDialogTest, TabRunsFromTheSearchTextThroughTheButtonsToMatchCase)
{
    startWithFile();
    TformSearch* dialog = openFindDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
    const QList<QWidget*> order{dialog->edSearch, dialog->btnFindNext, dialog->Button2, dialog->ckMatch,
                                dialog->edSearch};
    EXPECT_EQ(QApplication::focusWidget(), order.first());
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "step " << i;
    }
    EXPECT_EQ(dialog->Label1->focusPolicy(), Qt::NoFocus);
}

// The dialog has a fixed size of 343 by 81 with no title-bar buttons, black text, and an 11-pixel
// font.
TEST_F(FindDialogTest, ControlsAsTheDialogLaysThemOut)
{
    startWithFile();
    TformSearch* dialog = openFindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Find");
    EXPECT_EQ(dialog->size(), QSize(343, 81));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "a dialog border has a fixed size";
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->font().family(), "MS Sans Serif");
    EXPECT_EQ(dialog->font().pixelSize(), 11);
    EXPECT_EQ(dialog->palette().color(QPalette::WindowText), QColor(Qt::black));

    EXPECT_EQ(dialog->Label1->text(), "Find What:");
    EXPECT_TRUE(dialog->edSearch->text().isEmpty());
    EXPECT_EQ(dialog->btnFindNext->text(), "&Find Next");
    EXPECT_EQ(dialog->Button2->text(), "Cancel");
    EXPECT_EQ(dialog->ckMatch->text(), "Match &Case");

    // The label and the check box may be wider than given, to show their whole caption.
    struct Placed {
        QWidget* control;
        QRect given;
        bool widerToFit;
    };
    const Placed placed[] = {{dialog->Label1, QRect(13, 16, 52, 13), true},
                             {dialog->edSearch, QRect(71, 13, 155, 21), false},
                             {dialog->btnFindNext, QRect(244, 10, 89, 27), false},
                             {dialog->Button2, QRect(244, 45, 89, 27), false},
                             {dialog->ckMatch, QRect(13, 50, 79, 17), true}};
    // Position and height must match exactly; the label and check box may only be widened to their
    // size hint.
    for (const Placed& p : placed) {
        const std::string name = p.control->metaObject()->className();
        EXPECT_EQ(p.control->pos(), p.given.topLeft()) << name;
        EXPECT_EQ(p.control->height(), p.given.height()) << name;
        if (p.widerToFit)
            EXPECT_EQ(p.control->width(), std::max(p.given.width(), p.control->sizeHint().width())) << name;
        else
            EXPECT_EQ(p.control->width(), p.given.width()) << name;
    }
    EXPECT_LT(dialog->ckMatch->geometry().right(), dialog->Button2->x()) << "the check box stays clear of Cancel";
    EXPECT_FALSE(dialog->ckMatch->isChecked());
    EXPECT_FALSE(dialog->btnFindNext->isDefault());
    EXPECT_FALSE(dialog->Button2->isDefault());
}

// The global form has no parent and is never shown, even by Ctrl+F. Exit destroys it and sets
// formSearch to null but leaves the Find dialogs alive.
TEST_F(FindDialogTest, GlobalDialogIsNeverShownAndEndsWithTheClose)
{
    startWithFile();
    QPointer<TformSearch> global = formSearch;
    ASSERT_TRUE(global);
    EXPECT_EQ(global->parentWidget(), nullptr);
    EXPECT_FALSE(global->isVisible());
    QPointer<TformSearch> found = openFindDialog();
    pressCtrlF();
    EXPECT_FALSE(global->isVisible());
    EXPECT_FALSE(findDialogs().contains(global.data()));

    form->Exit1->Click();

    EXPECT_FALSE(global);
    EXPECT_EQ(formSearch, nullptr);
    EXPECT_TRUE(found) << "the close leaves the Find command's dialogs to their owner";
}

TEST_F(FindDialogTest, DialogsEndWithTheMainWindow)
{
    startWithFile();
    QPointer<TformSearch> shown = openFindDialog();
    QPointer<TformSearch> hidden = openFindDialog();
    ASSERT_TRUE(shown && hidden);
    QTest::mouseClick(hidden->Button2, Qt::LeftButton);

    // The run's message loop ends with the main window although a find dialog is shown.
    QTimer::singleShot(0, form.get(), [this] { form->Exit1->Click(); });
    // Ends the loop with 1 after five seconds, so a loop that never ends fails the test instead of
    // hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(shown) << "the owner frees it, not the close";
    // Destroying the main window also destroys its child dialogs, both the shown one and the
    // hidden one.
    form.reset();

    EXPECT_FALSE(shown);
    EXPECT_FALSE(hidden);
}

} // namespace
