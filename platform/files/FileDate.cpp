/*
 * Converts between local date-times and the packed 32-bit file date laid out in the header, and
 * reads a file's last-write time in that form. FileAge builds on DateTimeToFileDate, and
 * FileDateToDateTime reverses it apart from the dropped odd second.
 */
#include "FileDate.h"

#include "platform/core/Exception.h"

#include <QFileInfo>

namespace platform {

int32_t DateTimeToFileDate(const QDateTime& local)
{
    const QDate date = local.date();
    const QTime time = local.time();
    if (!local.isValid() || date.year() < 1980 || date.year() > 2107)
        return -1;
    // Example: 15 March 2001 13:45:31 packs 21 as the year, 3, 15, 13 and 45 into their fields,
    // and 31 / 2 = 15 as the seconds, so unpacking gives back 13:45:30.
    const uint32_t packed = uint32_t(date.year() - 1980) << 25 | uint32_t(date.month()) << 21
        | uint32_t(date.day()) << 16 | uint32_t(time.hour()) << 11 | uint32_t(time.minute()) << 5
        | uint32_t(time.second() / 2);
    return static_cast<int32_t>(packed);
}

QDateTime FileDateToDateTime(int32_t fileDate)
{
    const auto packed = static_cast<uint32_t>(fileDate);
    // The seven-bit year field reaches 1980 to 2107; a month or day of 0, or a month above 12,
    // makes an invalid date.
    const QDate date(int(packed >> 25) + 1980, int(packed >> 21 & 0xF), int(packed >> 16 & 0x1F));
    if (!date.isValid())
        throw EConvertError("Invalid argument to date encode");
    // Each field can hold more than its range allows (hour up to 31, minute up to 63, seconds up
    // to 62), so isValid is what rejects those values.
    const QTime time(int(packed >> 11 & 0x1F), int(packed >> 5 & 0x3F), int(packed & 0x1F) * 2);
    if (!time.isValid())
        throw EConvertError("Invalid argument to time encode");
    return QDateTime(date, time);
}

int32_t FileAge(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        return -1;
    return DateTimeToFileDate(file.lastModified().toLocalTime());
}

} // namespace platform
