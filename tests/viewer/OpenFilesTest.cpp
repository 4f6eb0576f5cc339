/*
 * Tests File > Open and the two start-up file entries. The dialogs double answers the open dialog
 * and message boxes from answers queued before the click that raises them, and it records each
 * request. Tests then check the window title, CurrentFile, CurrentDir, the enabled menu items, the
 * view's text and caret, and the recorded requests. ReaderChoiceTest varies the file name and
 * content to see which reader takes a file. StartupFileTest reaches the Config and Autoexec menu
 * items through a pointer to a TformView member.
 */
#include "ViewerTestSupport.h"

#include <QFile>
#include <QTest>

namespace {

// The description and pattern pairs every open request must carry, in this order; the filter index
// counts from 1.
const QList<QPair<QString, QString>> kFilters = {{"All files (*.*)", "*.*"},
                                                 {"Text files (*.TXT)", "*.TXT"}};

class OpenFilesTest : public ViewerTest {
protected:
    // Queues the chosen file and filter before the click, so the open dialog is answered while it
    // runs.
    void open(const QString& path, int filterIndex = 1)
    {
        dialogs.chooseFile(path, filterIndex);
        form->OpenAllFiles->Click();
    }
    // Paragraphs are counted from 0.
    QString text(int paragraph) { return form->MainwpText->Paragraphs().Text(paragraph); }
    QString caret() const
    {
        // Column then line, e.g. "1:0" is after the first character of the first line.
        return QString("%1:%2").arg(form->MainwpText->CaretColumn()).arg(form->MainwpText->CaretLine());
    }
};

TEST_F(OpenFilesTest, ChosenFileIsShownAndRemembered)
{
    const QString path = testing_env::writeScratchFile("docs/letter.txt", "Dear reader\r\nsecond line\r\n");
    start();
    // A file opened this way takes the font dialog's font, which the start-up entries ignore (see
    // PresentFileLoadsInTheDefaultFont).
    form->FontDialog1->Font.Name = "Arial";
    form->FontDialog1->Font.Size = 14;
    open(path);
    EXPECT_EQ(form->windowTitle(), "File Viewer - " + path);
    EXPECT_EQ(form->CurrentFile, path);
    // A chosen file's folder ends with a slash.
    EXPECT_EQ(form->CurrentDir, testing_env::config().scratchDir() + "/docs/");
    EXPECT_TRUE(form->menuPrint->Enabled());
    EXPECT_TRUE(form->TBPrint->isEnabled());
    EXPECT_TRUE(form->Find1->Enabled());
    EXPECT_EQ(text(0), "Dear reader");
    EXPECT_EQ(form->MainwpText->AttributeFont().Name(), "Arial");
    EXPECT_EQ(form->MainwpText->AttributeFont().Size(), 14);
    EXPECT_EQ(caret(), "1:0");
}

TEST_F(OpenFilesTest, CaretStartsAfterTheFirstCharacterOrOnTheSecondLine)
{
    struct Case {
        QByteArray content;
        const char* caret;
    };
    const Case cases[] = {{"AB\r\nCD\r\n", "1:0"}, {"\r\nCD\r\n", "0:1"}, {"", "0:0"}};
    start();
    int n = 0;
    for (const Case& c : cases) {
        // Each case writes its own numbered file so no case overwrites another's.
        open(testing_env::writeScratchFile(QString("caret%1.txt").arg(n++), c.content));
        EXPECT_EQ(caret(), c.caret) << c.content.constData();
    }
}

TEST_F(OpenFilesTest, CancelledDialogOnlyDisablesFind)
{
    const QString path = testing_env::writeScratchFile("shown.txt", "shown text");
    start();
    open(path);
    // A cancelled dialog disables Find but keeps the title, file, Print and text of the file shown
    // before.
    dialogs.cancelOpen();
    form->OpenAllFiles->Click();
    EXPECT_FALSE(form->Find1->Enabled());
    EXPECT_EQ(form->windowTitle(), "File Viewer - " + path);
    EXPECT_EQ(form->CurrentFile, path);
    EXPECT_TRUE(form->menuPrint->Enabled());
    EXPECT_EQ(text(0), "shown text");
}

TEST_F(OpenFilesTest, FailedLoadKeepsTheFileShownBefore)
{
    const QString shown = testing_env::writeScratchFile("kept.txt", "kept text");
    const QString missing = testing_env::config().scratchDir() + "/gone.txt";
    start();
    open(shown);
    // The error box for the missing file is answered in advance so the click can return.
    dialogs.answerMessage(platform::mrOk);
    open(missing);
    EXPECT_EQ(lastErrorText(), "Cannot open file " + missing + ".");
    EXPECT_EQ(text(0), "kept text");
    EXPECT_EQ(form->windowTitle(), "File Viewer - " + shown);
    EXPECT_EQ(form->CurrentFile, shown);
    EXPECT_TRUE(form->Find1->Enabled());
}

TEST_F(OpenFilesTest, EveryRunOffersBothFiltersAndProposesTheArgument)
{
    const QString argument = testing_env::writeScratchFile("arg.txt", "argument");
    const QString other = testing_env::writeScratchFile("other.txt", "other");
    // The argument is given on the command line.
    start({argument});
    open(other, 2);
    dialogs.cancelOpen();
    form->OpenAllFiles->Click();
    // The first run chose other.txt with filter 2; the second was cancelled.
    ASSERT_EQ(dialogs.opens().size(), 2u);
    for (const platform::OpenRequest& request : dialogs.opens()) {
        EXPECT_EQ(request.filters, kFilters);
        // Every request proposes the command-line argument as the file name, even after another
        // file was opened.
        EXPECT_EQ(request.fileName, argument);
        EXPECT_TRUE(request.fileMustExist);
        EXPECT_TRUE(request.hideReadOnly);
    }
    EXPECT_EQ(dialogs.opens()[0].filterIndex, 1);
    // The second request starts on filter 2 because the first run chose it.
    EXPECT_EQ(dialogs.opens()[1].filterIndex, 2) << "the entry in use is remembered";
}

TEST_F(OpenFilesTest, WithoutArgumentTheNameBoxStartsEmpty)
{
    start();
    dialogs.cancelOpen();
    form->OpenAllFiles->Click();
    ASSERT_EQ(dialogs.opens().size(), 1u);
    EXPECT_TRUE(dialogs.opens()[0].fileName.isEmpty());
}

TEST_F(OpenFilesTest, InitialFolderFollowsTheFilesShown)
{
    writeCurrentPractice("/srv/practice");
    const QString driveC = mapDriveC();
    testing_env::writeScratchFile("drive-c/Config.sys", "FILES=40\r\n");
    const QString chosen = testing_env::writeScratchFile("data/notes/n.txt", "n");
    start();
    dialogs.cancelOpen();
    // Trace of the four requests: [0] cancelled, then Config loads from drive C with no dialog,
    // [1] cancelled, [2] picks chosen, and [3] is cancelled.
    form->OpenAllFiles->Click();
    form->OpenConfig->Click();
    dialogs.cancelOpen();
    form->OpenAllFiles->Click();
    open(chosen);
    dialogs.cancelOpen();
    form->OpenAllFiles->Click();

    ASSERT_EQ(dialogs.opens().size(), 4u);
    EXPECT_EQ(dialogs.opens()[0].initialDir, "/srv/practice");
    EXPECT_EQ(dialogs.opens()[1].initialDir, "C:/");
    // After the Config file, the drive-letter form goes in initialDir and the mapped scratch
    // folder in initialFolder.
    EXPECT_EQ(dialogs.opens()[1].initialFolder, driveC);
    EXPECT_EQ(dialogs.opens()[3].initialDir, testing_env::config().scratchDir() + "/data/notes/");
}

TEST_F(OpenFilesTest, CommandLineFolderIsTheFirstInitialFolder)
{
    writeCurrentPractice("/srv/practice");
    const QString argument = testing_env::writeScratchFile("cmd/start.txt", "s");
    start({argument});
    dialogs.cancelOpen();
    form->OpenAllFiles->Click();
    ASSERT_EQ(dialogs.opens().size(), 1u);
    // With an argument, its folder wins over the folder written by writeCurrentPractice.
    EXPECT_EQ(dialogs.opens()[0].initialDir, testing_env::config().scratchDir() + "/cmd/");
}

TEST_F(OpenFilesTest, LongFolderIsCutForTheNextInitialFolder)
{
    // 130 characters push the folder well past 100.
    const QString path = testing_env::writeScratchFile("long/" + QString(130, 'f') + "/x.txt", "x");
    start();
    open(path);
    dialogs.cancelOpen();
    form->OpenAllFiles->Click();
    // CurrentDir keeps only the path's first 100 characters, even if that cuts a name, while
    // CurrentFile keeps the full path.
    EXPECT_EQ(form->CurrentDir, path.left(100));
    EXPECT_EQ(form->CurrentFile, path);
    EXPECT_EQ(dialogs.opens()[1].initialDir, path.left(100));
}

struct ReaderCase {
    const char* name;
    const char* file;
    QByteArray content;
    const char* firstParagraph;   // nullptr: refused as HTML
};

// Makes gtest print the case's name rather than its raw bytes.
void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

class ReaderChoiceTest : public OpenFilesTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderChoiceTest, ShowsOrRefusesTheFile)
{
    const ReaderCase& c = GetParam();
    const QString before = testing_env::writeScratchFile("before.txt", "before");
    const QString path = testing_env::writeScratchFile(c.file, c.content);
    start();
    // A file is shown first so a refusal can be seen to keep it.
    open(before);
    // A refused file raises an error box, whose answer must be queued before the click.
    if (!c.firstParagraph)
        dialogs.answerMessage(platform::mrOk);
    open(path);
    if (c.firstParagraph) {
        EXPECT_EQ(text(0), c.firstParagraph);
        EXPECT_EQ(form->CurrentFile, path);
    } else {
        EXPECT_EQ(lastErrorText(), "Class TWPHTMLReader not found.");
        EXPECT_EQ(text(0), "before");
        EXPECT_EQ(form->CurrentFile, before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderChoiceTest,
    ::testing::Values(
        ReaderCase{"TxtHoldingRtf", "rtf-as.TXT", "{\\rtf1 Hello\\par}", "{\\rtf1 Hello\\par}"},
        ReaderCase{"RtfFormatted", "letter.RTF", "{\\rtf1 {\\b Hello}\\par World\\par}", "Hello"},
        ReaderCase{"RtfByContent", "letter.dat", "  {\\rtf1 Hello\\par}", "Hello"},
        ReaderCase{"HtmExtension", "page.HTM", "plain words", nullptr},
        ReaderCase{"HtmlExtension", "page.html", "plain words", nullptr},
        ReaderCase{"HtmlByContent", "page.dat", "intro <p> more", nullptr},
        ReaderCase{"PlainByContent", "notes.dat", "a <pre> b", "a <pre> b"}),
    [](const auto& info) { return std::string(info.param.name); });

// LF alone splits paragraphs, UTF-8 is decoded and a NUL ends the text. Form feeds are dropped, so
// "\f" becomes an empty paragraph and "B\fC" becomes "BC". The final CRLF adds no paragraph.
TEST_F(OpenFilesTest, PlainTextRulesShowInTheView)
{
    start();
    open(testing_env::writeScratchFile("lf.txt", "one\ntwo\nthree"));
    ASSERT_EQ(form->MainwpText->Paragraphs().Count(), 3);
    EXPECT_EQ(text(2), "three");
    open(testing_env::writeScratchFile("utf8.txt", "Gr\xC3\xB6\xC3\x9F" "e caf\xC3\xA9"));
    EXPECT_EQ(text(0), QString::fromUtf8("Größe café"));
    // The explicit length of 12 keeps the NUL and the bytes after it in the file.
    open(testing_env::writeScratchFile("zero.txt", QByteArray("shown\0hidden", 12)));
    EXPECT_EQ(text(0), "shown");
    open(testing_env::writeScratchFile("ff.txt", "A\r\n\f\r\nB\fC\r\n"));
    ASSERT_EQ(form->MainwpText->Paragraphs().Count(), 3);
    EXPECT_EQ(text(1), "");
    EXPECT_EQ(text(2), "BC");
}

struct StartupFile {
    const char* name;
    const char* file;
    const char* shown;
    const char* question;
    // The TformView member holding the menu item this case clicks.
    platform::TMenuItem* TformView::*item;
};

void PrintTo(const StartupFile& c, std::ostream* out) { *out << c.name; }

// shown is the name the viewer shows for the file, and question is the text asked when it is
// missing.
const StartupFile kStartupFiles[] = {
    {"Config", "Config.sys", "C:\\CONFIG.SYS", "CONFIG.SYS file not found.  Exit File Viewer now?",
     &TformView::OpenConfig},
    {"Autoexec", "Autoexec.bat", "C:\\AUTOEXEC.BAT",
     "AUTOEXEC.BAT file not found.  Exit File Viewer now?", &TformView::OpenAutoexec},
};

class StartupFileTest : public OpenFilesTest, public ::testing::WithParamInterface<StartupFile> {
protected:
    // Clicks the case's menu item on the form through the member pointer.
    void run() { (form.get()->*GetParam().item)->Click(); }
};

TEST_P(StartupFileTest, PresentFileLoadsInTheDefaultFont)
{
    mapDriveC();
    // Files written under drive-c/ are the ones the entry finds after mapDriveC.
    testing_env::writeScratchFile(QString("drive-c/") + GetParam().file, "REM start\r\n");
    start();
    form->FontDialog1->Font.Name = "Arial";
    // Size 20 is ignored: a start-up file loads at the fixed size 11.
    form->FontDialog1->Font.Size = 20;
    run();
    EXPECT_EQ(form->windowTitle(), QString("File Viewer - ") + GetParam().shown);
    EXPECT_EQ(form->CurrentFile, GetParam().shown);
    // Unlike a chosen file's folder, this one has no trailing slash.
    EXPECT_EQ(form->CurrentDir, "C:");
    EXPECT_TRUE(form->menuPrint->Enabled());
    EXPECT_TRUE(form->Find1->Enabled());
    EXPECT_EQ(text(0), "REM start");
    EXPECT_EQ(form->MainwpText->AttributeFont().Name(), "Lucida Console");
    EXPECT_EQ(form->MainwpText->AttributeFont().Size(), 11);
    // A present file loads without any open dialog.
    EXPECT_TRUE(dialogs.opens().empty());
}

TEST_P(StartupFileTest, FileIsFoundWhateverItsLetterCase)
{
    mapDriveC();
    // The file is written in capitals, yet it loads with no message.
    testing_env::writeScratchFile(QString("drive-c/") + QString(GetParam().file).toUpper(), "REM capitals\r\n");
    start();
    run();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->windowTitle(), QString("File Viewer - ") + GetParam().shown);
    EXPECT_EQ(text(0), "REM capitals");
}

TEST_P(StartupFileTest, FolderOfThatNameCountsAsMissing)
{
    const QString driveC = mapDriveC();
    // A folder with the file's name is asked about as a missing file; No and a cancelled dialog
    // let the click return.
    QDir().mkpath(driveC + "/" + GetParam().file);
    start();
    dialogs.answerMessage(platform::mrNo);
    dialogs.cancelOpen();
    run();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, GetParam().question);
}

