#pragma once

#include "platform/classes/ComponentClass.h"

#include <QToolButton>

namespace platform {

// The grid's indicator button, a speed button at the top left of a data grid. The viewer
// holds none; it is known to form loading so that forms naming it can be read.
class TwwIButton : public QToolButton {
public:
    explicit TwwIButton(QWidget* owner);

    static const ComponentClass& ClassType();
};

} // namespace platform
