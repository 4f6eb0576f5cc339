#pragma once

#include <QChar>
#include <QString>

namespace platform {

// The process-wide conventions of every date written as text or read from text. The short
// date format starts as the user's own and stays whatever it was set to until the platform
// hears of a change of the user's locale settings; the separator and the long time format
// always follow the user's locale.
//
// Short date format letters (any case): "d" day, "dd" day of two digits, "ddd"/"dddd" day
// name; "m" month, "mm" month of two digits, "mmm"/"mmmm" month name; "yy" year of two
// digits, "yyyy" of four; "/" the date separator; text in quotes as it stands.
QString ShortDateFormat();
void SetShortDateFormat(const QString& format);

// Years around which a year written with one or two digits is placed.
int TwoDigitYearCenturyWindow();
void SetTwoDigitYearCenturyWindow(int years);

QChar DateSeparator();      // the user's; "/" when the locale writes dates without one
QString LongTimeFormat();   // the user's, in Qt's time pattern letters, without a time zone

// Takes the user's own short date format again, as after an announced change of locale
// settings. The two-digit-year window stays.
void ReadLocaleShortDateFormat();

} // namespace platform
