/*
 * Tests the viewer's start-up. They cover the case with no argument, a file or folder argument, a
 * missing file, the open dialog's start folder read from the registry, the application title
 * picked from programs beside the executable, the menu, the close routes, the tool buttons and the
 * status bar. Each test may first write registry values or scratch files. It then builds the form
 * through the ViewerTest fixture's create or start. Finally it checks the form, the globals
 * ParamFileName and FirstActivation, and what `dialogs` recorded of message boxes and open
 * requests. Tests that expect FirstActivation still set use create; the others use start.
 */
#include "ViewerTestSupport.h"

#include "support/RegistryHelpers.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolBar>
#include <QToolTip>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

namespace {

TEST_F(ViewerTest, StartsEmptyWithoutAnArgument)
{
    // The stored folder is what OpenDialog1's InitialDir is expected to show once the form is up.
    writeCurrentPractice("/srv/practice");
    create();
    EXPECT_EQ(form->windowTitle(), "File Viewer");
    EXPECT_FALSE(form->menuPrint->Enabled());
    EXPECT_FALSE(form->TBPrint->isEnabled());
    EXPECT_FALSE(form->Find1->Enabled());
    EXPECT_TRUE(form->CurrentFile.isEmpty());
    EXPECT_TRUE(form->CurrentDir.isEmpty());
    EXPECT_EQ(form->MainwpText->Paragraphs().Count(), 0);
    EXPECT_EQ(form->OpenDialog1->InitialDir(), "/srv/practice");
    // FirstActivation is still set after create; ViewSettingsTest expects start to clear it.
    EXPECT_TRUE(FirstActivation);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ViewerTest, CommandLineFileIsShownUnderItsBarePath)
{
    const QString path = testing_env::writeScratchFile("notes/today.txt", "first\r\nsecond\r\n");
    writeCurrentPractice("/srv/practice");
    start({path});
    EXPECT_EQ(form->windowTitle(), path);
    EXPECT_TRUE(form->menuPrint->Enabled());
    EXPECT_TRUE(form->TBPrint->isEnabled());
    EXPECT_TRUE(form->Find1->Enabled());
    EXPECT_EQ(form->CurrentFile, path);
    // CurrentDir is the folder part of the argument and keeps its trailing slash: scratch +
    // "/notes/today.txt" gives scratch + "/notes/".
    EXPECT_EQ(form->CurrentDir, testing_env::config().scratchDir() + "/notes/");
    EXPECT_EQ(ParamFileName, path);
    ASSERT_EQ(form->MainwpText->Paragraphs().Count(), 2);
    EXPECT_EQ(form->MainwpText->Paragraphs().Text(1), "second");
    EXPECT_EQ(form->OpenDialog1->InitialDir(), "/srv/practice");
}

// The folder alone is 125 characters, so the cut at 100 lands inside the run of 'd's and not at a
// slash, while CurrentFile keeps the whole path.
TEST_F(ViewerTest, CommandLineFolderIsCutToHundredCharacters)
{
    const QString folder = "deep/" + QString(120, 'd');
    const QString path = testing_env::writeScratchFile(folder + "/a.txt", "x");
    start({path});
    EXPECT_EQ(form->CurrentDir, path.left(100));
    EXPECT_EQ(form->CurrentFile, path);
}

TEST_F(ViewerTest, BareFileNameLeavesNoFolder)
{
    testing_env::writeScratchFile("bare.txt", "x");
    // The bare name is resolved against the working folder, so the scratch folder is made current
    // before the start.
    QDir::setCurrent(testing_env::config().scratchDir());
    writeCurrentPractice("/srv/practice");
    start({"bare.txt"});
    EXPECT_EQ(form->windowTitle(), "bare.txt");
    // A name with no slash leaves CurrentDir empty, and the title shows the name exactly as given.
    EXPECT_TRUE(form->CurrentDir.isEmpty());
}

TEST_F(ViewerTest, EmptyArgumentCountsAsNone)
{
    // An empty string argument is treated as no argument, so the window keeps its default title
    // and ParamFileName stays empty.
    start({""});
    EXPECT_EQ(form->windowTitle(), "File Viewer");
    EXPECT_TRUE(ParamFileName.isEmpty());
}

TEST_F(ViewerTest, MissingCommandLineFileShowsOneErrorBoxAndOpensEmpty)
{
    writeCurrentPractice("/srv/practice");
    // Queues an OK reply for the single error box the failed open raises, so the start-up goes on
    // to show the window.
    dialogs.answerMessage(platform::mrOk);
    const QString missing = testing_env::config().scratchDir() + "/missing.txt";
    create({missing});
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].caption, "Corvanta File Viewer");
    EXPECT_EQ(dialogs.messages()[0].text, "Cannot open file " + missing + ".");
    EXPECT_EQ(dialogs.messages()[0].buttons, QList<platform::TMsgDlgBtn>{platform::mbOK});
    EXPECT_EQ(form->windowTitle(), "File Viewer");
    EXPECT_FALSE(form->menuPrint->Enabled());
    EXPECT_FALSE(form->Find1->Enabled());
    EXPECT_TRUE(form->CurrentFile.isEmpty());
    // After the failed open the registry read is skipped, so InitialDir stays empty even though a
    // folder is stored.
    EXPECT_TRUE(form->OpenDialog1->InitialDir().isEmpty()) << "the start folder read is skipped";
    EXPECT_TRUE(FirstActivation);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ViewerTest, MissingCurrentPracticeCreatesTheProductKey)
{
    // Nothing is stored here, so the start creates the product key itself and still shows no
    // message.
    start();
    EXPECT_TRUE(form->OpenDialog1->InitialDir().isEmpty());
    platform::TRegistry registry(platform::KEY_READ);
    EXPECT_TRUE(registry.KeyExists("\\Software\\Corvanta"));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ViewerTest, CurrentPracticeStoredAsNumberIsReportedWithoutFullStop)
{
    // The value is stored as an integer where text is read. The error text that results has no
    // full stop, unlike the cannot-open message.
    WriteRegInteger(platform::HKEY_CURRENT_USER, "Software\\Corvanta", "Current Practice", 7);
    dialogs.answerMessage(platform::mrOk);
    create();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Invalid data type for 'Current Practice'");
    EXPECT_TRUE(form->OpenDialog1->InitialDir().isEmpty());
    EXPECT_TRUE(FirstActivation);
}

