/*
 * Sets the process's date format and two-digit-year window, and registers the grid's indicator
 * button class.
 */
#include "StartupSettings.h"

#include "platform/classes/ClassRegistry.h"
#include "platform/dates/DateSettings.h"
#include "platform/grid/TwwIButton.h"

void StartupDateSettings()
{
    platform::SetTwoDigitYearCenturyWindow(50);
    platform::SetShortDateFormat("m/d/yyyy");
}

void RegisterGridButton()
{
    platform::RegisterClass(platform::TwwIButton::ClassType());
}
