#include "platform/menu/TMenuItem.h"

#include "platform/app/TApplication.h"

#include <QAction>

namespace platform {

TMenuItem::TMenuItem(const QString& caption, TMenuItem* parentItem, const QKeySequence& shortCut)
    : QObject(parentItem), caption_(caption), shortCut_(shortCut), parent_(parentItem)
{
    if (parent_)
        parent_->items_.push_back(this);
}

TMenuItem::~TMenuItem()
{
    // The children go with QObject's destructor, after this item's members are gone.
    for (TMenuItem* child : items_)
        child->parent_ = nullptr;
    if (parent_)
        std::erase(parent_->items_, this);
}

void TMenuItem::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    UpdateAction();
}

void TMenuItem::SetVisible(bool visible)
{
    visible_ = visible;
    UpdateAction();
}

void TMenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    UpdateAction();
}

void TMenuItem::Click()
{
    if (!enabled_ || !OnClick)
        return;
    TApplication::instance().Guard([this] { OnClick(this); });
}

// The shortcut shows as text after a tab; registering it with Qt would bypass the dispatch.
void TMenuItem::UpdateAction()
{
    if (!action_)
        return;
    if (!action_->isSeparator())
        action_->setText(shortCut_.isEmpty()
                             ? caption_
                             : caption_ + QLatin1Char('\t') + shortCut_.toString(QKeySequence::NativeText));
    action_->setEnabled(enabled_);
    action_->setVisible(visible_);
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
}

} // namespace platform
