/*
 * Implements the scripted modal seam. The constructor installs this object as the seam and the
 * destructor removes it. Answer helpers turn fixed results into scripts and push them onto one
 * queue per kind. Each override records the request twice, once in the combined shown_ list and
 * once in its own per-kind list, then pops the next script through nextAnswer and runs it. When no
 * script is left, the override returns a default cancel-like answer, and the destructor reports
 * any queue that still holds answers.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace testing_env {

using namespace platform;

namespace {

// Takes the next answer, or fails the test for a dialog nobody expected.
template <typename Script>
Script nextAnswer(std::deque<Script>& answers, const char* kind, const QString& detail)
{
    // An empty queue adds a non-fatal failure, so the test keeps running; the null script returned
    // tells the caller to fall back to its cancelled answer.
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected " << kind << " dialog: " << detail.toStdString();
        return nullptr;
    }
    // Scripts are taken from the front, so answers match requests of that kind in the order they
    // were queued.
    Script script = std::move(answers.front());
    answers.pop_front();
    return script;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    ModalSeam::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // The seam is removed before the leftover checks; each check then reports how many answers of
    // its kind were never used.
    ModalSeam::install(nullptr);
    EXPECT_TRUE(messageAnswers_.empty()) << messageAnswers_.size() << " message answer(s) never asked for";
    EXPECT_TRUE(openAnswers_.empty()) << openAnswers_.size() << " open answer(s) never asked for";
    EXPECT_TRUE(fontAnswers_.empty()) << fontAnswers_.size() << " font answer(s) never asked for";
    EXPECT_TRUE(printAnswers_.empty()) << printAnswers_.size() << " print answer(s) never asked for";
}

void ScriptedDialogs::answerMessage(TModalResult result)
{
    // A fixed result becomes a script that ignores the request, so both overloads share one queue.
    answerMessage([result](const MessageRequest&) { return result; });
}

void ScriptedDialogs::answerMessage(MessageScript script)
{
    messageAnswers_.push_back(std::move(script));
}

void ScriptedDialogs::chooseFile(const QString& path, int filterIndex)
{
    // The answer is accepted with the given path and filter index; the header defaults the index
    // to 1.
    answerOpen([path, filterIndex](const OpenRequest&) { return OpenAnswer{true, path, filterIndex}; });
}

void ScriptedDialogs::cancelOpen()
{
    // A value-initialised OpenAnswer stands for a cancelled dialog, the same value returned when
    // no script was queued.
    answerOpen([](const OpenRequest&) { return OpenAnswer{}; });
}

void ScriptedDialogs::answerOpen(OpenScript script)
{
    openAnswers_.push_back(std::move(script));
}

void ScriptedDialogs::chooseFont(const TFont& font)
{
    answerFont([font](const FontRequest&) { return FontAnswer{true, font}; });
}

void ScriptedDialogs::cancelFont()
{
    answerFont([](const FontRequest&) { return FontAnswer{}; });
}

void ScriptedDialogs::answerFont(FontScript script)
{
    fontAnswers_.push_back(std::move(script));
}

void ScriptedDialogs::confirmPrint(TPrintRange range, int fromPage, int toPage, int copies, const QString& printerName)
{
    // The printer and collate setting are copied from the request, so only the range, pages and
    // copies are scripted. For example, confirmPrint(range, 2, 5, 1) keeps the printer the dialog
    // opened with and prints pages 2 to 5 once.
    answerPrint([=](const PrintRequest& request) {
        PrintAnswer answer{true, request.printer, range, fromPage, toPage, copies, request.collate};
        // An empty name keeps the request's printer.
        if (!printerName.isEmpty())
            answer.printer.printerName = printerName;
        return answer;
    });
}

void ScriptedDialogs::cancelPrint()
{
    answerPrint([](const PrintRequest&) { return PrintAnswer{}; });
}

void ScriptedDialogs::answerPrint(PrintScript script)
{
    printAnswers_.push_back(std::move(script));
}

TModalResult ScriptedDialogs::message(const MessageRequest& request)
{
    // Shown has a slot for every kind; only the one matching the kind is filled and the others
    // stay default.
    shown_.push_back({Kind::Message, request, {}, {}, {}});
    messages_.push_back(request);
    const MessageScript script = nextAnswer(messageAnswers_, "message", request.caption + ": " + request.text);
    // Without a script the reply is mrNo if the buttons include No, otherwise mrCancel, so an
    // unexpected Yes/No question reads as No.
    if (!script)
        return request.buttons.contains(mbNo) ? mrNo : mrCancel;
    return script(request);
}

OpenAnswer ScriptedDialogs::open(const OpenRequest& request)
{
    shown_.push_back({Kind::Open, {}, request, {}, {}});
    opens_.push_back(request);
    // The initial folder serves as the failure detail for an unexpected open dialog.
    const OpenScript script = nextAnswer(openAnswers_, "open", request.initialFolder);
    return script ? script(request) : OpenAnswer{};
}

FontAnswer ScriptedDialogs::font(const FontRequest& request)
{
    shown_.push_back({Kind::Font, {}, {}, request, {}});
    fonts_.push_back(request);
    const FontScript script = nextAnswer(fontAnswers_, "font", request.font.Name);
    return script ? script(request) : FontAnswer{};
}

PrintAnswer ScriptedDialogs::print(const PrintRequest& request)
{
    shown_.push_back({Kind::Print, {}, {}, {}, request});
    prints_.push_back(request);
    const PrintScript script = nextAnswer(printAnswers_, "print", request.printer.printerName);
    return script ? script(request) : PrintAnswer{};
}

} // namespace testing_env
