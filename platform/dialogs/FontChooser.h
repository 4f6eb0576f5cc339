#pragma once

#include "platform/core/TFont.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

namespace platform {

// The font dialog as the class library shows it: Qt's font dialog for face, style, size,
// underline and strike-out, with a colour list below it (the effects). Opens on a TFont; a
// face the system lacks shows as the local face it resolves to and, unless another face is
// chosen, comes back under the name asked for.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    explicit FontChooser(const TFont& font, QWidget* parent = nullptr);

    TFont chosenFont() const;

    QFontDialog* fonts() const { return fonts_; }
    QComboBox* colours() const { return colours_; }

private:
    void addColour(const QString& name, const QColor& colour);

    TFont asked_;
    QString shownFamily_;
    QFontDialog* fonts_;
    QComboBox* colours_;
};

} // namespace platform
