/*
 * Tests TTimeStamp, a label that shows the modification time of the program file named by
 * TApplication, either as date text or as a number. SetUp applies US-English start-up settings,
 * writes a scratch program file and points the application at it. programWrittenAt then sets that
 * file's modification time. The label reads the file when it is built and whenever SetDisplay is
 * called, and it sizes itself to its text. Only a number display is stored with a form.
 */
#include "support/TTimeStamp.h"

#include "common/TestEnvironment.h"
#include "platform/app/TApplication.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStreaming.h"
#include "support/StartupSettings.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The label reads the time of a program file in the scratch folder, on a US-English system
// after the program's start-up settings.
class TTimeStampTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale("en_US"));
        StartupDateSettings();
        program_ = testing_env::writeScratchFile("timestamp/viewer", "program");
        platform::TApplication::instance().SetExeName(program_);
    }
    void TearDown() override
    {
        platform::TApplication::instance().SetExeName(QString());
        QLocale::setDefault(savedLocale_);
    }

    void programWrittenAt(const QDateTime& local)
    {
        QFile file(program_);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(local, QFileDevice::FileModificationTime));
    }

    QString program_;
    QWidget form;

private:
    QLocale savedLocale_;
};

TEST_F(TTimeStampTest, ShowsTheProgramFilesTimeAsTextOrAsPackedNumber)
{
    programWrittenAt(QDateTime(QDate(1999, 12, 31), QTime(12, 59, 58)));
    TTimeStamp label(&form);
    // A new label starts out showing text.
    EXPECT_EQ(label.Display(), dtString);
    EXPECT_EQ(label.text(), "12/31/1999 12:59:58 PM");
    EXPECT_EQ(label.size(), label.sizeHint()) << "the label takes the size of its text";
    label.SetDisplay(dtNumber);
    EXPECT_EQ(label.text(), "664758141");
    EXPECT_EQ(label.size(), label.sizeHint());
}

struct TimeCase {
    QDateTime written;
    const char* text;
    bool negative;
};

class TimeStampTextTest : public TTimeStampTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeStampTextTest, TextAndSignOfTheNumber)
{
    programWrittenAt(GetParam().written);
    TTimeStamp label(&form);
    EXPECT_EQ(label.text(), GetParam().text);
    label.SetDisplay(dtNumber);
    EXPECT_EQ(label.text().toInt() < 0, GetParam().negative) << label.text().toStdString();
}

// Odd seconds show one lower, so 10:15:31 becomes 10:15:30. At midnight the time part is left out,
// and 0:00:01 counts as midnight. A 2044 time gives a negative number, while 1980-01-01 gives a
// date and a non-negative number.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeStampTextTest,
    ::testing::Values(TimeCase{QDateTime(QDate(2010, 6, 7), QTime(10, 15, 31)), "6/7/2010 10:15:30 AM", false},
                      TimeCase{QDateTime(QDate(2007, 1, 5), QTime(0, 0)), "1/5/2007", false},
                      TimeCase{QDateTime(QDate(2007, 1, 5), QTime(0, 0, 1)), "1/5/2007", false},
                      TimeCase{QDateTime(QDate(2044, 3, 9), QTime(8, 0, 2)), "3/9/2044 8:00:02 AM", true},
                      TimeCase{QDateTime(QDate(1980, 1, 1), QTime(0, 0)), "1/1/1980", false}));

TEST_F(TTimeStampTest, WritingTheSameDisplayReadsTheFileAgain)
{
    programWrittenAt(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    TTimeStamp label(&form);
    programWrittenAt(QDateTime(QDate(2002, 3, 4), QTime(0, 0)));
    // Changing the file on its own does not update the label.
    EXPECT_EQ(label.text(), "2/3/2001 4:05:06 AM") << "not refreshed on its own";
    // Setting the display the label already has still re-reads the file.
    label.SetDisplay(dtString);
    EXPECT_EQ(label.text(), "3/4/2002");
}

TEST_F(TTimeStampTest, WithoutADateTheTextIsEmptyAndTheNumberMinusOne)
{
    const QString folder = testing_env::config().scratchDir() + "/timestamp/folder";
    QDir().mkpath(folder);
    // A 1979 time, a missing file and a folder each give no date.
    for (const QString& exe : {program_, testing_env::config().scratchDir() + "/timestamp/gone", folder}) {
        if (exe == program_)
            programWrittenAt(QDateTime(QDate(1979, 12, 31), QTime(23, 59, 58)));
        platform::TApplication::instance().SetExeName(exe);
        TTimeStamp label(&form);
        EXPECT_EQ(label.text(), "") << exe.toStdString();
        label.SetDisplay(dtNumber);
        // Without a date the number shows as -1, and switching back to text gives empty text
        // again.
        EXPECT_EQ(label.text(), "-1");
        label.SetDisplay(dtString);
        EXPECT_EQ(label.text(), "");
    }
}

TEST_F(TTimeStampTest, FormStoresDisplayOnlyWhenItIsANumber)
{
    programWrittenAt(QDateTime(QDate(1999, 12, 31), QTime(12, 59, 58)));
    platform::RegisterClass(TTimeStamp::ClassType());
    TTimeStamp label(&form);
    label.setObjectName("labBuildNumber");
    const auto stored = platform::WriteComponent(label, TTimeStamp::ClassType());
    for (const auto& property : stored.Properties)
        EXPECT_NE(property.Name, "Display");

    label.SetDisplay(dtNumber);
    // Hidden, so the reloaded copy shows whether visibility was stored as well.
    label.hide();
    const auto storedNumber = platform::WriteComponent(label, TTimeStamp::ClassType());
    // Display is the last of the stored properties.
    ASSERT_EQ(storedNumber.Properties.back().Name, "Display");

    std::unique_ptr<QObject> loaded(platform::ReadComponent(storedNumber, &form));
    auto* copy = dynamic_cast<TTimeStamp*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Display(), dtNumber);
    // The copy reads the program file itself and shows the same number as the original label.
    EXPECT_EQ(copy->text(), "664758141");
    EXPECT_TRUE(copy->isHidden());

    std::unique_ptr<QObject> loadedText(platform::ReadComponent(stored, &form));
    // The copy loaded from data without Display shows the time as text.
    EXPECT_EQ(static_cast<TTimeStamp*>(loadedText.get())->text(), "12/31/1999 12:59:58 PM");
}

} // namespace
