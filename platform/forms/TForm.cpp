/*
 * Maps the class library's form properties onto a top-level QWidget. The style, border and icon
 * setters each store their value and then recompute the window flags from all three in
 * applyWindowFlags, so the order of those calls does not matter. Position takes effect only in
 * setVisible, which centres the window on the primary screen each time it changes from hidden to
 * shown.
 */
#include "platform/forms/TForm.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

TForm::TForm(QWidget* owner) : QWidget(owner)
{
    applyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style)
{
    formStyle_ = style;
    applyWindowFlags();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    applyWindowFlags();
    // Reapplying the current size lets bsDialog pin it with setFixedSize, and bsSizeable lift that
    // pin again.
    SetClientSize(width(), height());
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    applyWindowFlags();
}

void TForm::SetPosition(TPosition position)
{
    position_ = position;
}

void TForm::SetClientSize(int width, int height)
{
    if (borderStyle_ == bsDialog) {
        setFixedSize(width, height);
        return;
    }
    // The limits are reset so that a size fixed under bsDialog no longer constrains resizing.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width, height);
}

void TForm::applyWindowFlags()
{
    // CustomizeWindowHint turns off the default title-bar buttons, so only the hints added below
    // appear.
    Qt::WindowFlags flags = (borderStyle_ == bsDialog ? Qt::Dialog : Qt::Window)
                            | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderStyle_ != bsDialog) {
            if (borderIcons_ & biMinimize)
                flags |= Qt::WindowMinimizeButtonHint;
            if (borderIcons_ & biMaximize)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // Qt hides a visible window when its flags change, so a setter called on a shown form leaves
    // it hidden until it is shown again.
    setWindowFlags(flags);
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm::setVisible(bool visible)
{
    // Only a change from hidden to shown counts, so hiding, or showing an already visible form,
    // leaves it where it is.
    const bool showing = visible && !isVisible();
    if (showing && position_ == poScreenCenter)
        centreOnScreen();
    QWidget::setVisible(visible);
    // The frame is known only once the window exists; where it is known now, centre the
    // window with its frame.
    if (showing && position_ == poScreenCenter)
        centreOnScreen();
}

void TForm::centreOnScreen()
{
    // Example: a 400 by 300 frame on a 1920 by 1080 primary screen gets its top-left at about
    // (760, 390).
    QRect placed(QPoint(), frameGeometry().size());
    placed.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    move(placed.topLeft());
}

} // namespace platform
