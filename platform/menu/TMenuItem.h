#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QWidget;
class QKeyEvent;

namespace platform {

// A menu item as the class library has it: shown or not, enabled or not, a shortcut that
// works through TMainMenu's dispatch whether the item is shown or not. An item belongs to
// its parent item.
class TMenuItem : public QObject {
public:
    TMenuItem(const QString& caption, TMenuItem* parentItem = nullptr,
              const QKeySequence& shortCut = {});
    ~TMenuItem() override;

    QString Caption() const { return caption_; }
    QKeySequence ShortCut() const { return shortCut_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool IsSeparator() const { return caption_ == QLatin1String("-"); }

    TMenuItem* Parent() const { return parent_; }
    const std::vector<TMenuItem*>& Items() const { return items_; }

    std::function<void(QObject*)> OnClick;
    // Runs OnClick, when the item is enabled, through the default exception handling.
    void Click();
    QAction* Action() const { return action_; } // its face in the shown menu, once built

private:
    friend class TMainMenu;
    void UpdateAction();

    QString caption_;
    QKeySequence shortCut_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    QPointer<QAction> action_;
};

// The main menu: builds the window's menu bar from its items and dispatches shortcut keys
// over all items, shown or not. A key matching an item runs it when the item and every
// enclosing item are enabled; a matching disabled item takes the key and does nothing.
// Shortcuts are never registered with Qt, so this dispatch is the only one.
class TMainMenu : public QObject {
public:
    explicit TMainMenu(QMainWindow* window);
    ~TMainMenu() override;
    TMenuItem* Items() { return &root_; }
    void Rebuild();   // after adding items

    // True when the menu took the key.
    bool IsShortCut(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMenuItem* FindShortCut(const QKeyEvent* event);
    static QObject* BuildItem(QWidget* container, TMenuItem* item);
    void ClearBuilt();

    QMainWindow* window_;
    TMenuItem root_{QString()};
    std::vector<QPointer<QObject>> built_; // the menus and bar actions made by Rebuild
};

} // namespace platform
