/*
 * Tests how the application turns exceptions into error boxes. It covers the rule for a closing
 * full stop, the request HandleException shows, exceptions thrown from queued event-loop calls,
 * and the Guarded and Guard wrappers. Each test queues OK answers on ScriptedDialogs and reads
 * back the recorded message requests.
 */
#include "common/ScriptedDialogs.h"
#include "platform/app/TApplication.h"
#include "platform/core/Exception.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;
using testing_env::ScriptedDialogs;

namespace {

struct TextCase {
    const char* message;
    const char* shown;
};

TEST(ErrorBox, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    // A full stop is added only when the last character sorts after '.': '9', letters and '/' do;
    // ')', '!', '-', the blank and the quote sort before it. An empty text stays empty, and "end."
    // ends on '.' itself, so it gets no second stop.
    const TextCase cases[] = {
        {"abc", "abc."},
        {"x9", "x9."},
        {"Cannot open file /tmp/a b.txt", "Cannot open file /tmp/a b.txt."},
        {"ends in a slash/", "ends in a slash/."},      // '/' follows '.'
        {"Invalid data type for 'Size'", "Invalid data type for 'Size'"},
        {"end.", "end."},
        {"", ""},
        {"(see above)", "(see above)"},                  // ')' precedes '.'
        {"Stop!", "Stop!"},
        {"a-", "a-"},
        {"trailing blank ", "trailing blank "},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(TApplication::ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << "message: " << c.message;
}

TEST(ErrorBox, ShowsTheMessageUnderTheTitleWithOneOkButton)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(mrOk);
    dialogs.answerMessage(mrOk);
    TApplication::instance().SetTitle("Corvanta File Viewer");

    // A platform exception and a plain std::runtime_error both produce a box, each through the
    // same full-stop rule.
    TApplication::instance().HandleException(EFOpenError("Cannot open file /x/missing.txt"));
    TApplication::instance().HandleException(std::runtime_error("plain failure"));

    const auto shown = dialogs.messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Corvanta File Viewer");
    EXPECT_EQ(shown[0].text, "Cannot open file /x/missing.txt.");
    EXPECT_EQ(shown[0].type, mtError);
    // The box offers exactly one OK button, which is also the default.
    EXPECT_EQ(shown[0].buttons, QList<TMsgDlgBtn>{mbOK});
    EXPECT_EQ(shown[0].defaultButton, mbOK);
    EXPECT_EQ(shown[1].text, "plain failure.");
}

// Exceptions must not cross Qt's widget code (built without exception support, it would
// skip its own clean-up), so the handler here is a queued call delivered by the event loop.
TEST(ErrorBox, AnExceptionLeavingAnEventHandlerIsShownAndTheRunGoesOn)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(mrOk);
    TApplication::instance().SetTitle("Torvessa File Viewer");
    QObject receiver;
    bool laterEventHandled = false;
    QMetaObject::invokeMethod(
        &receiver, [] { throw EClassNotFound("Class TWPHTMLReader not found"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&receiver, [&] { laterEventHandled = true; }, Qt::QueuedConnection);

    // One ProcessMessages delivers both queued calls; the exception in between becomes exactly one
    // message.
    TApplication::instance().ProcessMessages();

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].caption, "Torvessa File Viewer");
    EXPECT_EQ(dialogs.messages()[0].text, "Class TWPHTMLReader not found.");
    EXPECT_TRUE(laterEventHandled);
}

TEST(Guard, AGuardedButtonHandlerShowsItsErrorAndTheButtonWorksOn)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(mrOk);
    QPushButton button("Open");
    int clicks = 0;
    // Guarded turns the first click's exception into a box instead of letting it leave the slot;
    // the second click shows the connection still works.
    QObject::connect(&button, &QPushButton::clicked, Guarded([&] {
        if (++clicks == 1)
            throw EFOpenError("Cannot open file /data/held.txt");
    }));
    button.show();

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Cannot open file /data/held.txt.");
    // The button must not be left pressed after its handler threw.
    EXPECT_FALSE(button.isDown());
}

TEST(Guard, ShowsWhatTheWorkThrowsAndNothingOtherwise)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(mrOk);
    bool ran = false;

    TApplication::instance().Guard([&] { ran = true; });
    EXPECT_TRUE(ran);
    // Work that does not throw shows nothing, so the single queued OK is left for the second call.
    EXPECT_TRUE(dialogs.shown().empty());

    TApplication::instance().Guard([] { throw Exception("Invalid data type for 'Current Practice'"); });
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // This text ends in a quote, which sorts before '.', so no full stop is added.
    EXPECT_EQ(dialogs.messages()[0].text, "Invalid data type for 'Current Practice'");
}

} // namespace
