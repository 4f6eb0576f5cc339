/*
 * Tests StartupDateSettings and RegisterGridButton. StartupDateSettings switches dates to a
 * four-digit year with a century window of 50. RegisterGridButton registers the grid's indicator
 * button class and its ancestors. SetUp forces US-English with a two-digit short format and a
 * window of 0, so every change the startup settings make shows in the output. TearDown restores
 * the saved locale and then reapplies the startup settings.
 */
#include "support/StartupSettings.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStreaming.h"
#include "platform/dates/DateSettings.h"
#include "platform/dates/DateText.h"
#include "platform/grid/TwwIButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class StartupSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale("en_US"));
        platform::SetShortDateFormat("M/d/yy");
        platform::SetTwoDigitYearCenturyWindow(0);
    }
    void TearDown() override
    {
        QLocale::setDefault(savedLocale_);
        StartupDateSettings();
    }

private:
    QLocale savedLocale_;
};

TEST_F(StartupSettingsTest, DatesAreWrittenMonthDayFourDigitYear)
{
    const QDateTime newYearsEve(QDate(1999, 12, 31), QTime(12, 59, 58));
    EXPECT_EQ(platform::DateTimeToStr(newYearsEve), "12/31/99 12:59:58 PM");
    StartupDateSettings();
    EXPECT_EQ(platform::ShortDateFormat(), "m/d/yyyy");
    EXPECT_EQ(platform::TwoDigitYearCenturyWindow(), 50);
    EXPECT_EQ(platform::DateTimeToStr(newYearsEve), "12/31/1999 12:59:58 PM");
    // With the window at 50 and a 2025 reference date, the two-digit year 75 reads as 1975.
    EXPECT_EQ(platform::StrToDate("1/2/75", QDate(2025, 1, 1)), QDate(1975, 1, 2));
}

TEST_F(StartupSettingsTest, AnnouncedLocaleChangeBringsTheUsersShortFormatBackButKeepsTheWindow)
{
    StartupDateSettings();
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);
    // After the locale-change event, the output shows the two-digit year of the locale's short
    // format again.
    EXPECT_EQ(platform::DateTimeToStr(QDateTime(QDate(2007, 1, 5), QTime(0, 0))), "1/5/07");
    EXPECT_EQ(platform::TwoDigitYearCenturyWindow(), 50);
}

TEST(RegisterGridButton, TheIndicatorButtonAndItsAncestorsResolveByName)
{
    RegisterGridButton();
    ASSERT_NE(platform::GetClass("TwwIButton"), nullptr);
    for (const char* ancestor : {"TSpeedButton", "TGraphicControl", "TControl", "TComponent", "TPersistent"})
        EXPECT_NE(platform::GetClass(ancestor), nullptr) << ancestor;

    QWidget form;
    // Reading a stored TwwIButton by class name works only after registration, and the stored Left
    // becomes the widget's x.
    std::unique_ptr<QObject> button(platform::ReadComponent({"TwwIButton", "wwIButton1", {{"Left", 3}}}, &form));
    auto* indicator = dynamic_cast<platform::TwwIButton*>(button.get());
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->parentWidget(), &form);
    EXPECT_EQ(indicator->x(), 3);
}

} // namespace
