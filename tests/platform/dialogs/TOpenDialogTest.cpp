/*
 * Checks how TOpenDialog trims its initial folder and splits its filter string into label and
 * pattern pairs. It also checks how the dialog turns its settings into the request seen by the
 * scripted dialogs. A chosen file replaces FileName and FilterIndex, while a cancel leaves both as
 * they were.
 */
#include "common/ScriptedDialogs.h"
#include "platform/dialogs/TOpenDialog.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_env::ScriptedDialogs;

namespace {

TEST(TOpenDialog, InitialDirDropsOneTrailingDelimiter)
{
    // Only one delimiter is removed, and none from a bare root, so /a// keeps /a/ and a drive root
    // stays whole.
    const std::pair<QString, QString> cases[] = {
        {"/data/notes/", "/data/notes"},
        {"/", "/"},
        {"\\", "\\"},
        {"C:\\", "C:\\"},
        {"C:/", "C:/"},
        {"C:\\Data\\", "C:\\Data"},
        {"/a//", "/a/"},
        {"/data/notes", "/data/notes"},
        {"", ""},
    };
    TOpenDialog dialog;
    for (const auto& [given, kept] : cases) {
        dialog.SetInitialDir(given);
        EXPECT_EQ(dialog.InitialDir(), kept) << given.toStdString();
    }
}

TEST(TOpenDialog, ExecuteShowsTheSettings)
{
    ScriptedDialogs dialogs;
    dialogs.cancelOpen();
    TOpenDialog dialog;
    dialog.Options = ofHideReadOnly | ofFileMustExist;
    dialog.SetInitialDir("/data/notes/");
    dialog.SetFilter("All files (*.*)|*.*|Text files (*.TXT)|*.TXT");
    // A 300-character name arrives in the request cut to 260.
    dialog.SetFileName(QString(300, QLatin1Char('n')));

    EXPECT_FALSE(dialog.Execute());

    ASSERT_EQ(dialogs.opens().size(), 1u);
    const OpenRequest& shown = dialogs.opens()[0];
    EXPECT_EQ(shown.initialDir, "/data/notes");
    EXPECT_EQ(shown.initialFolder, "/data/notes");
    const QList<QPair<QString, QString>> filters{{"All files (*.*)", "*.*"}, {"Text files (*.TXT)", "*.TXT"}};
    EXPECT_EQ(shown.filters, filters);
    // With no index set, the first filter is chosen.
    EXPECT_EQ(shown.filterIndex, 1);
    EXPECT_EQ(shown.fileName, QString(260, QLatin1Char('n')));
    EXPECT_TRUE(shown.fileMustExist);
    EXPECT_TRUE(shown.hideReadOnly);
}

TEST(TOpenDialog, ALabelWithoutPatternIsNoEntry)
{
    TOpenDialog dialog;
    // Labels and patterns alternate between bars, so a last label with no pattern after it is
    // dropped.
    dialog.SetFilter("All files|*|Unpaired");
    const QList<QPair<QString, QString>> filters{{"All files", "*"}};
    EXPECT_EQ(dialog.FilterEntries(), filters);
}

TEST(TOpenDialog, AChoiceIsKeptAndACancelChangesNothing)
{
    ScriptedDialogs dialogs;
    dialogs.chooseFile("/data/notes/b.TXT", 2);
    dialogs.cancelOpen();
    TOpenDialog dialog;
    dialog.SetFilter("All files (*.*)|*.*|Text files (*.TXT)|*.TXT");
    dialog.SetFileName("proposed.txt");

    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/data/notes/b.TXT");
    EXPECT_EQ(dialog.FilterIndex(), 2);

    dialog.SetFileName("proposed.txt");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "proposed.txt");
    // The cancel keeps the index of the earlier choice, and the second request was opened on that
    // index.
    EXPECT_EQ(dialog.FilterIndex(), 2);

    ASSERT_EQ(dialogs.opens().size(), 2u);
    EXPECT_EQ(dialogs.opens()[0].filterIndex, 1);
    EXPECT_EQ(dialogs.opens()[1].filterIndex, 2);
}

} // namespace
