/*
 * Drives a read-only rich text view through the keyboard and checks the results. Caret moves are
 * checked on the engine's line, column and position, along with the fixture's xReports and
 * yReports counters. Paging and scrolling are checked against the viewport, selection extension
 * and copying against the clipboard, and edit keys, typing, input method and drops must leave the
 * text unchanged. The parameterized suites run one table row per test, named after the row. Each
 * case starts from the fixture's setParagraphs and drives the view through the fixture's press or
 * QTest.
 */
#include "ViewFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

namespace widget_test {
namespace {

using platform::richtext::RichTextWidget;

// Positions: "abcdef" 0..6, "ghij" 7..11, "klmnopqr" 12..20.
const std::vector<std::string> kThreeLines = {"abcdef", "ghij", "klmnopqr"};

// One caret move: where the caret starts as a position, the key and modifiers pressed, and the
// column and line expected afterwards.
struct KeyCase {
    const char* name;
    int start;
    int key;
    Qt::KeyboardModifiers modifiers;
    int column;
    int line;
};

const KeyCase kKeyCases[] = {
    {"Right", 2, Qt::Key_Right, Qt::NoModifier, 3, 0},
    {"Left", 2, Qt::Key_Left, Qt::NoModifier, 1, 0},
    {"LeftAtTextStart", 0, Qt::Key_Left, Qt::NoModifier, 0, 0},
    {"RightOverParagraphEnd", 6, Qt::Key_Right, Qt::NoModifier, 0, 1},
    {"Down", 2, Qt::Key_Down, Qt::NoModifier, 2, 1},
    {"DownToShorterLine", 5, Qt::Key_Down, Qt::NoModifier, 4, 1},
    {"Up", 9, Qt::Key_Up, Qt::NoModifier, 2, 0},
    {"UpOnFirstLine", 0, Qt::Key_Up, Qt::NoModifier, 0, 0},
    {"Home", 9, Qt::Key_Home, Qt::NoModifier, 0, 1},
    {"End", 9, Qt::Key_End, Qt::NoModifier, 4, 1},
    {"CtrlHome", 9, Qt::Key_Home, Qt::ControlModifier, 0, 0},
    {"CtrlEnd", 2, Qt::Key_End, Qt::ControlModifier, 8, 2},
};

// Lets googletest print a failing case by its name instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class CaretKeys : public ViewFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CaretKeys, MoveTheCaretAndReportOnlyWhatChanged)
{
    const KeyCase& c = GetParam();
    setParagraphs(kThreeLines);
    view.engine().setCaret(c.start);
    const int startColumn = view.engine().caretColumn();
    const int startLine = view.engine().caretLine();
    // Counters are cleared after setCaret, so only reports caused by the key press are counted.
    xReports = yReports = 0;

    press(c.key, c.modifiers);

    EXPECT_EQ(view.engine().caretColumn(), c.column);
    EXPECT_EQ(view.engine().caretLine(), c.line);
    // A coordinate is reported exactly once when it changes and not at all otherwise. For example,
    // "Down" from position 2 keeps column 2, so it expects no x report and one y report.
    EXPECT_EQ(xReports, c.column != startColumn ? 1 : 0);
    EXPECT_EQ(yReports, c.line != startLine ? 1 : 0);
    EXPECT_FALSE(view.engine().hasSelection());
}

// The generator turns each row's name into the test's suffix, such as
// Keys/CaretKeys.MoveTheCaretAndReportOnlyWhatChanged/Right.
INSTANTIATE_TEST_SUITE_P(Keys, CaretKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> numberedLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

TEST_F(ViewFixture, PageDownAndUpMoveByTheWindowHeightAndKeepTheCaretInView)
{
    setParagraphs(numberedLines(300));
    const int lineHeight = view.cursorRect().height();
    // The number of whole lines that fit in the viewport is the distance one page key is expected
    // to move. The NEAR tolerances below allow for rounding and partial lines.
    const int visibleLines = view.viewport()->height() / lineHeight;

    press(Qt::Key_PageDown);
    EXPECT_NEAR(view.engine().caretLine(), visibleLines, 1);
    press(Qt::Key_PageDown);
    EXPECT_NEAR(view.engine().caretLine(), 2 * visibleLines, 2);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect()));

    press(Qt::Key_PageUp);
    press(Qt::Key_PageUp);
    EXPECT_EQ(view.engine().caretLine(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

// The view scrolls by the page the caret moved, so the text that follows comes into view and
// the caret stays on its row of the screen.
TEST_F(ViewFixture, PageDownAndUpScrollTheViewByThePageTheCaretMoved)
{
    setParagraphs(numberedLines(300));
    const int lineHeight = view.cursorRect().height();
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    const int row = view.cursorRect().top();
    ASSERT_EQ(view.verticalScrollBar()->value(), 0);

    press(Qt::Key_PageDown);
    EXPECT_GT(view.engine().caretLine(), view.viewport()->height() / lineHeight);
    EXPECT_NEAR(view.cursorRect().top(), row, 1);
    press(Qt::Key_PageDown);
    EXPECT_NEAR(view.cursorRect().top(), row, 1);

    press(Qt::Key_PageUp);
    EXPECT_NEAR(view.cursorRect().top(), row, 1);
    press(Qt::Key_PageUp);
    EXPECT_NEAR(view.engine().caretLine(), 3, 2);
    EXPECT_LT(view.verticalScrollBar()->value(), 3 * lineHeight);

    press(Qt::Key_PageUp);
    EXPECT_EQ(view.engine().caretLine(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(ViewFixture, PageDownAtTheEndStopsAtTheLastPage)
{
    setParagraphs(numberedLines(300));
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Up);
    press(Qt::Key_PageDown);
    EXPECT_EQ(view.engine().caretLine(), 299);
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect()));
}

TEST_F(ViewFixture, CtrlEndOnALongTextScrollsTheCaretIntoView)
{
    setParagraphs(numberedLines(2000));
    ASSERT_EQ(view.verticalScrollBar()->value(), 0);

    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.engine().caretLine(), 1999);
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect()));

    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(ViewFixture, SelectAllKeepsTheViewWhereItIs)
{
    // With 2000 lines the selection reaches far below the window, yet the scroll value must stay
    // 0.
    setParagraphs(numberedLines(2000));
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.engine().selectionStart(), 0);
    EXPECT_EQ(view.engine().selectionEnd(), view.engine().textLength());
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(ViewFixture, ShiftExtendsTheSelection)
{
    setParagraphs(kThreeLines);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right, Qt::ShiftModifier);
    // Three Shift+Right presses from position 0 select 0..3.
    EXPECT_EQ(view.engine().selectedText(), "abc");

