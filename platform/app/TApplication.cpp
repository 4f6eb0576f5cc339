/*
 * Holds the process-wide application state: its title, program path and arguments. Any
 * std::exception that reaches HandleException, directly or through Guard or Guarded, becomes an
 * error box sent through ModalSeam. ParamStr counts from 1 over the stored arguments, with empty
 * arguments dropped, and index 0 gives the program path.
 */
#include "platform/app/TApplication.h"

#include "platform/core/Exception.h"
#include "platform/dialogs/ModalSeam.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

TApplication& TApplication::instance()
{
    static TApplication application;
    return application;
}

QString TApplication::ErrorBoxText(const QString& message)
{
    // A full stop is added only when the last character's code is above '.': "Disk full" becomes
    // "Disk full.", while "Done." and "Error!" ('!' sorts below '.') stay unchanged; empty text
    // stays empty.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void TApplication::HandleException(const std::exception& error)
{
    // The platform's own exceptions keep their QString message; any other exception's what() is
    // decoded as UTF-8.
    const auto* own = dynamic_cast<const Exception*>(&error);
    MessageRequest request;
    request.caption = title_;
    request.text = ErrorBoxText(own ? own->message() : QString::fromUtf8(error.what()));
    request.type = mtError;
    request.buttons = {mbOK};
    request.defaultButton = mbOK;
    // Cancelling, for example by closing the box, maps to OK, the box's only button.
    request.hasCancelButton = true;
    request.cancelButton = mbOK;
    ModalSeam::current().message(request);
}

void TApplication::Guard(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Events from deleteLater are sent here too, so objects scheduled for deletion are gone when
    // this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TApplication::ExeName() const
{
    // An empty override falls back to the path Qt reports for the running executable.
    return exeName_.isEmpty() ? QCoreApplication::applicationFilePath() : exeName_;
}

void TApplication::SetExeName(const QString& path)
{
    exeName_ = path;
}

void TApplication::SetCommandLine(const QStringList& arguments)
{
    arguments_ = arguments;
}

QStringList TApplication::Params() const
{
    QStringList params = arguments_;
    // Qt treats empty and null strings as equal here, so ["a", "", "b"] becomes ["a", "b"] and
    // ParamStr(2) gives "b".
    params.removeAll(QString());
    return params;
}

int TApplication::ParamCount() const
{
    return static_cast<int>(Params().size());
}

QString TApplication::ParamStr(int index) const
{
    if (index == 0)
        return ExeName();
    // value() gives an empty string for an index beyond the parameters instead of failing.
    return Params().value(index - 1);
}

std::function<void()> Guarded(std::function<void()> handler)
{
    // The handler is moved into the closure, and each call runs it through Guard.
    return [handler = std::move(handler)] { TApplication::instance().Guard(handler); };
}

} // namespace platform
