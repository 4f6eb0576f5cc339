#pragma once

class QWidget;

namespace platform {

// The window-update lock: while a window holds it, neither it nor its children repaint. One
// window at a time in the process; a second request is refused (false) and changes nothing,
// even for the window that already holds it. nullptr releases the lock and repaints the window
// once.
bool LockWindowUpdate(QWidget* window);

// Holds the lock for a scope and releases it on every way out. A refused request leaves the
// work to run unlocked, and then the guard releases nothing.
class WindowUpdateLock {
public:
    explicit WindowUpdateLock(QWidget* window);
    ~WindowUpdateLock();
    WindowUpdateLock(const WindowUpdateLock&) = delete;
    WindowUpdateLock& operator=(const WindowUpdateLock&) = delete;

    bool held() const { return held_; }

private:
    bool held_;
};

} // namespace platform
