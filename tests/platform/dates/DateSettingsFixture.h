#pragma once

#include "platform/dates/DateSettings.h"

#include <QLocale>
#include <gtest/gtest.h>

// Runs a test under a chosen user locale with the date settings of start-up, and puts the
// process-wide settings back afterwards.
class DateSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useLocale("en_US");
        platform::SetTwoDigitYearCenturyWindow(50);
        platform::SetShortDateFormat("m/d/yyyy");
    }
    void TearDown() override
    {
        QLocale::setDefault(savedLocale_);
        platform::SetShortDateFormat(savedFormat_);
        platform::SetTwoDigitYearCenturyWindow(savedWindow_);
    }
    static void useLocale(const char* name) { QLocale::setDefault(QLocale(name)); }

private:
    QLocale savedLocale_;
    QString savedFormat_ = platform::ShortDateFormat();
    int savedWindow_ = platform::TwoDigitYearCenturyWindow();
};