TEST_F(ViewerTest, CurrentPracticeTakesTheDialogsTrailingDelimiterRule)
{
    // The trailing slash is dropped: "/srv/practice/" becomes "/srv/practice".
    writeCurrentPractice("/srv/practice/");
    start();
    EXPECT_EQ(form->OpenDialog1->InitialDir(), "/srv/practice");
}

// One case of SiblingTitleTest: which of the two sibling programs to create as files, whether to
// create a folder under the first one's name, and the title expected.
struct SiblingCase {
    const char* name;
    bool quorl;
    bool qz;
    bool quorlIsFolder;
    const char* title;
};

// Gives gtest the case name in place of a byte dump.
void PrintTo(const SiblingCase& c, std::ostream* out) { *out << c.name; }

class SiblingTitleTest : public ViewerTest, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingTitleTest, ChoosesTheApplicationTitle)
{
    const SiblingCase& c = GetParam();
    const QString folder = testing_env::config().scratchDir() + "/program/";
    QDir(folder).removeRecursively();   // no sibling left by an earlier case
    QDir().mkpath(folder);
    if (c.quorl)
        testing_env::writeScratchFile("program/Quorl.exe", "MZ");
    if (c.qz)
        testing_env::writeScratchFile("program/QZ.exe", "MZ");
    if (c.quorlIsFolder)
        QDir().mkpath(folder + "Quorl.exe");
    // The executable is placed in the prepared folder, so the sibling lookup looks there.
    platform::TApplication::instance().SetExeName(folder + "fileviewer");
    start();
    EXPECT_EQ(platform::TApplication::instance().Title(), c.title);
}