    press(Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down moves the active end to position 10, so the selection covers the paragraph break,
    // which reads as "\n".
    EXPECT_EQ(view.engine().selectedText(), "abcdef\nghi");

    press(Qt::Key_Home, Qt::ShiftModifier);
    // Shift+Home brings the active end back to 7, the start of "ghij", while the anchor stays at
    // 0.
    EXPECT_EQ(view.engine().selectedText(), "abcdef\n");

    press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.engine().selectedText(), "abcdef\nghij\nklmnopqr");
}

TEST_F(ViewFixture, CopyPutsTheSelectionOnTheClipboard)
{
    setParagraphs(kThreeLines);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("before");

    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "before");   // nothing selected, nothing copied

    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "abcdef\nghij\nklmnopqr");

    // After the caret is placed at 7, Shift+End selects 7..11. Ctrl+Insert must then copy it just
    // as Ctrl+C does.
    view.engine().setCaret(7);
    press(Qt::Key_End, Qt::ShiftModifier);
    press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "ghij");
}

struct EditKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
};

// Keys that an editor would use to insert, delete, paste, cut or undo.
const EditKey kEditKeys[] = {
    {"Letter", Qt::Key_X, Qt::NoModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Delete", Qt::Key_Delete, Qt::NoModifier},
    {"Enter", Qt::Key_Enter, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Paste", Qt::Key_V, Qt::ControlModifier},
    {"ShiftInsertPaste", Qt::Key_Insert, Qt::ShiftModifier},
    {"Cut", Qt::Key_X, Qt::ControlModifier},
    {"ShiftDeleteCut", Qt::Key_Delete, Qt::ShiftModifier},
    {"Undo", Qt::Key_Z, Qt::ControlModifier},
};

void PrintTo(const EditKey& k, std::ostream* out)
{
    *out << k.name;
}

class ReadOnlyKeys : public ViewFixture, public ::testing::WithParamInterface<EditKey> {};

// Each key is tried with a caret in mid-text and again with a selection, where an editor
// would replace or remove the selected text.
TEST_P(ReadOnlyKeys, LeaveTheTextAsItWas)
{
    setParagraphs(kThreeLines);
    QGuiApplication::clipboard()->setText("pasted");
    // Text is compared as a whole before and after, so any change anywhere is caught.
    const std::string before = allText();

    view.engine().setCaret(9);
    press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(allText(), before);

    press(Qt::Key_A, Qt::ControlModifier);
    press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(allText(), before);
    // The clipboard still holding "pasted" shows that the cut keys did not copy the selection
    // either.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "pasted");
}

INSTANTIATE_TEST_SUITE_P(Keys, ReadOnlyKeys, ::testing::ValuesIn(kEditKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewFixture, TypedTextInputMethodAndDropsChangeNothing)
{
    setParagraphs(kThreeLines);
    const std::string before = allText();
    // Ordinary typing, an input-method commit and a drop are each sent to the view, then the text
    // is checked once at the end.
    QTest::keyClicks(&view, "typed text");

    QInputMethodEvent composed;
    composed.setCommitString("composed");
    QCoreApplication::sendEvent(&view, &composed);

    // Drops are checked to be refused both by the widget's setting and by the drop event itself.
    EXPECT_FALSE(view.acceptDrops());
    EXPECT_FALSE(view.viewport()->acceptDrops());
    QMimeData dropped;
    dropped.setText("dropped");
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &drop);
    // The drop event is sent straight to the viewport, and it must come back not accepted.
    EXPECT_FALSE(drop.isAccepted());

    EXPECT_EQ(allText(), before);
}

// Uses a real window instead of the fixture, so that focus movement between widgets can be
// observed.
TEST(RichTextWidgetFocus, TabStaysInTheView)
{
    QWidget window;
    auto* view = new RichTextWidget(&window);
    auto* next = new QLineEdit(&window);
    view->setGeometry(0, 0, 200, 100);
    next->setGeometry(0, 110, 200, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    ASSERT_TRUE(view->hasFocus());

    // Tab and Shift+Tab must be kept by the view rather than moving focus to the line edit.
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(view->hasFocus());

    next->setFocus();
    QTest::keyClick(next, Qt::Key_Tab);   // the window's tab order still leads into the view
    EXPECT_TRUE(view->hasFocus());
}

} // namespace
} // namespace widget_test