TEST_P(StartupFileTest, MissingFileAnsweredYesClosesTheWindow)
{
    mapDriveC();
    start();
    dialogs.answerMessage(platform::mrYes);
    run();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const platform::MessageRequest& question = dialogs.messages()[0];
    EXPECT_EQ(question.caption, "Information");
    EXPECT_EQ(question.type, platform::mtInformation);
    EXPECT_EQ(question.text, GetParam().question);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(question.buttons, (QList<platform::TMsgDlgBtn>{platform::mbYes, platform::mbNo}));
    EXPECT_EQ(question.defaultButton, platform::mbYes);
    EXPECT_EQ(question.cancelButton, platform::mbNo);
    // Yes closes the main window, and no open dialog runs.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs.opens().empty());
}

TEST_P(StartupFileTest, MissingFileAnsweredNoRunsTheOpenDialog)
{
    mapDriveC();
    const QString chosen = testing_env::writeScratchFile("instead.txt", "instead");
    const QString shown = testing_env::writeScratchFile("shown-first.txt", "first");
    start({shown});
    // Starts true, so the check below fails unless the callback ran and saw Find disabled.
    bool findDuringDialog = true;
    dialogs.answerMessage(platform::mrNo);
    // The callback reads Find while the dialog runs, then accepts chosen with filter 1.
    dialogs.answerOpen([&](const platform::OpenRequest&) {
        findDuringDialog = form->Find1->Enabled();
        return platform::OpenAnswer{true, chosen, 1};
    });
    run();
    EXPECT_FALSE(findDuringDialog);
    EXPECT_TRUE(form->Find1->Enabled());
    EXPECT_EQ(form->CurrentFile, chosen);

    // In the second run the dialog is cancelled: Find stays disabled and CurrentFile still holds
    // chosen.
    dialogs.answerMessage(platform::mrNo);
    dialogs.cancelOpen();
    run();
    EXPECT_FALSE(form->Find1->Enabled());
    EXPECT_EQ(form->CurrentFile, chosen);
}

INSTANTIATE_TEST_SUITE_P(Files, StartupFileTest, ::testing::ValuesIn(kStartupFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
