#pragma once

#include <QPushButton>

namespace platform {

// A push button as the desktop has it: Space, and Enter while it has the focus, press it.
// Enter elsewhere in its form and Esc do not, since it is never a default or cancel button.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& caption, QWidget* parent);
};

} // namespace platform
