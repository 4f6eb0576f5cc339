/*
 * Builds the main window's menu bar from the TMenuItem tree, and dispatches shortcut keys over
 * that tree through an application-wide event filter. Rebuild deletes the menus and actions of the
 * previous build and makes fresh ones. It stores each item's QAction in the item, so later setter
 * calls update what is shown. Keys for widgets of the window are matched against every item's
 * shortcut by a depth-first search, whether or not the items are built or visible.
 */
#include "platform/menu/TMenuItem.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace platform {
namespace {

// The search is depth-first in item order, so when two items share a shortcut the first one found
// wins; only single-key sequences are compared, so a multi-key shortcut never matches.
TMenuItem* findByShortCut(TMenuItem* item, const QKeyCombination& pressed)
{
    for (TMenuItem* child : item->Items()) {
        const QKeySequence shortCut = child->ShortCut();
        if (shortCut.count() == 1 && shortCut[0] == pressed)
            return child;
        if (TMenuItem* found = findByShortCut(child, pressed))
            return found;
    }
    return nullptr;
}

} // namespace

TMainMenu::TMainMenu(QMainWindow* window) : QObject(window), window_(window)
{
    // The filter sits on the application rather than on the window, so it sees keys before the
    // focused widget does.
    QCoreApplication::instance()->installEventFilter(this);
}

TMainMenu::~TMainMenu()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
    ClearBuilt();
}

// Builds the item's face in the container and returns the object that owns it.
QObject* TMainMenu::BuildItem(QWidget* container, TMenuItem* item)
{
    QObject* owner = nullptr;
    QAction* action = nullptr;
    // An item with children becomes a submenu, built recursively; its menuAction belongs to the
    // menu, so deleting the menu also removes its entry from the bar.
    if (!item->Items().empty()) {
        auto* menu = new QMenu(container);
        for (TMenuItem* child : item->Items())
            BuildItem(menu, child);
        owner = menu;
        action = menu->menuAction();
    } else {
        action = new QAction(container);
        owner = action;
        if (item->IsSeparator()) {
            action->setSeparator(true);
        } else {
            // Qt toggles a checkable action on its own; the item's state is the one shown.
            QObject::connect(action, &QAction::triggered, item, [item] {
                // The handler may delete the item; the QPointer catches that before UpdateAction
                // touches it, and UpdateAction then puts back the check state Qt toggled on its
                // own.
                QPointer<TMenuItem> alive(item);
                item->Click();
                if (alive)
                    item->UpdateAction();
            });
        }
    }
    container->addAction(action);
    item->action_ = action;
    item->UpdateAction();
    return owner;
}

void TMainMenu::ClearBuilt()
{
    // A QPointer becomes null when Qt has already deleted its object, and deleting null does
    // nothing.
    for (const QPointer<QObject>& owner : built_)
        delete owner.data();
    built_.clear();
}

void TMainMenu::Rebuild()
{
    ClearBuilt();
    QMenuBar* bar = window_->menuBar();
    // Only the top-level menus and actions are recorded, since each submenu owns everything built
    // inside it.
    for (TMenuItem* item : root_.Items())
        built_.emplace_back(BuildItem(bar, item));
}

TMenuItem* TMainMenu::FindShortCut(const QKeyEvent* event)
{
    // Keypad and other modifier bits are masked out, so a key typed on the keypad matches the same
    // shortcut as the main keyboard.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == 0 || event->key() == Qt::Key_unknown)
        return nullptr;
    return findByShortCut(&root_, QKeyCombination(modifiers, Qt::Key(event->key())));
}

bool TMainMenu::IsShortCut(QKeyEvent* event)
{
    TMenuItem* item = FindShortCut(event);
    if (!item)
        return false;
    // The walk runs up to the root, so a disabled enclosing menu also takes the key without
    // running the item.
    for (TMenuItem* enclosing = item; enclosing && enclosing != &root_; enclosing = enclosing->Parent())
        if (!enclosing->Enabled())
            return true;
    item->Click();
    return true;
}

// Keys for any widget of the window pass here before the widget sees them. Claiming the
// shortcut override keeps Qt's own shortcuts off the keys this menu answers.
bool TMainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees events for every object in the application; only widgets inside this menu's
    // window are handled.
    if (!widget || widget->window() != window_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Accepting the override keeps Qt's shortcut map from firing and lets the key arrive as a
    // KeyPress, which then comes back through this filter and runs the item.
    if (event->type() == QEvent::ShortcutOverride) {
        if (!FindShortCut(key))
            return false;
        key->accept();
        return true;
    }
    return IsShortCut(key);
}

} // namespace platform
