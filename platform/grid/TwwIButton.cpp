/*
 * A flat, auto-raised tool button, together with its class record, which names it "TwwIButton"
 * beside the speed-button class and gives a constructor for it.
 */
#include "TwwIButton.h"

#include "platform/classes/StandardClasses.h"

namespace platform {

TwwIButton::TwwIButton(QWidget* owner) : QToolButton(owner)
{
    setAutoRaise(true);
}

const ComponentClass& TwwIButton::ClassType()
{
    static const ComponentClass indicatorButton{"TwwIButton", &TSpeedButtonClass(), ConstructorOf<TwwIButton>(), {}};
    return indicatorButton;
}

} // namespace platform
