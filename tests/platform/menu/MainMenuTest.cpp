/*
 * Tests how a TMainMenu of TMenuItems on a QMainWindow handles keys and clicks. The fixture builds
 * a File menu and a hidden, disabled Search menu, and points each clickable item's OnClick at a
 * list of captions. It calls Rebuild to make the QMenuBar entries and gives focus to a
 * KeyRecorder, so any key no item owns can be seen arriving. The tests show the menu taking its
 * own keys before Qt shortcuts and the focused widget do, and swallowing keys of disabled items.
 * Shortcuts appear only as text in the entries, and an exception thrown from OnClick becomes a
 * message box that ScriptedDialogs answers.
 */
#include "common/ScriptedDialogs.h"
#include "platform/core/Exception.h"
#include "platform/menu/TMenuItem.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The focused widget of the window; it records the keys other than modifiers that reach it.
class KeyRecorder : public QWidget {
public:
    KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
    QList<QKeyCombination> keys;

protected:
    // Modifier presses are dropped, so each recorded combination matches one keyClick with its
    // modifiers.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Meta)
            keys << event->keyCombination();
    }
};

// A window with the viewer's kind of menu: a shown File menu and a hidden Search menu.
class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest()
    {
        window.setCentralWidget(recorder);
        // Items are parented to menu->Items() or to another item, forming the tree Rebuild turns
        // into entries; a caption of "-" makes the separator N1.
        File1 = new TMenuItem("&File", menu->Items());
        OpenAllFiles = new TMenuItem("&Open...", File1, QKeySequence("Ctrl+O"));
        N1 = new TMenuItem("-", File1);
        WordWrap1 = new TMenuItem("&WordWrap", File1);
        Exit1 = new TMenuItem("E&xit", File1, QKeySequence("Alt+F4"));
        Search1 = new TMenuItem("&Search", menu->Items());
        Find1 = new TMenuItem("&Find...", Search1, QKeySequence("Ctrl+F"));
        // Search1 and Find1 start hidden, and Find1 starts disabled; individual tests enable them
        // to see how the Ctrl+F key follows.
        Search1->SetVisible(false);
        Find1->SetVisible(false);
        Find1->SetEnabled(false);
        for (TMenuItem* item : {OpenAllFiles, Exit1, Find1, WordWrap1})
            item->OnClick = [this](QObject* sender) { clicked << static_cast<TMenuItem*>(sender)->Caption(); };
        // Rebuild makes the menu bar entries from the tree built above, so it comes after all
        // items exist.
        menu->Rebuild();
        window.show();
        recorder->setFocus();
    }

    QMainWindow window;
    KeyRecorder* recorder = new KeyRecorder;
    TMainMenu* menu = new TMainMenu(&window);
    TMenuItem* File1;
    TMenuItem* OpenAllFiles;
    TMenuItem* N1;
    TMenuItem* WordWrap1;
    TMenuItem* Exit1;
    TMenuItem* Search1;
    TMenuItem* Find1;
    QStringList clicked;
};

TEST_F(MainMenuTest, HiddenEnabledItemRunsOnItsKey)
{
    Find1->SetEnabled(true);

    // Ctrl+F reaches Find1 even though its menu is hidden. The recorder sees nothing because the
    // menu consumes the key.
    QTest::keyClick(recorder, Qt::Key_F, Qt::ControlModifier);

    EXPECT_EQ(clicked, QStringList{"&Find..."});
    EXPECT_TRUE(recorder->keys.isEmpty());
}

TEST_F(MainMenuTest, DisabledItemSwallowsItsKey)
{
    // Find1 is still disabled from the fixture; the key is consumed anyway and nothing runs.
    QTest::keyClick(recorder, Qt::Key_F, Qt::ControlModifier);

    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(recorder->keys.isEmpty());
}

TEST_F(MainMenuTest, ItemUnderADisabledParentDoesNotRun)
{
    Find1->SetEnabled(true);
    // An enabled item under a disabled parent does not run.
    Search1->SetEnabled(false);

    QTest::keyClick(recorder, Qt::Key_F, Qt::ControlModifier);

    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(recorder->keys.isEmpty());
}

