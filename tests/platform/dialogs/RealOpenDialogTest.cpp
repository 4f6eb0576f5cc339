/*
 * Runs the real open dialog behind ModalSeam::current().open on a scratch folder that holds a.TXT,
 * acting on the dialog through whenModalShows. One test reads the folder, the selected filter and
 * the filter labels the dialog shows, then presses Enter to accept the proposed file. The other
 * test presses Escape.
 */
#include "WhenModalShows.h"
#include "common/TestEnvironment.h"
#include "platform/dialogs/ModalSeam.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

OpenRequest textFileRequest(const QString& folder)
{
    OpenRequest request;
    request.initialFolder = folder;
    request.filters = {{"All files (*.*)", "*.*"}, {"Text files (*.TXT)", "*.TXT"}};
    // The index counts from 1, so 2 picks the text filter.
    request.filterIndex = 2;
    request.fileName = "a.TXT";
    request.fileMustExist = true;
    return request;
}

TEST(RealOpenDialog, StartsWithTheRequestAndReturnsTheChoice)
{
    // The file is written first so that Enter can accept a.TXT, which must exist.
    const QString folder = QFileInfo(testing_env::writeScratchFile("open/a.TXT", "text")).absolutePath();
    QString shownFolder;
    QString shownFilter;
    QStringList labels;
    whenModalShows([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            shownFolder = dialog->directory().absolutePath();
            shownFilter = dialog->selectedNameFilter();
            // The filter labels are read from the dialog's own combo box, found by its object
            // name.
            if (const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo"))
                for (int i = 0; i < types->count(); ++i)
                    labels << types->itemText(i);
        }
        QTest::keyClick(modal, Qt::Key_Return);
    });

    const OpenAnswer answer = ModalSeam::current().open(textFileRequest(folder));

    EXPECT_EQ(shownFolder, folder);
    EXPECT_TRUE(shownFilter.startsWith("Text files (*.TXT)"));
    EXPECT_EQ(labels, QStringList({"All files (*.*)", "Text files (*.TXT)"}));
    EXPECT_TRUE(answer.accepted);
    // The answer holds the full path, not the bare name that was proposed.
    EXPECT_EQ(answer.fileName, folder + "/a.TXT");
    EXPECT_EQ(answer.filterIndex, 2);
}

TEST(RealOpenDialog, EscapeChoosesNothing)
{
    const QString folder = QFileInfo(testing_env::writeScratchFile("open/a.TXT", "text")).absolutePath();
    whenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });

    EXPECT_FALSE(ModalSeam::current().open(textFileRequest(folder)).accepted);
}

} // namespace
