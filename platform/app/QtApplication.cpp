#include "platform/app/TApplication.h"
#include "platform/dates/DateSettings.h"

#include <QEvent>

namespace platform {

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    // The announcement of changed locale settings gives the user's own short date format back.
    if (receiver == this && event->type() == QEvent::LocaleChange)
        ReadLocaleShortDateFormat();
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        TApplication::instance().HandleException(error);
        return true;
    }
}

} // namespace platform