// Either sibling file, or both, selects the second title. A folder named like a sibling does not
// count.
INSTANTIATE_TEST_SUITE_P(
    Siblings, SiblingTitleTest,
    ::testing::Values(SiblingCase{"none", false, false, false, "Corvanta File Viewer"},
                      SiblingCase{"both", true, true, false, "Torvessa File Viewer"},
                      SiblingCase{"quorl", true, false, false, "Torvessa File Viewer"},
                      SiblingCase{"qz", false, true, false, "Torvessa File Viewer"},
                      SiblingCase{"quorlFolder", false, false, true, "Corvanta File Viewer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, SiblingProgramsAreFoundWhateverTheirLetterCase)
{
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"quorl.exe", "Torvessa File Viewer"},
        {"QZ.EXE", "Torvessa File Viewer"},
        {"Qz.Exe", "Torvessa File Viewer"},
        {"quorl.exe.txt", "Corvanta File Viewer"},
    };
    for (const auto& c : cases) {
        // Each spelling gets its own folder, so a file left by an earlier case cannot change the
        // title. "quorl.exe.txt" shows the name must match as a whole.
        const QString folder = QString("spelling-%1/").arg(c.file);
        testing_env::writeScratchFile(folder + c.file, "MZ");
        platform::TApplication::instance().SetExeName(testing_env::config().scratchDir() + "/" + folder + "fileviewer");
        start();
        EXPECT_EQ(platform::TApplication::instance().Title(), c.title) << c.file;
    }
}

TEST_F(ViewerTest, ErrorBoxCarriesTheChosenTitle)
{
    testing_env::writeScratchFile("titled/Quorl.exe", "MZ");
    platform::TApplication::instance().SetExeName(testing_env::config().scratchDir() + "/titled/fileviewer");
    dialogs.answerMessage(platform::mrOk);
    // The error box caption follows the title chosen from the siblings.
    start({"/nowhere/file.txt"});
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].caption, "Torvessa File Viewer");
}

TEST_F(ViewerTest, MenuShowsFileAndHelpOnly)
{
    start();
    EXPECT_TRUE(form->File1->Visible());
    EXPECT_TRUE(form->Help1->Visible());
    // Search1 and its Find1 item are hidden, yet Find1 keeps its Ctrl+F shortcut.
    EXPECT_FALSE(form->Search1->Visible());
    EXPECT_FALSE(form->Find1->Visible());
    EXPECT_FALSE(form->menuPrint->Enabled());
    EXPECT_EQ(form->OpenAllFiles->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(form->Exit1->ShortCut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    EXPECT_EQ(form->Find1->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

TEST_F(ViewerTest, CtrlORunsTheOpenCommand)
{
    start();
    // Find1 is switched on first. A cancelled open turns it off, so its state proves the Ctrl+O
    // key reached the open command.
    form->Find1->SetEnabled(true);
    dialogs.cancelOpen();
    QTest::keyClick(form->MainwpText, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.opens().size(), 1u);
    EXPECT_FALSE(form->Find1->Enabled());
}

// One way of closing the window, applied to the form by each ExitRouteTest case.
struct CloseRoute {
    const char* name;
    std::function<void(TformView&)> close;
};

void PrintTo(const CloseRoute& c, std::ostream* out) { *out << c.name; }

class ExitRouteTest : public ViewerTest, public ::testing::WithParamInterface<CloseRoute> {};

TEST_P(ExitRouteTest, ClosesTheMainWindow)
{
    start();
    int closes = 0;
    // Counts the Close events the form receives. Returning false lets each event go on to the form
    // as usual.
    struct CloseCounter : QObject {
        int* count;
        explicit CloseCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                ++*count;
            return false;
        }
    } counter(&closes);
    form->installEventFilter(&counter);
    GetParam().close(*form);
    EXPECT_FALSE(form->isVisible());
    // Every route must deliver exactly one Close event, not one per handler on the way.
    EXPECT_EQ(closes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ExitRouteTest,
    ::testing::Values(
        CloseRoute{"AltF4", [](TformView& f) { QTest::keyClick(f.MainwpText, Qt::Key_F4, Qt::AltModifier); }},
        CloseRoute{"MenuExit", [](TformView& f) { f.Exit1->Action()->trigger(); }},
        CloseRoute{"ToolButton", [](TformView& f) { f.ToolButton7->trigger(); }},
        CloseRoute{"CloseBox", [](TformView& f) { f.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Hints are set as tool tips. The ToolTip help event sent to the open button below must still
// bring up no tip.
TEST_F(ViewerTest, ToolButtonsHaveHintsButShowNoTooltip)
{
    start();
    EXPECT_EQ(form->ToolButton1->toolTip(), "Open Document");
    EXPECT_EQ(form->TBPrint->toolTip(), "Print Document");
    EXPECT_EQ(form->ToolButton7->toolTip(), "Exit File Viewer");
    QWidget* button = form->ToolBar1->widgetForAction(form->ToolButton1);
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &hover);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(ViewerTest, StatusBarHasTwoEmptyPanels)
{
    start();
    // The first panel has a fixed width of 100, and the second, empty panel takes the rest of the
    // bar.
    EXPECT_EQ(form->StatusPanel0->width(), 100);
    EXPECT_TRUE(form->StatusPanel1->text().isEmpty());
    EXPECT_GT(form->StatusPanel1->width(), 100);
    EXPECT_TRUE(form->StatusBar1->isSizeGripEnabled());
}

} // namespace
