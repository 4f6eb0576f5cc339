// The rich-text view against QTextEdit on the same realistic plain text, warmed (in one
// process, after a first load): from a fresh load
// to the first painted screen, from a jump (Ctrl+End, or the caret put in the middle of the
// text) on a freshly loaded text to the painted screen, and a steady repaint of one screen.
// Prints medians and ratios.
//
// Usage: ViewWidgetBench [megabytes] [runs]

#include "common/Inputs.h"
#include "common/QtPeer.h"
#include "platform/richtext/layout/FontResolver.h"
#include "platform/richtext/view/RichTextWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using platform::richtext::CharAttributes;
using platform::richtext::RichTextWidget;

constexpr int kSteadyRepaints = 20;
const QSize kWindowSize(800, 600);

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void paintScreen(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
}

struct Timings {
    double firstScreen = 0;
    double jumpToEnd = 0;
    double jumpToMiddle = 0;
    double steadyRepaint = 0;
};

// The steps every contender takes, each timed up to its painted screen.
class Contender {
public:
    virtual ~Contender() = default;
    virtual QAbstractScrollArea& widget() = 0;
    virtual void load(const QString& path) = 0;
    virtual void putCaretInTheMiddle() = 0;

    double showFirstScreen(const QString& path)
    {
        return millisecondsOf([&] {
            load(path);
            widget().resize(kWindowSize);
            widget().show();
            paintScreen(widget());
        });
    }

    double jumpToEnd()
    {
        return millisecondsOf([&] {
            QKeyEvent ctrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(&widget(), &ctrlEnd);
            paintScreen(widget());
        });
    }

    double jumpToMiddle()
    {
        return millisecondsOf([&] {
            putCaretInTheMiddle();
            paintScreen(widget());
        });
    }

    double steadyRepaint()
    {
        return millisecondsOf([&] {
            for (int i = 0; i < kSteadyRepaints; ++i)
                paintScreen(widget());
        }) / kSteadyRepaints;
    }

    // A jump that did not scroll measured nothing.
    bool scrolled() const { return const_cast<Contender*>(this)->widget().verticalScrollBar()->value() > 0; }
};

class OurView : public Contender {
public:
    OurView()
    {
        view_.engine().setDefaultAttributes(bench::viewDefault());
        view_.engine().clear();   // the insertion point takes the defaults, and so does the loaded text
    }
    QAbstractScrollArea& widget() override { return view_; }
    void load(const QString& path) override
    {
        view_.engine().loadFile(path);
        view_.refresh();
    }
    void putCaretInTheMiddle() override
    {
        view_.engine().setCaret(view_.engine().textLength() / 2);
        view_.ensureCaretVisible();
    }

private:
    RichTextWidget view_;
};

class TextEditView : public Contender {
public:
    TextEditView() { bench::prepare(edit_); }
    QAbstractScrollArea& widget() override { return edit_; }
    void load(const QString& path) override { edit_.setPlainText(bench::plainTextOf(path)); }
    void putCaretInTheMiddle() override
    {
        QTextCursor cursor = edit_.textCursor();
        cursor.setPosition(edit_.document()->characterCount() / 2);
        edit_.setTextCursor(cursor);
        edit_.ensureCursorVisible();
    }

private:
    QTextEdit edit_;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each jump starts from a freshly loaded text, so neither contender has laid it out yet
// beyond the first screen.
template <typename T>
Timings measure(const QString& path, int runs)
{
    std::vector<double> first, end, middle, steady;
    for (int i = 0; i < runs; ++i) {
        auto toEnd = std::make_unique<T>();
        first.push_back(toEnd->showFirstScreen(path));
        end.push_back(toEnd->jumpToEnd());
        steady.push_back(toEnd->steadyRepaint());
        auto toMiddle = std::make_unique<T>();
        toMiddle->showFirstScreen(path);
        middle.push_back(toMiddle->jumpToMiddle());
        if (!toEnd->scrolled() || !toMiddle->scrolled())
            std::fprintf(stderr, "warning: a jump did not scroll\n");
    }
    return {median(first), median(end), median(middle), median(steady)};
}

void printRow(const char* what, double ours, double theirs)
{
    std::printf("%-22s %12.2f %12.2f %10.1fx\n", what, ours, theirs, theirs / ours);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    QTemporaryDir dir;
    const QString path = dir.filePath("generated.txt");
    const QByteArray text = bench::realisticText(qsizetype(megabytes) * 1024 * 1024);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();

    std::printf("realistic text, %.1f MB, median of %d runs, milliseconds\n", text.size() / 1e6, runs);
    const Timings ours = measure<OurView>(path, runs);
    const Timings theirs = measure<TextEditView>(path, runs);
    std::printf("%-22s %12s %12s %11s\n", "", "view", "QTextEdit", "speed-up");
    printRow("load to first screen", ours.firstScreen, theirs.firstScreen);
    printRow("Ctrl+End to screen", ours.jumpToEnd, theirs.jumpToEnd);
    printRow("middle to screen", ours.jumpToMiddle, theirs.jumpToMiddle);
    printRow("steady repaint", ours.steadyRepaint, theirs.steadyRepaint);
    return 0;
}
