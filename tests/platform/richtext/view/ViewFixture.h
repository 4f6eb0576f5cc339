#pragma once

#include "platform/richtext/view/RichTextWidget.h"

#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace widget_test {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Lets every queued event, paint requests included, run.
void settle();

// A shown view in a window of its own, with a monospaced default font so columns and x agree.
class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Replaces the text with these paragraphs, all in the default attributes.
    void setParagraphs(const std::vector<std::string>& paragraphs);
    // Every paragraph's text, joined by newlines.
    std::string allText() const;
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The viewport point where the caret shows at that position. Cancels the selection.
    QPoint pointOf(int position);

    platform::richtext::RichTextWidget view;
    int xReports = 0;
    int yReports = 0;
};

} // namespace widget_test
