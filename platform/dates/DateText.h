#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace platform {

// A date written in the short date format.
QString DateToStr(const QDate& date);

// The standard date-time text: the short date, then one blank and the time in the long time
// format unless the time of day is exactly midnight.
QString DateTimeToStr(const QDateTime& dateTime);

// Reads the numbers of a date in the order the short date format names month, day and year,
// parted by the date separator; without a year, the year of today. A year of one or two
// digits lands in the hundred years that begin the two-digit-year window before today's
// year. Raises EConvertError "'%s' is not a valid date".
QDate StrToDate(const QString& text, const QDate& today = QDate::currentDate());

} // namespace platform
