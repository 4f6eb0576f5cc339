/*
 * Checks the packing of file modification times into the 32-bit DOS date and time format and back.
 * Files are given a set time and read with FileAge. The tests try the edges of the format: its
 * range, its two-second resolution, its sign bit and invalid fields.
 */
#include "common/TestEnvironment.h"
#include "platform/core/Exception.h"
#include "platform/files/FileDate.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::FileAge;

QString fileWrittenAt(const QString& name, const QDateTime& local)
{
    const QString path = testing_env::writeScratchFile("file-dates/" + name, "x");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(file.setFileTime(local, QFileDevice::FileModificationTime));
    return path;
}

TEST(FileDate, LastDayOf1999PacksToTheKnownNumber)
{
    const QString path = fileWrittenAt("1999.txt", QDateTime(QDate(1999, 12, 31), QTime(12, 59, 58)));
    // Year 19 from 1980 at bit 25, month 12 at bit 21, day 31 at bit 16, hour 12 at bit 11, minute
    // 59 at bit 5 and 58/2 = 29 at bit 0 sum to 664758141.
    EXPECT_EQ(FileAge(path), 664758141);
    EXPECT_EQ(FileAge(path), 0x279F677D);
    EXPECT_EQ(platform::FileDateToDateTime(664758141), QDateTime(QDate(1999, 12, 31), QTime(12, 59, 58)));
}

TEST(FileDate, AnOddSecondIsDropped)
{
    const QString path = fileWrittenAt("odd.txt", QDateTime(QDate(2010, 6, 7), QTime(10, 15, 31)));
    // Seconds are stored in halves, so 31 packs as 15 and reads back as 30.
    EXPECT_EQ(platform::FileDateToDateTime(FileAge(path)), QDateTime(QDate(2010, 6, 7), QTime(10, 15, 30)));
}

TEST(FileDate, YearsFrom2044SetTheSignBit)
{
    const QDateTime local(QDate(2044, 1, 1), QTime(0, 0));
    const int32_t packed = FileAge(fileWrittenAt("2044.txt", local));
    // 2044 is year 64 from 1980, and 64 << 25 is bit 31.
    EXPECT_LT(packed, 0);
    EXPECT_EQ(platform::FileDateToDateTime(packed), local);
    EXPECT_GT(FileAge(fileWrittenAt("2043.txt", QDateTime(QDate(2043, 12, 31), QTime(23, 59, 59)))), 0);
}

TEST(FileDate, NoDateOutsideTheRangeOrWithoutAFile)
{
    // Times before 1980, or from 2108 (128 years on), do not fit and give -1, as do a missing file
    // and a folder.
    EXPECT_EQ(FileAge(fileWrittenAt("1979.txt", QDateTime(QDate(1979, 12, 31), QTime(23, 59, 59)))), -1);
    EXPECT_EQ(platform::DateTimeToFileDate(QDateTime(QDate(2108, 1, 1), QTime(0, 0))), -1);
    EXPECT_EQ(platform::DateTimeToFileDate(QDateTime(QDate(2107, 12, 31), QTime(23, 59, 59))) & 0x1F, 29);
    EXPECT_EQ(platform::DateTimeToFileDate(QDateTime(QDate(1980, 1, 1), QTime(0, 0))), 1 << 21 | 1 << 16);
    EXPECT_EQ(FileAge(testing_env::config().scratchDir() + "/file-dates/missing.txt"), -1);
    QDir().mkpath(testing_env::config().scratchDir() + "/file-dates/folder");
    EXPECT_EQ(FileAge(testing_env::config().scratchDir() + "/file-dates/folder"), -1);
}

TEST(FileDate, NoDateCannotBeEncoded)
{
    try {
        platform::FileDateToDateTime(-1);
        FAIL();
    } catch (const platform::EConvertError& error) {
        EXPECT_EQ(error.message(), "Invalid argument to date encode");
    }
    // Hour 24 is out of range, so decoding throws.
    EXPECT_THROW(platform::FileDateToDateTime(1 << 21 | 1 << 16 | 24 << 11), platform::EConvertError);
}

} // namespace
