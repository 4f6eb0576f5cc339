#include "platform/app/TApplication.h"
#include "platform/dates/DateSettings.h"

#include <QEvent>

namespace platform {
namespace {

// Qt sees the program's name alone: it would take arguments such as "-reverse" or "-platform"
// for its own options and drop them, although the first argument always names the file. Its
// own settings come from the environment (QT_QPA_PLATFORM and the like).
int& programNameOnly()
{
    static int count = 1;
    return count;
}

QStringList argumentsAfterProgram(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

QtApplication::QtApplication(int argc, char** argv) : QApplication(programNameOnly(), argv)
{
    TApplication::instance().SetCommandLine(argumentsAfterProgram(argc, argv));
}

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
