#pragma once

class QWidget;

namespace platform {

// The window-update lock: while a window holds it, neither it nor its children repaint. One
// window at a time in the process; a second request is refused (false). nullptr releases the
// lock and repaints the window once.
bool LockWindowUpdate(QWidget* window);

} // namespace platform
