#pragma once

#include <QPushButton>

namespace platform {

// A push button as the desktop has it: Space, and Enter while it has the focus, press it.
// Enter elsewhere in its form and Esc do not: no button is a form's default or cancel button
// unless the form makes it so, and none of ours does.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& caption, QWidget* parent);
};

} // namespace platform
