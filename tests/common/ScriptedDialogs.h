#pragma once

#include "platform/dialogs/ModalSeam.h"

#include <deque>
#include <functional>
#include <vector>

namespace testing_env {

// Stands in for every modal dialog while it lives: answers from queues filled by the test and
// keeps a record of each request in the order shown. A request with no queued answer fails
// the test and is answered as cancelled (mrNo, or mrCancel without a No button); so does an
// answer left unused when the script ends.
class ScriptedDialogs : public platform::ModalSeam {
public:
    enum class Kind { Message, Open, Font, Print };
    struct Shown {
        Kind kind;
        platform::MessageRequest message; // when kind is Message
        platform::OpenRequest open;       // when kind is Open
        platform::FontRequest font;       // when kind is Font
        platform::PrintRequest print;     // when kind is Print
    };
    using MessageScript = std::function<platform::TModalResult(const platform::MessageRequest&)>;
    using OpenScript = std::function<platform::OpenAnswer(const platform::OpenRequest&)>;
    using FontScript = std::function<platform::FontAnswer(const platform::FontRequest&)>;
    using PrintScript = std::function<platform::PrintAnswer(const platform::PrintRequest&)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers for the next requests of each kind, in order. A script runs while "the dialog is
    // open" and gives the answer.
    void answerMessage(platform::TModalResult result);
    void answerMessage(MessageScript script);
    void chooseFile(const QString& path, int filterIndex = 1);
    void cancelOpen();
    void answerOpen(OpenScript script);
    void chooseFont(const platform::TFont& font);
    void cancelFont();
    void answerFont(FontScript script);
    // Confirms with the printer the dialog opened on, unless another is named.
    void confirmPrint(platform::TPrintRange range, int fromPage, int toPage, int copies,
                      const QString& printerName = {});
    void cancelPrint();
    void answerPrint(PrintScript script);

    const std::vector<Shown>& shown() const { return shown_; }
    const std::vector<platform::MessageRequest>& messages() const { return messages_; }
    const std::vector<platform::OpenRequest>& opens() const { return opens_; }
    const std::vector<platform::FontRequest>& fonts() const { return fonts_; }
    const std::vector<platform::PrintRequest>& prints() const { return prints_; }

    platform::TModalResult message(const platform::MessageRequest& request) override;
    platform::OpenAnswer open(const platform::OpenRequest& request) override;
    platform::FontAnswer font(const platform::FontRequest& request) override;
    platform::PrintAnswer print(const platform::PrintRequest& request) override;

private:
    std::deque<MessageScript> messageAnswers_;
    std::deque<OpenScript> openAnswers_;
    std::deque<FontScript> fontAnswers_;
    std::deque<PrintScript> printAnswers_;
    std::vector<Shown> shown_;
    std::vector<platform::MessageRequest> messages_;
    std::vector<platform::OpenRequest> opens_;
    std::vector<platform::FontRequest> fonts_;
    std::vector<platform::PrintRequest> prints_;
};

} // namespace testing_env
