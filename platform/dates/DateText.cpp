/*
 * Formats and parses dates by the short date format from DateSettings. DateToStr walks the format,
 * copying quoted text, expanding each run of d, m or y through dateField and writing "/" as the
 * locale's separator; DateTimeToStr appends the long time. StrToDate splits the text at the
 * separator and assigns the numbers in the month, day and year order the format names, placing
 * short years by the century window.
 */
#include "DateText.h"

#include "DateSettings.h"
#include "platform/core/Exception.h"

#include <QLocale>
#include <QStringList>

namespace platform {
namespace {

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// A day or month written by a run of one letter (its number), two (two digits) or more.
QString number(int value, qsizetype count)
{
    return count == 1 ? QString::number(value) : twoDigits(value);
}

QLocale::FormatType nameFormat(qsizetype count)
{
    // Three letters give the locale's short day or month name, four or more the long one.
    return count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
}

// One run of a pattern letter, such as "dd" or "yyyy", written for the date.
QString dateField(QChar letter, qsizetype count, const QDate& date)
{
    const QLocale locale;
    switch (letter.toLower().unicode()) {
    case u'd':
        return count <= 2 ? number(date.day(), count) : locale.dayName(date.dayOfWeek(), nameFormat(count));
    case u'm':
        return count <= 2 ? number(date.month(), count) : locale.monthName(date.month(), nameFormat(count));
    case u'y':
        // One or two letters write year % 100 padded, 2024 giving "24"; three or more write the
        // full year padded to four digits, 987 giving "0987".
        return count <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year()).rightJustified(4, u'0');
    }
    return QString(count, letter);
}

bool isDateLetter(QChar c)
{
    const QChar lower = c.toLower();
    return lower == u'd' || lower == u'm' || lower == u'y';
}

// The order in which the short date format names month, day and year, as "mdy".
QString fieldOrder()
{
    QString order;
    for (QChar c : ShortDateFormat()) {
        const QChar lower = c.toLower();
        if (isDateLetter(lower) && !order.contains(lower))
            order += lower;
    }
    // Fields the format omits are appended in m, d, y order, so "dd/mm" reads as "dmy" and an
    // empty format as "mdy".
    for (QChar field : {u'm', u'd', u'y'})
        if (!order.contains(field))
            order += field;
    return order;
}

int windowedYear(int year, const QDate& today)
{
    // With a window of 50 and today in 2024, centuryBase is 1974 and the base century 1900: 30
    // becomes 1930, which is before 1974, so 2030, while 80 stays 1980. With window 0, 99 gives
    // 2099.
    const int centuryBase = today.year() - TwoDigitYearCenturyWindow();
    year += centuryBase / 100 * 100;
    if (TwoDigitYearCenturyWindow() > 0 && year < centuryBase)
        year += 100;
    return year;
}

} // namespace

QString DateToStr(const QDate& date)
{
    const QString format = ShortDateFormat();
    QString text;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'' || c == u'"') {
            // An unclosed quote runs to the end of the format; the quote characters themselves are
            // never written.
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            text += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (isDateLetter(c)) {
            qsizetype count = 1;
            // The run is matched case-insensitively, so "dD" counts as one run of two.
            while (i + count < format.size() && format[i + count].toLower() == c.toLower())
                ++count;
            text += dateField(c, count, date);
            i += count;
        } else {
            text += c == u'/' ? DateSeparator() : c;
            ++i;
        }
    }
    return text;
}

QString DateTimeToStr(const QDateTime& dateTime)
{
    const QString date = DateToStr(dateTime.date());
    // Only a time of exactly 00:00:00.000 leaves the date alone.
    if (dateTime.time() == QTime(0, 0))
        return date;
    return date + u' ' + QLocale().toString(dateTime.time(), LongTimeFormat());
}

QDate StrToDate(const QString& text, const QDate& today)
{
    const auto invalid = [&text] { return EConvertError(QString("'%1' is not a valid date").arg(text)); };
    const QStringList parts = text.trimmed().split(DateSeparator());
    // Two parts are month and day without a year; "12" or "1/2/3/4" fails.
    if (parts.size() < 2 || parts.size() > 3)
        throw invalid();
    const QString order = fieldOrder();
    int month = 0;
    int day = 0;
    int year = today.year();
    qsizetype part = 0;
    for (QChar field : order) {
        // With two parts the year keeps today's year and part advances only for fields read, so
        // with "mdy" the text "3/4" gives month 3, day 4.
        if (field == u'y' && parts.size() == 2)
            continue;
        const QString digits = parts[part++].trimmed();
        bool ok = !digits.isEmpty();
        for (QChar c : digits)
            ok = ok && c.isDigit() && c.unicode() < 128;
        const int value = ok && digits.size() <= 4 ? digits.toInt() : -1;
        if (value < 0)
            throw invalid();
        if (field == u'm')
            month = value;
        else if (field == u'd')
            day = value;
        else
            year = digits.size() <= 2 ? windowedYear(value, today) : value;
    }
    const QDate date(year, month, day);
    // QDate rejects month 0, 31 April and 29 February of a common year.
    if (!date.isValid())
        throw invalid();
    return date;
}

} // namespace platform