TEST_F(MainMenuTest, KeysWithoutAnItemReachTheWidget)
{
    QTest::keyClick(recorder, Qt::Key_K, Qt::ControlModifier);
    // Ctrl+Shift+O and plain O differ from Ctrl+O only in modifiers, and they still pass through
    // to the widget.
    QTest::keyClick(recorder, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(recorder, Qt::Key_O);

    EXPECT_TRUE(clicked.isEmpty());
    const QList<QKeyCombination> expected{
        QKeyCombination(Qt::ControlModifier, Qt::Key_K),
        QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_O),
        QKeyCombination(Qt::Key_O),
    };
    EXPECT_EQ(recorder->keys, expected);
}

TEST_F(MainMenuTest, ShortcutsRunWhereverTheFocusIsInTheWindow)
{
    QTest::keyClick(recorder, Qt::Key_O, Qt::ControlModifier);
    // Alt+F4 is sent to the window itself rather than the focused widget, and it still runs Exit.
    QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);

    EXPECT_EQ(clicked, QStringList({"&Open...", "E&xit"}));
}

TEST_F(MainMenuTest, TheMenuKeyWinsOverAQtShortcut)
{
    // The window must be active for the rival QShortcut to be able to fire at all; otherwise its
    // zero count would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int qtShortcutRuns = 0;
    auto* rival = new QShortcut(QKeySequence("Ctrl+O"), &window);
    QObject::connect(rival, &QShortcut::activated, [&] { ++qtShortcutRuns; });

    QTest::keyClick(recorder, Qt::Key_O, Qt::ControlModifier);

    EXPECT_EQ(clicked, QStringList{"&Open..."});
    EXPECT_EQ(qtShortcutRuns, 0);
}

TEST_F(MainMenuTest, AFailingItemShowsTheErrorBox)
{
    testing_env::ScriptedDialogs dialogs;
    dialogs.answerMessage(mrOk);
    // The expected message adds a full stop to the exception text.
    OpenAllFiles->OnClick = [](QObject*) { throw Exception("Cannot open file /x"); };

    QTest::keyClick(recorder, Qt::Key_O, Qt::ControlModifier);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Cannot open file /x.");
}

TEST_F(MainMenuTest, MenuBarShowsTheShownItemsWithoutQtShortcuts)
{
    const QList<QAction*> bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), "&File");
    EXPECT_TRUE(bar[0]->isVisible());
    EXPECT_FALSE(bar[1]->isVisible());

    const QList<QAction*> file = bar[0]->menu()->actions();
    // The four entries are Open, the separator, WordWrap and Exit. Each shortcut appears after a
    // tab in the text while the action's own shortcut stays empty, so Qt never handles the key
    // itself.
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[0]->text(), "&Open...\tCtrl+O");
    EXPECT_TRUE(file[0]->shortcut().isEmpty());
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_EQ(file[3]->text(), "E&xit\tAlt+F4");
    EXPECT_TRUE(file[3]->shortcut().isEmpty());
}

TEST_F(MainMenuTest, ShownEntriesFollowTheItems)
{
    OpenAllFiles->SetEnabled(false);
    WordWrap1->SetChecked(true);
    Search1->SetVisible(true);

    EXPECT_FALSE(OpenAllFiles->Action()->isEnabled());
    EXPECT_TRUE(WordWrap1->Action()->isChecked());
    EXPECT_TRUE(Search1->Action()->isVisible());
}

TEST_F(MainMenuTest, ClickingAShownEntryRunsIt)
{
    WordWrap1->SetChecked(true);
    QMenuBar* bar = window.menuBar();
    // The click opens the File popup, which must be exposed before the WordWrap entry can be
    // clicked.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(File1->Action()).center());
    QMenu* fileMenu = File1->Action()->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fileMenu));

    QTest::mouseClick(fileMenu, Qt::LeftButton, {}, fileMenu->actionGeometry(WordWrap1->Action()).center());

    EXPECT_EQ(clicked, QStringList{"&WordWrap"});
    // WordWrap was checked beforehand and stays checked after the click, so the click does not
    // toggle it.
    EXPECT_TRUE(WordWrap1->Checked());
    EXPECT_TRUE(WordWrap1->Action()->isChecked()); // the item, not Qt, decides the check mark
}

} // namespace
