#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

namespace platform {

// The Qt application with the class library's default exception handling: an exception that
// leaves any event handler is shown by TApplication::HandleException instead of ending the run.
// An announced change of locale settings (a LocaleChange event to the application) makes the
// short date format the user's own again.
// Qt's widget code is built without exception support and skips its own clean-up when one
// passes through it, so handlers connected to widget signals should go through Guarded.
// The arguments become TApplication's command line untouched; Qt is given none of them.
class QtApplication : public QApplication {
public:
    QtApplication(int argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The application object: title, default exception handling, message pumping, command line.
class TApplication {
public:
    static TApplication& instance();

    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // The error box: the title as caption, an OK button and the message, with a full stop
    // appended when its last character sorts after the full stop.
    void HandleException(const std::exception& error);
    static QString ErrorBoxText(const QString& message);

    // Runs work and shows whatever it throws through HandleException; for handlers that run
    // outside Qt's event delivery, such as a form's creation handler.
    void Guard(const std::function<void()>& work);

    // Handles every event already queued, deferred deletions included, and returns.
    void ProcessMessages();

    // The program's own full path, and its arguments after it. The shell has split them; an
    // empty argument counts as none.
    QString ExeName() const;
    void SetExeName(const QString& path);              // tests place the program elsewhere
    void SetCommandLine(const QStringList& arguments); // arguments only, without the program
    int ParamCount() const;
    QString ParamStr(int index) const;                  // 1-based; 0 is ExeName

private:
    QStringList Params() const;

    QString title_;
    QString exeName_;
    QStringList arguments_;
};

// The handler wrapped in TApplication::Guard, for connecting to a widget's signal.
std::function<void()> Guarded(std::function<void()> handler);

} // namespace platform
