#include "platform/forms/TButton.h"

namespace platform {

// Outside a QDialog an auto-default button takes Enter only while focused and never becomes
// the form's default.
TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(true);
}

} // namespace platform
