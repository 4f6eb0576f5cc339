#include "TformView.h"

#include "platform/app/TApplication.h"
#include "support/RegistryHelpers.h"
#include "support/WindowDefaults.h"

#include <QCloseEvent>
#include <QEvent>

using platform::HKEY_CURRENT_USER;

namespace {

// The main window's own window-defaults key; key names ignore case, so the window state
// and bounds stored under the class name land here too.
const QString kSettingsKey = QString::fromLatin1(kWindowDefaultsKey) + "TFORMVIEW";

// "0" means word wrap on; every other text, the empty one included, means off.
const QString kWordWrapOn = QStringLiteral("0");
const QString kWordWrapOff = QStringLiteral("1");

} // namespace

void TformView::TransferSettings(bool load)
{
    platform::TWPAttributeFont& font = MainwpText->AttributeFont();
    if (load) {
        font.SetName(ReadRegString(HKEY_CURRENT_USER, kSettingsKey, "Font"));
        font.SetSize(ReadRegInteger(HKEY_CURRENT_USER, kSettingsKey, "Size", 10));
        FontDialog1->Font.Name = font.Name();
        FontDialog1->Font.Size = font.Size();
        WordWrap1->SetChecked(ReadRegString(HKEY_CURRENT_USER, kSettingsKey, "WordWrap") == kWordWrapOn);
        MainwpText->SetWordWrap(WordWrap1->Checked());
        return;
    }
    // A key the user may not write stores nothing and, at the close, says nothing.
    if (!RegKeyWritable(HKEY_CURRENT_USER, kSettingsKey))
        return;
    WriteRegString(HKEY_CURRENT_USER, kSettingsKey, "Font", font.Name());
    WriteRegInteger(HKEY_CURRENT_USER, kSettingsKey, "Size", font.Size());
    WriteRegString(HKEY_CURRENT_USER, kSettingsKey, "WordWrap", WordWrap1->Checked() ? kWordWrapOn : kWordWrapOff);
}

void TformView::FormActivate(QObject*)
{
    if (!FirstActivation)
        return;
    // Cleared first, so a failing load is not tried again at the next activation.
    FirstActivation = false;
    TransferSettings(true);
    RestoreWindowDefaults(*this);
}

void TformView::FormClose(QObject*, QCloseEvent&)
{
    SaveWindowDefaults(*this);
    TransferSettings(false);
}

void TformView::WordWrap1Click(QObject*)
{
    WordWrap1->SetChecked(!WordWrap1->Checked());
    MainwpText->SetWordWrap(WordWrap1->Checked());
}

void TformView::Font1Click(QObject*)
{
    if (FontDialog1->Execute())
        ApplyViewFont();
}

bool TformView::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        platform::TApplication::instance().Guard([this] { FormActivate(this); });
    return handled;
}

void TformView::closeEvent(QCloseEvent* event)
{
    platform::TApplication::instance().Guard([this, event] { FormClose(this, *event); });
    // The main window's close ends the program, whatever the close handler met.
    event->accept();
}
