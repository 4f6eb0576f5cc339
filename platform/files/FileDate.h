#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace platform {

// Packed file dates: the MS-DOS date and time of the FAT file system, in local time, as a
// signed 32-bit number. Bits 31-25 hold the year less 1980, 24-21 the month, 20-16 the day,
// 15-11 the hour, 10-5 the minute and 4-0 half the second. -1 stands for no date.

// -1 when the time lies before 1980 or after 2107; an odd second is dropped.
int32_t DateTimeToFileDate(const QDateTime& local);

// Raises EConvertError "Invalid argument to date encode" when the fields make no date, and
// "Invalid argument to time encode" when they make no time.
QDateTime FileDateToDateTime(int32_t fileDate);

// The local last-write time of a file, packed; -1 when it is missing, is a folder or its
// time cannot be packed. The file is only looked up, never opened.
int32_t FileAge(const QString& path);

} // namespace platform
