/*
 * Sets up and drives a shown rich-text view for widget tests. SetUp gives the engine a monospaced
 * default font, counts its caret x and y reports, then shows, activates and focuses the window.
 * The helpers rebuild the document, read it back, send keys and map text positions to viewport
 * points. Each change that tests observe is followed by settle(), so queued events and paints have
 * run before anything is checked.
 */
#include "ViewFixture.h"

#include <QCoreApplication>
#include <QTest>

namespace widget_test {

using platform::richtext::CharAttributes;
using platform::richtext::RichTextEngine;
using platform::richtext::TextDocument;

void settle()
{
    // Posted events, such as deferred update requests, are delivered first, and processEvents then
    // runs whatever is pending.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void ViewFixture::SetUp()
{
    CharAttributes defaults;
    defaults.fontName = "Lucida Console";
    defaults.sizeHalfPoints = 22;
    view.engine().setDefaultAttributes(defaults);
    view.engine().onXPosChanged = [this] { ++xReports; };
    view.engine().onYPosChanged = [this] { ++yReports; };
    view.resize(400, 300);
    view.show();
    view.activateWindow();
    // Later key presses only reach the view once its window is active, so the setup stops here if
    // activation never happens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    settle();
}

void ViewFixture::setParagraphs(const std::vector<std::string>& paragraphs)
{
    RichTextEngine& engine = view.engine();
    engine.clear();
    TextDocument& document = engine.document();
    // Right after clear(), the first run of paragraph 0 carries the default attributes, and each
    // appended paragraph reuses that attribute index.
    const int attr = document.runs(0).front().attr;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            document.endParagraph();
        document.append(paragraphs[i], attr);
    }
    engine.documentChanged();
    engine.setCaret(0);
    view.refresh();
    settle();
    // The counters are zeroed after settle(), so caret reports caused by the rebuild itself are
    // not counted by the tests.
    xReports = 0;
    yReports = 0;
}

std::string ViewFixture::allText() const
{
    const TextDocument& document = view.engine().document();
    std::string text;
    for (int p = 0; p < document.paragraphCount(); ++p) {
        if (p > 0)
            text += '\n';
        text += document.text(p);
    }
    return text;
}

void ViewFixture::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&view, static_cast<Qt::Key>(key), modifiers);
}

QPoint ViewFixture::pointOf(int position)
{
    RichTextEngine& engine = view.engine();
    const int caret = engine.caretPosition();
    engine.setCaret(position);
    const QPoint point = view.cursorRect().center();
    engine.setCaret(caret);
    return point;
}

} // namespace widget_test
