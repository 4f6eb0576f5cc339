/*
 * Holds the process-wide short date format and two-digit-year window in one static Settings built
 * on first use. The date separator and the long time format are derived from the current QLocale
 * on every call. The stored short format is the locale's own with its separator replaced by "/",
 * the placeholder that DateToStr turns back into the separator.
 */
#include "DateSettings.h"

#include <QLocale>

namespace platform {
namespace {

bool isPatternLetter(QChar c)
{
    return c.isLetter() || c == u'\'' || c == u'"';
}

QString localeShortDateFormat()
{
    const QString localeFormat = QLocale().dateFormat(QLocale::ShortFormat);
    const QChar separator = DateSeparator();
    QString format;
    for (QChar c : localeFormat)
        format += c == separator ? QChar(u'/') : c;
    return format;
}

struct Settings {
    // Read from the locale when settings() is first called, not at program start.
    QString shortDateFormat = localeShortDateFormat();
    int twoDigitYearCenturyWindow = 0;
};

Settings& settings()
{
    static Settings instance;
    return instance;
}

} // namespace

QString ShortDateFormat()
{
    return settings().shortDateFormat;
}

void SetShortDateFormat(const QString& format)
{
    settings().shortDateFormat = format;
}

int TwoDigitYearCenturyWindow()
{
    return settings().twoDigitYearCenturyWindow;
}

void SetTwoDigitYearCenturyWindow(int years)
{
    settings().twoDigitYearCenturyWindow = years;
}

QChar DateSeparator()
{
    // The first character that is not a letter, quote, blank or digit: "dd.MM.yyyy" gives ".".
    for (QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (!isPatternLetter(c) && !c.isSpace() && !c.isDigit())
            return c;
    return u'/';
}

QString LongTimeFormat()
{
    // Qt's long time format ends in the time zone, which no date-time text carries.
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    bool quoted = false;
    QString withoutZone;
    for (QChar c : format) {
        // A quote toggles literal text, so a "t" inside quotes is kept; only zone letters outside
        // quotes are dropped, and trimmed() removes the blank left before them.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            withoutZone += c;
    }
    return withoutZone.trimmed();
}

void ReadLocaleShortDateFormat()
{
    settings().shortDateFormat = localeShortDateFormat();
}

} // namespace platform
