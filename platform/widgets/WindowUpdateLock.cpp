#include "WindowUpdateLock.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Swallows the locked window's update requests, so its backing store is neither repainted nor
// flushed and the screen keeps what it showed, and every paint event of the window and its
// children, so an expose during the lock paints nothing either. Dirty regions pile up meanwhile
// and are painted in one pass on release.
class RepaintBlocker : public QObject {
public:
    explicit RepaintBlocker(QWidget* window) : QObject(qApp), window_(window)
    {
        qApp->installEventFilter(this);
    }

    ~RepaintBlocker() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    QWidget* window() const { return window_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!window_)
            return false;
        if (event->type() == QEvent::UpdateRequest)
            return watched == window_;
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            return widget && (widget == window_ || window_->isAncestorOf(widget));
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

QPointer<RepaintBlocker>& currentLock()
{
    static QPointer<RepaintBlocker> lock;
    return lock;
}

void release()
{
    QPointer<RepaintBlocker>& lock = currentLock();
    if (!lock)
        return;
    QPointer<QWidget> window = lock->window();
    delete lock.data();
    if (!window)
        return;
    window->update();
    // A request swallowed during the lock leaves Qt believing one is still on its way, so
    // update() alone would not bring the painting back.
    if (window->isWindow())
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

} // namespace

bool LockWindowUpdate(QWidget* window)
{
    if (!window) {
        release();
        return true;
    }
    QPointer<RepaintBlocker>& lock = currentLock();
    if (lock && lock->window())
        return false;
    delete lock.data();
    lock = new RepaintBlocker(window);
    return true;
}

WindowUpdateLock::WindowUpdateLock(QWidget* window) : held_(window && LockWindowUpdate(window)) {}

WindowUpdateLock::~WindowUpdateLock()
{
    if (held_)
        LockWindowUpdate(nullptr);
}

} // namespace platform
