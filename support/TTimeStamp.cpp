/*
 * Shows the modification time of the program file in a label and rebuilds the caption whenever
 * Display is set. ClassType publishes Display so that a form can store it.
 */
#include "TTimeStamp.h"

#include "platform/app/TApplication.h"
#include "platform/classes/StandardClasses.h"
#include "platform/dates/DateText.h"
#include "platform/files/FileDate.h"

TTimeStamp::TTimeStamp(QWidget* owner) : QLabel(owner)
{
    // The constructor goes through SetDisplay so that the caption is filled when the label is
    // created.
    SetDisplay(dtString);
}

void TTimeStamp::SetDisplay(TTimeStampDisplayType display)
{
    display_ = display;
    const int32_t fileDate = platform::FileAge(platform::TApplication::instance().ExeName());
    if (display_ == dtNumber)
        setText(QString::number(fileDate));
    else if (fileDate == -1)
        setText(QString());   // a missing build stamp must not keep the label, or its form, from existing
    else
        setText(platform::DateTimeToStr(platform::FileDateToDateTime(fileDate)));
    // Resizes the label to fit the caption just set.
    adjustSize();
}

const platform::ComponentClass& TTimeStamp::ClassType()
{
    static const platform::ComponentClass timeStamp{
        "TTimeStamp", &platform::TCustomLabelClass(), platform::ConstructorOf<TTimeStamp>(),
        {platform::PublishedProperty("Display", &TTimeStamp::Display, &TTimeStamp::SetDisplay, std::optional(dtString))}};
    return timeStamp;
}
