/*
 * Tests the help box that Help > Contents opens. SetUp fixes the locale, writes a scratch program
 * file with a known modification time, makes it the application's executable name and resets the
 * shared KeysMatched counter before start(). Each test opens the box through showHelp and drives
 * it from inside the callback that runs while the box is modal. The checks cover the box's layout
 * and text, how Alt-typed letters on OK reveal the hidden stamp label, and that the box is freed
 * when it closes. KeysMatched is global, so its value carries from one showing of the box into the
 * next.
 */
#include "ViewerTestSupport.h"

#include "platform/dialogs/WhenModalShows.h"
#include "support/StartupSettings.h"
#include "viewer/TFormInfo.h"

#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

namespace {

// The main window of a program file last written on 31 December 1999 at 12:59:58, on a
// US-English system after the start-up settings; the key count starts from nothing.
class HelpBoxTest : public ViewerTest {
protected:
    void SetUp() override
    {
        // en_US fixes the stamp's format as month/day/year with AM/PM, as checked in
        // ContentsShowsTheBoxModallyAndFreesIt.
        QLocale::setDefault(QLocale("en_US"));
        StartupDateSettings();
        // The stamp shows this file's modification time, so the file must exist before its time
        // can be set.
        program_ = testing_env::writeScratchFile("help-box/viewer", "program");
        QFile file(program_);
        // setFileTime needs an open device; ASSERT ends SetUp at once if the file cannot be
        // opened.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(1999, 12, 31), QTime(12, 59, 58)), QFileDevice::FileModificationTime));
        platform::TApplication::instance().SetExeName(program_);
        // The counter outlives each box, so every test must start it from zero or earlier tests
        // would leak matches into it.
        KeysMatched = 0;
        start();
    }
    void TearDown() override
    {
        // Clearing the name keeps one test's program file from being seen by the next.
        platform::TApplication::instance().SetExeName(QString());
        QLocale::setDefault(savedLocale_);
    }

    // Help > Contents; act drives the box while it shows. A box that act leaves open is closed.
    // Returns whether a box showed and was freed when its showing ended.
    bool showHelp(const std::function<void(TFormInfo&)>& act)
    {
        // QPointer turns null when the box is deleted, which is how the return value tells that
        // the box was freed.
        QPointer<TFormInfo> shown;
        // The callback runs while the box is modal, so act sees the live dialog; closing it
        // afterwards lets the Click below return.
        whenModalShows([&](QWidget* modal) {
            shown = dynamic_cast<TFormInfo*>(modal);
            if (shown)
                act(*shown);
            // A box that act already closed with OK or a key is left alone.
            if (modal->isVisible())
                modal->close();
        });
        form->Contents1->Click();
        // True only if the box was freed, no message box was recorded and nothing modal is left.
        // If no TFormInfo showed at all, shown is null too, so tests that must see the box keep
        // their own flag.
        return !shown && dialogs.messages().empty() && !QApplication::activeModalWidget();
    }

    // One key typed while the modifiers are already held: no key-down of the modifiers themselves.
    static void type(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Unlike QTest::keyClick, no separate key-down of Alt is sent, so a held Alt can be told
        // apart from one pressed afresh.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    }
    static void alt(QWidget* target, Qt::Key key) { type(target, key, Qt::AltModifier); }

    QString program_;

private:
    // Built with the fixture, before SetUp changes the default, so it holds the locale TearDown
    // must restore.
    QLocale savedLocale_;
};

TEST_F(HelpBoxTest, ContentsShowsTheBoxModallyAndFreesIt)
{
    bool seen = false;
    EXPECT_TRUE(showHelp([&](TFormInfo& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), "File Viewer (Version 8)");
        EXPECT_TRUE(box.isModal());
        EXPECT_EQ(box.parent(), form.get());
        // The box and its children are pinned to exact pixel sizes and positions.
        EXPECT_EQ(box.size(), QSize(350, 306));
        EXPECT_EQ(box.focusWidget(), box.OKBTN);
        EXPECT_EQ(box.OKBTN->text(), "OK");
        EXPECT_TRUE(box.OKBTN->isDefault());
        EXPECT_EQ(box.OKBTN->geometry(), QRect(130, 275, 89, 27));
        EXPECT_EQ(box.Memo1->geometry(), QRect(6, 5, 339, 264));
        EXPECT_EQ(box.labBuildNumber->pos(), QPoint(227, 281));
        // The stamp starts hidden; only the Alt letter sequence shows it.
        EXPECT_TRUE(box.labBuildNumber->isHidden());
        EXPECT_EQ(box.labBuildNumber->Display(), dtString);
        // The program file's time from SetUp, formatted in en_US under dtString.
        EXPECT_EQ(box.labBuildNumber->text(), "12/31/1999 12:59:58 PM");
        // OK closes the box inside the callback, so showHelp skips its own close.
        QTest::mouseClick(box.OKBTN, Qt::LeftButton);
        EXPECT_FALSE(box.isVisible());
    }));
    EXPECT_TRUE(seen);
}

