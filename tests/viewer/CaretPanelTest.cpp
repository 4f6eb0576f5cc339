/*
 * Tests the caret panel, which shows the caret's column and formatted line as column:line in
 * StatusPanel0. Tests drive it through key presses and clicks in the main text view, opening a
 * file or toggling word wrap, and scrolling. The panel only changes when the view reports, so it
 * is empty before any file and keeps its old numbers until the next caret move.
 */
#include "ViewerTestSupport.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {

class CaretPanelTest : public ViewerTest {
protected:
    // The panel text is compared whole, so a test expects the column first, then a colon, then the
    // formatted line.
    QString panel() const { return form->StatusPanel0->text(); }
    // Sends each key to the text view itself, so the view's own caret handling and report run as
    // for a user.
    void press(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(form->MainwpText, key);
    }
};

// 44 words: three formatted lines at the page's text width with word wrap off.
const QByteArray kLongParagraph = QByteArray("word ").repeated(44);

// Opening an empty file through the Open command is the first report, giving 0:0.
TEST_F(CaretPanelTest, EmptyUntilTheViewFirstReports)
{
    start();
    EXPECT_EQ(panel(), "");
    dialogs.chooseFile(testing_env::writeScratchFile("empty.txt", ""));
    form->OpenAllFiles->Click();
    EXPECT_EQ(panel(), "0:0");
}

// A file opened through the Open command starts with the caret at column 1, unlike a file from the
// command line, which starts at 0:0.
TEST_F(CaretPanelTest, OpeningPutsTheCaretAfterTheFirstCharacter)
{
    start();
    dialogs.chooseFile(testing_env::writeScratchFile("two.txt", "AB\r\nCD\r\n"));
    form->OpenAllFiles->Click();
    EXPECT_EQ(panel(), "1:0");
}

// Keys pressed from the start of a file given on the command line, and the panel after them.
struct MoveCase {
    const char* what;
    QByteArray content;
    std::vector<std::pair<Qt::Key, int>> keys;
    const char* shown;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.what; }

class CaretMoves : public CaretPanelTest, public ::testing::WithParamInterface<MoveCase> {};

// Each case starts from a file on the command line, which leaves the caret at 0:0 before any key.
TEST_P(CaretMoves, ShowColumnAndFormattedLine)
{
    start({testing_env::writeScratchFile("moves.txt", GetParam().content)});
    EXPECT_EQ(panel(), "0:0");
    for (const auto& [key, times] : GetParam().keys)
        press(key, times);
    EXPECT_EQ(panel(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, CaretMoves, ::testing::Values(
    MoveCase{"third_paragraph_fifth_character", "one\r\ntwo\r\nthree more\r\n",
             {{Qt::Key_Down, 2}, {Qt::Key_Right, 5}}, "5:2"},
    MoveCase{"after_a_tab_and_two_letters", "\tab cd\r\n", {{Qt::Key_Right, 3}}, "3:0"},
    MoveCase{"end_of_a_twelve_character_paragraph", "twelve chars\r\nnext\r\n", {{Qt::Key_End, 1}}, "12:0"},
    MoveCase{"after_a_paragraph_of_three_lines", kLongParagraph + "\r\nnext\r\n", {{Qt::Key_Down, 3}}, "0:3"},
    MoveCase{"back_to_the_start", "one\r\ntwo\r\n", {{Qt::Key_Down, 1}, {Qt::Key_End, 1}, {Qt::Key_Home, 1}, {Qt::Key_Up, 1}},
             "0:0"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CaretPanelTest, WordWrapShowsNewNumbersFromTheNextReport)
{
    start({testing_env::writeScratchFile("wrap.txt", kLongParagraph + "\r\nnext\r\n")});
    // Three formatted lines of the long paragraph plus "next" make four lines before wrapping.
    ASSERT_EQ(form->MainwpText->engine().lineCount(), 4);
    press(Qt::Key_Down, 3);
    press(Qt::Key_Right);
    EXPECT_EQ(panel(), "1:3");

    form->resize(300, form->height());
    form->WordWrap1->Click();
    ASSERT_GT(form->MainwpText->CaretLine(), 3);
    press(Qt::Key_Right);
    // After the extra Right the caret is at column 2, on whatever line wrapping put it.
    EXPECT_EQ(panel(), QString("2:%1").arg(form->MainwpText->CaretLine()));

    form->WordWrap1->Click();
    press(Qt::Key_Left);
    EXPECT_EQ(panel(), "1:3");
}

// Wheel and scroll-bar moves change what is shown but not the caret, so the panel keeps 0:2.
TEST_F(CaretPanelTest, ScrollingLeavesThePanelAsItWas)
{
    start({testing_env::writeScratchFile("long.txt", QByteArray("line\r\n").repeated(300))});
    press(Qt::Key_Down, 2);
    ASSERT_EQ(panel(), "0:2");
    QScrollBar* scroll = form->MainwpText->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    QWheelEvent wheel(QPointF(10, 10), form->MainwpText->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->MainwpText->viewport(), &wheel);
    EXPECT_EQ(panel(), "0:2");
}

TEST_F(CaretPanelTest, AClickMovesTheCaretAndThePanel)
{
    start({testing_env::writeScratchFile("click.txt", "first\r\nsecond line\r\n")});
    press(Qt::Key_Down);
    press(Qt::Key_End);
    const QRect endOfSecond = form->MainwpText->cursorRect();
    press(Qt::Key_Home);
    press(Qt::Key_Up);
    ASSERT_EQ(panel(), "0:0");
    QTest::mouseClick(form->MainwpText->viewport(), Qt::LeftButton, {}, endOfSecond.center());
    EXPECT_EQ(panel(), "11:1");
}

} // namespace
