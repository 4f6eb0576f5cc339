#include "platform/app/TApplication.h"

namespace platform {

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QtApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        TApplication::instance().HandleException(error);
        return true;
    }
}

} // namespace platform
