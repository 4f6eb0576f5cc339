#include "WindowDefaults.h"

#include "platform/registry/TRegistry.h"

#include <QWidget>
#include <functional>

using namespace platform;

namespace {

enum StateCode { kMaximized = 1, kMinimized = 2, kNormal = 3 };

// Forms of any class whose caption starts with this share one key.
const QString kReferringProvider = QStringLiteral("Referring Provid");

QString windowDefaultsKey(const QWidget& form)
{
    const QString name = form.windowTitle().left(kReferringProvider.size()) == kReferringProvider
        ? QStringLiteral("TformRefProvider")
        : QString::fromLatin1(form.metaObject()->className());
    return QString::fromLatin1(kWindowDefaultsKey) + name;
}

int stateCode(Qt::WindowStates state)
{
    if (state & Qt::WindowMinimized)
        return kMinimized;
    return state & Qt::WindowMaximized ? kMaximized : kNormal;
}

void applyStateCode(QWidget& form, int code)
{
    switch (code) {
    case kMaximized: form.setWindowState(Qt::WindowMaximized); break;
    case kMinimized: form.setWindowState(Qt::WindowMinimized); break;
    case kNormal: form.setWindowState(Qt::WindowNoState); break;
    default: break;
    }
}

// The frame's share of the outer size, so that outer bounds can be set through the inner.
QSize frameExtent(const QWidget& form)
{
    return form.frameGeometry().size() - form.size();
}

} // namespace

void SaveWindowDefaults(const QWidget& form)
{
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(windowDefaultsKey(form), true))
        return;
    const QRect bounds = form.frameGeometry();
    registry.WriteInteger("State", stateCode(form.windowState()));
    registry.WriteInteger("Left", bounds.left());
    registry.WriteInteger("Top", bounds.top());
    registry.WriteInteger("Height", bounds.height());
    registry.WriteInteger("Width", bounds.width());
}

void RestoreWindowDefaults(QWidget& form)
{
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(windowDefaultsKey(form), false))
        return;
    // A maximized window that is moved or resized stops being maximized, so one keeps the
    // bounds it has: those stored with a maximized window are its maximized bounds anyway.
    auto applyBound = [&form, &registry](const char* name, const std::function<void(int)>& apply) {
        const int value = registry.ReadInteger(name);
        if (!(form.windowState() & Qt::WindowMaximized))
            apply(value);
    };
    // A minimized window drops bounds given to it, so it is minimized once they are applied
    // and comes back to them when restored.
    int state = 0;
    try {
        state = registry.ReadInteger("State");
        if (state != kMinimized)
            applyStateCode(form, state);
        applyBound("Left", [&form](int left) { form.move(left, form.frameGeometry().top()); });
        applyBound("Top", [&form](int top) { form.move(form.frameGeometry().left(), top); });
        applyBound("Height", [&form](int height) { form.resize(form.width(), height - frameExtent(form).height()); });
        applyBound("Width", [&form](int width) { form.resize(width - frameExtent(form).width(), form.height()); });
    } catch (const Exception&) {
        // What was applied before the first value that could not be read stays.
    }
    if (state == kMinimized)
        applyStateCode(form, kMinimized);
}
