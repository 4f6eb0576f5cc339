/*
 * Tests converting dates and times to and from text. The DateSettingsTest fixture starts each test
 * in en_US with the format m/d/yyyy and a century window of 50. Output takes its field order from
 * the short format, but its separator and long time format from the current locale. Reading
 * follows the format's order and separator and resolves two-digit years through the window.
 * Anything else raises EConvertError.
 */
#include "DateSettingsFixture.h"

#include "platform/core/Exception.h"
#include "platform/dates/DateText.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

using platform::DateTimeToStr;
using platform::StrToDate;

TEST_F(DateSettingsTest, AfternoonTimeFollowsTheDateAfterOneBlank)
{
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(1999, 12, 31), QTime(12, 59, 58))), "12/31/1999 12:59:58 PM");
}

TEST_F(DateSettingsTest, MidnightIsWrittenWithoutATime)
{
    // A time of exactly midnight is dropped; one second past it gives 12:00:01 AM.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2007, 1, 5), QTime(0, 0))), "1/5/2007");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2007, 1, 5), QTime(0, 0, 1))), "1/5/2007 12:00:01 AM");
}

TEST_F(DateSettingsTest, MonthAndDayHaveNoLeadingZeroAndTheYearFourDigits)
{
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2007, 1, 5), QTime(9, 3, 4))), "1/5/2007 9:03:04 AM");
    // yyyy pads the year 987 to four digits.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(987, 3, 2), QTime(0, 0))), "3/2/0987");
}

TEST_F(DateSettingsTest, SeparatorAndLongTimeComeFromTheLocaleWhileTheOrderStays)
{
    useLocale("de_DE");
    // Under de_DE the separator becomes '.' and the time is 24-hour without AM/PM, yet the month
    // still leads because the format is unchanged.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(1999, 12, 31), QTime(0, 0))), "12.31.1999");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(1999, 12, 31), QTime(12, 59, 58))), "12.31.1999 12:59:58");
    EXPECT_EQ(platform::DateSeparator(), u'.');
}

TEST_F(DateSettingsTest, QuotedTextAndNamesInAFormat)
{
    // The quoted 'of' is copied literally; dd, mm and yy pad to two digits, and mmmm gives the
    // month's full name.
    platform::SetShortDateFormat("dd/mm/yy 'of' mmmm");
    EXPECT_EQ(platform::DateToStr(QDate(2007, 1, 5)), "05/01/07 of January");
}

TEST_F(DateSettingsTest, LocaleChangeGivesTheUsersOwnShortFormatBack)
{
    useLocale("de_DE");
    QEvent localeChange(QEvent::LocaleChange);
    // The LocaleChange event reloads the short format from the new locale, here dd/MM/yy, while
    // the century window stays at 50.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);
    EXPECT_EQ(platform::ShortDateFormat(), "dd/MM/yy");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2007, 1, 5), QTime(0, 0))), "05.01.07");
    EXPECT_EQ(platform::TwoDigitYearCenturyWindow(), 50);
}

struct WindowCase {
    const char* text;
    QDate expected;
};

class TwoDigitYearWindowTest : public DateSettingsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TwoDigitYearWindowTest, YearLandsInTheHundredYearsFromFiftyBefore)
{
    // With 2025 as the reference and a window of 50, two-digit years map into 1975 to 2074, so 74
    // gives 2074 and 75 gives 1975. A year written with four digits is taken as it stands, so 0099
    // is year 99. A missing year takes the reference year, and surrounding blanks are ignored.
    EXPECT_EQ(StrToDate(GetParam().text, QDate(2025, 6, 1)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(In2025, TwoDigitYearWindowTest,
    ::testing::Values(WindowCase{"1/2/74", QDate(2074, 1, 2)}, WindowCase{"1/2/75", QDate(1975, 1, 2)},
                      WindowCase{"1/2/5", QDate(2005, 1, 2)}, WindowCase{"12/31/99", QDate(1999, 12, 31)},
                      WindowCase{"12/31/0099", QDate(99, 12, 31)}, WindowCase{"2/29/2024", QDate(2024, 2, 29)},
                      WindowCase{" 3/4 ", QDate(2025, 3, 4)}));

TEST_F(DateSettingsTest, ReadingFollowsTheFormatsOrderAndSeparator)
{
    platform::SetShortDateFormat("d/m/yyyy");
    EXPECT_EQ(StrToDate("31/12/1999"), QDate(1999, 12, 31));
    useLocale("de_DE");
    EXPECT_EQ(StrToDate("31.12.1999"), QDate(1999, 12, 31));
}

TEST_F(DateSettingsTest, TextThatIsNoDateRaises)
{
    // The cases are empty text, a lone number, month 13, 30 February, too many parts, letters, the
    // wrong separator and a five-digit year.
    for (const char* text : {"", "12", "13/1/2000", "2/30/2000", "1/2/3/4", "a/b/c", "1-2-2000", "1/2/20000"}) {
        try {
            StrToDate(text);
            ADD_FAILURE() << text;
        } catch (const platform::EConvertError& error) {
            // The message quotes the rejected input as it was given.
            EXPECT_EQ(error.message(), QString("'%1' is not a valid date").arg(text));
        }
    }
}

} // namespace
