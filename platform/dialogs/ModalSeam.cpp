/*
 * Routes every modal interaction through one ModalSeam: current() returns the installed seam or,
 * when none is installed, a function-local QtDialogs. MessageDlg fills a MessageRequest with
 * caption, default button and Esc button from the buttons given and hands it to that seam.
 */
#include "platform/dialogs/ModalSeam.h"

#include "platform/app/TApplication.h"
#include "platform/dialogs/QtDialogs.h"

#include <optional>

namespace platform {
namespace {

ModalSeam* installedSeam = nullptr;

QString captionFor(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirmation");
    case mtCustom: break;
    }
    return TApplication::instance().Title();
}

// The first of the candidates that the box shows, if any.
std::optional<TMsgDlgBtn> firstShown(const QList<TMsgDlgBtn>& buttons,
                                     std::initializer_list<TMsgDlgBtn> candidates)
{
    for (TMsgDlgBtn candidate : candidates)
        if (buttons.contains(candidate))
            return candidate;
    return std::nullopt;
}

} // namespace

ModalSeam& ModalSeam::current()
{
    static QtDialogs realDialogs;
    // The real dialogs are built on first call and kept; the installed seam is not owned, so it
    // must stay alive until install(nullptr).
    return installedSeam ? *installedSeam : realDialogs;
}

void ModalSeam::install(ModalSeam* seam)
{
    installedSeam = seam;
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, const QList<TMsgDlgBtn>& buttons)
{
    MessageRequest request;
    request.caption = captionFor(type);
    request.text = text;
    request.type = type;
    request.buttons = buttons;
    if (const std::optional<TMsgDlgBtn> button = firstShown(buttons, {mbOK, mbYes, mbRetry}))
        request.defaultButton = *button;
    else if (!buttons.isEmpty())
        request.defaultButton = buttons.front();
    // {mbYes, mbNo} makes No the Esc button; {mbAbort, mbRetry, mbIgnore} gets none.
    if (const std::optional<TMsgDlgBtn> button = firstShown(buttons, {mbCancel, mbNo, mbOK})) {
        request.hasCancelButton = true;
        request.cancelButton = *button;
    }
    return ModalSeam::current().message(request);
}

} // namespace platform