TEST_F(HelpBoxTest, TheTextHoldsTheThirtyEightLinesAndCannotBeEdited)
{
    const QStringList expected = {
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
    EXPECT_TRUE(showHelp([&](TFormInfo& box) {
        QTextDocument* text = box.Memo1->document();
        // ASSERT returns from the lambda only, so a wrong block count stops the loop before it can
        // index past the expected list.
        ASSERT_EQ(text->blockCount(), 38);
        for (int line = 0; line < 38; ++line)
            EXPECT_EQ(text->findBlockByNumber(line).text(), expected[line]) << "line " << line + 1;
        EXPECT_TRUE(box.Memo1->isReadOnly());
        box.Memo1->setFocus();
        // Typing, Delete and Backspace into the read-only editor must leave its text equal to the
        // expected lines joined by newlines.
        QTest::keyClicks(box.Memo1, "typed");
        QTest::keyClick(box.Memo1, Qt::Key_Delete);
        QTest::keyClick(box.Memo1, Qt::Key_Backspace);
        EXPECT_EQ(box.Memo1->toPlainText(), expected.join('\n'));
    }));
}

// One key as sent by type(): the key and the modifier flags reported as held.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// name labels the generated test, shown is whether the stamp is visible after the keys, and
// matchedAfter is the value KeysMatched must then hold.
struct SequenceCase {
    const char* name;
    std::vector<KeyPress> keys;
    bool shown;
    int matchedAfter;
};

class KeySequenceTest : public HelpBoxTest, public ::testing::WithParamInterface<SequenceCase> {};

// The keys go to OK, which has focus; afterwards the stamp, the counter and the box's still being
// open are checked.
TEST_P(KeySequenceTest, AltTypedLettersOnOkShowTheStamp)
{
    EXPECT_TRUE(showHelp([](TFormInfo& box) {
        for (const KeyPress& press : GetParam().keys)
            type(box.OKBTN, press.key, press.modifiers);
        EXPECT_EQ(!box.labBuildNumber->isHidden(), GetParam().shown);
        EXPECT_EQ(KeysMatched, GetParam().matchedAfter);
        EXPECT_TRUE(box.isVisible()) << "no key of the sequence closes the box";
    }));
}

// Short names that keep the case table below readable.
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Per these cases, K, W, Z with Alt held shows the stamp and leaves the count at 0, and two
// letters leave it at 2. Letters without Alt, or with other modifiers added, neither count nor
// reset. A Key_Alt event between letters resets the count, with or without the Alt flag. A
// repeated K or the order W, K, Z fails, while a wrong letter before a full K, W, Z still
// succeeds. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeySequenceTest,
    ::testing::Values(
        SequenceCase{"AltHeldThroughKWZ", {{Qt::Key_K, kAlt}, {Qt::Key_W, kAlt}, {Qt::Key_Z, kAlt}}, true, 0},
        SequenceCase{"TwoLettersSoFar", {{Qt::Key_K, kAlt}, {Qt::Key_W, kAlt}}, false, 2},
        SequenceCase{"TypedTwiceStaysShown",
                     {{Qt::Key_K, kAlt}, {Qt::Key_W, kAlt}, {Qt::Key_Z, kAlt}, {Qt::Key_K, kAlt}, {Qt::Key_W, kAlt},
                      {Qt::Key_Z, kAlt}},
                     true, 0},
        SequenceCase{"WithoutAlt", {{Qt::Key_K, kNone}, {Qt::Key_W, kNone}, {Qt::Key_Z, kNone}}, false, 0},
        SequenceCase{"OtherModifiersNeitherCountNorReset",
                     {{Qt::Key_K, kAlt}, {Qt::Key_W, kNone}, {Qt::Key_W, Qt::ShiftModifier},
                      {Qt::Key_W, Qt::ControlModifier}, {Qt::Key_W, Qt::AltModifier | Qt::ShiftModifier},
                      {Qt::Key_W, Qt::AltModifier | Qt::ControlModifier}, {Qt::Key_W, kAlt}, {Qt::Key_Z, kAlt}},
                     true, 0},
        SequenceCase{"AltPressedAfreshForEachLetter",
                     {{Qt::Key_Alt, kAlt}, {Qt::Key_K, kAlt}, {Qt::Key_Alt, kAlt}, {Qt::Key_W, kAlt},
                      {Qt::Key_Alt, kAlt}, {Qt::Key_Z, kAlt}},
                     false, 0},
        SequenceCase{"AltPressOfItsOwnWithoutTheModifierFlag",
                     {{Qt::Key_K, kAlt}, {Qt::Key_Alt, kNone}, {Qt::Key_W, kAlt}, {Qt::Key_Z, kAlt}}, false, 0},
        SequenceCase{"FirstLetterTwiceBreaksTheMatch",
                     {{Qt::Key_K, kAlt}, {Qt::Key_K, kAlt}, {Qt::Key_W, kAlt}, {Qt::Key_Z, kAlt}}, false, 0},
        SequenceCase{"WrongLetterThenTheSequence",
                     {{Qt::Key_X, kAlt}, {Qt::Key_K, kAlt}, {Qt::Key_W, kAlt}, {Qt::Key_Z, kAlt}}, true, 0},
        SequenceCase{"OtherOrder", {{Qt::Key_W, kAlt}, {Qt::Key_K, kAlt}, {Qt::Key_Z, kAlt}}, false, 0}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// QTest::keyClick with a modifier also sends a key-down of Alt before each letter, as in the
// AltPressedAfreshForEachLetter case, so no match builds up.
TEST_F(HelpBoxTest, AltPressedAgainForEveryLetterNeverShowsTheStamp)
{
    EXPECT_TRUE(showHelp([](TFormInfo& box) {
        for (Qt::Key letter : {Qt::Key_K, Qt::Key_W, Qt::Key_Z})
            QTest::keyClick(box.OKBTN, letter, Qt::AltModifier);
        EXPECT_TRUE(box.labBuildNumber->isHidden());
        EXPECT_EQ(KeysMatched, 0);
    }));
}

// K on OK counts 1, the X, W and Z sent to the text box leave it at 1, and W, Z back on OK
// complete the match.
TEST_F(HelpBoxTest, KeysInTheTextBoxNeitherCountNorReset)
{
    EXPECT_TRUE(showHelp([this](TFormInfo& box) {
        alt(box.OKBTN, Qt::Key_K);
        box.Memo1->setFocus();
        alt(box.Memo1, Qt::Key_X);
        alt(box.Memo1, Qt::Key_W);
        alt(box.Memo1, Qt::Key_Z);
        EXPECT_EQ(KeysMatched, 1);
        box.OKBTN->setFocus();
        alt(box.OKBTN, Qt::Key_W);
        alt(box.OKBTN, Qt::Key_Z);
        EXPECT_FALSE(box.labBuildNumber->isHidden());
    }));
}

// Each showing builds a new box, but the count is global: K in the first showing and W, Z in the
// second complete the match. The third showing's new box starts with the stamp hidden again.
TEST_F(HelpBoxTest, TheCountCarriesIntoTheNextShowingWhileEachStartsHidden)
{
    EXPECT_TRUE(showHelp([this](TFormInfo& box) {
        alt(box.OKBTN, Qt::Key_K);
        QTest::mouseClick(box.OKBTN, Qt::LeftButton);
    }));
    EXPECT_EQ(KeysMatched, 1);
    EXPECT_TRUE(showHelp([this](TFormInfo& box) {
        EXPECT_TRUE(box.labBuildNumber->isHidden());
        alt(box.OKBTN, Qt::Key_W);
        alt(box.OKBTN, Qt::Key_Z);
        EXPECT_FALSE(box.labBuildNumber->isHidden());
    }));
    EXPECT_TRUE(showHelp([](TFormInfo& box) { EXPECT_TRUE(box.labBuildNumber->isHidden()); }));
}

// Each closing key gets its own showing, because the box must be open again for the next key.
TEST_F(HelpBoxTest, OkAndItsKeysCloseTheBoxButEscAndEnterInTheTextDoNot)
{
    for (Qt::Key closing : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        EXPECT_TRUE(showHelp([closing](TFormInfo& box) {
            // Esc on OK does not close the box, and neither do Return and Esc in the text box.
            QTest::keyClick(box.OKBTN, Qt::Key_Escape);
            EXPECT_TRUE(box.isVisible());
            box.Memo1->setFocus();
            QTest::keyClick(box.Memo1, Qt::Key_Return);
            QTest::keyClick(box.Memo1, Qt::Key_Escape);
            EXPECT_TRUE(box.isVisible());
            box.OKBTN->setFocus();
            QTest::keyClick(box.OKBTN, closing);
            EXPECT_FALSE(box.isVisible()) << closing;
        }));
    }
}

TEST_F(HelpBoxTest, WithoutAProgramFileDateTheBoxStillOpensWithAnEmptyStamp)
{
    // A path with no file behind it, so no modification time can be read for the stamp.
    platform::TApplication::instance().SetExeName(testing_env::config().scratchDir() + "/help-box/missing");
    bool seen = false;
    EXPECT_TRUE(showHelp([&](TFormInfo& box) {
        seen = true;
        EXPECT_EQ(box.labBuildNumber->text(), "");
        alt(box.OKBTN, Qt::Key_K);
        alt(box.OKBTN, Qt::Key_W);
        alt(box.OKBTN, Qt::Key_Z);
        EXPECT_FALSE(box.labBuildNumber->isHidden());
        // Switching the stamp to dtNumber shows -1 for the missing time, while dtString showed an
        // empty text.
        box.labBuildNumber->SetDisplay(dtNumber);
        EXPECT_EQ(box.labBuildNumber->text(), "-1");
    }));
    EXPECT_TRUE(seen);
}

} // namespace
