#pragma once

#include "platform/classes/ComponentClass.h"

#include <QLabel>
#include <cstdint>

enum TTimeStampDisplayType : uint8_t { dtString, dtNumber };

// A label showing when the program file was last written: as the standard date-time text, or
// as the packed file date. Its caption is always the one Display makes, so a form stores
// Display (only when it is dtNumber) but never a text.
class TTimeStamp : public QLabel {
public:
    explicit TTimeStamp(QWidget* owner);

    TTimeStampDisplayType Display() const { return display_; }
    // Reads the program file's time again on every write, the same value included. Without a
    // date, dtString shows an empty caption and dtNumber shows -1.
    void SetDisplay(TTimeStampDisplayType display);

    static const platform::ComponentClass& ClassType();

private:
    TTimeStampDisplayType display_ = dtString;
};
