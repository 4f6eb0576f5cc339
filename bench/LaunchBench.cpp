// From process start to the first painted screen of the viewer's main window holding a
// realistic plain text, one fresh process per load with the file in the page cache, against
// a QTextEdit viewer started the same way; the peak memory of each process above that of the
// viewer on an empty file; Ctrl+End to its painted screen. Then the same for 1, 10, 100 and
// 1000 MB, to show how time and memory grow.
//
// Usage: LaunchBench [runs] [largest megabytes]
// A child, started by the bench: LAUNCH_BENCH_AS=viewer|textedit [LAUNCH_BENCH_JUMP=1] LaunchBench FILE

#include "common/Inputs.h"
#include "common/Measure.h"
#include "common/QtPeer.h"
#include "platform/richtext/TWPRichText.h"
#include "viewer/TformView.h"
#include "viewer/ViewerRun.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Measures how long the viewer takes to start, and how much memory it uses, across fresh
// processes. The same executable acts as parent or as child, chosen by LAUNCH_BENCH_AS. Each child
// runs the viewer or a QTextEdit window, waits for the first paint through AfterPaint, and may
// send Ctrl+End and wait for the next paint. It then prints five figures and ends at once. launch
// reads those figures against the time it started the child, launches keeps the median of each
// over several runs, and printRows sets every size against the empty-file start.
constexpr double kMB = 1024.0 * 1024.0;
constexpr const char* kRoleVariable = "LAUNCH_BENCH_AS";
constexpr const char* kJumpVariable = "LAUNCH_BENCH_JUMP";
// QTextEdit takes minutes to reach the end of larger files, and to open the largest.
constexpr int kLargestTextEditJumpMegabytes = 10;

// CLOCK_MONOTONIC is one clock for the whole system, so a reading in the child can be subtracted
// from one taken in the parent.
long long monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Calls `then` once the next paint of `target` is done.
class AfterPaint : public QObject {
public:
    // Installed on the whole application, so it sees the target's paint events before the target
    // handles them.
    explicit AfterPaint(QWidget* target) : target_(target) { qApp->installEventFilter(this); }

    void next(std::function<void()> then) { then_ = std::move(then); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // std::exchange clears then_, so each next fires once. The zero timer runs the callback
        // after the paint has been handled, not from inside the filter. Returning false lets every
        // event go on to its target.
        if (then_ && watched == target_ && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        return false;
    }

private:
    QWidget* target_;
    std::function<void()> then_;
};

// In the child: when the first screen is painted, then, if asked for, Ctrl+End and its
// screen, the peak memory at each, and whether the jump scrolled; then the process ends at once.
void measureScreens(QAbstractScrollArea& view, AfterPaint& painted)
{
    // Prints firstScreen, firstPeak, jump ms, end peak and scrolled. With no jump, -1 stands for
    // the jump and the first peak repeats as the end peak. stdout is flushed before _Exit, which
    // ends the process without running destructors and need not flush stdio buffers.
    painted.next([&] {
        const long long firstScreen = monotonicNanoseconds();
        const long long firstPeak = bench::peakResidentBytes();
        if (qEnvironmentVariableIsEmpty(kJumpVariable)) {
            std::printf("%lld %lld -1 %lld 0\n", firstScreen, firstPeak, firstPeak);
            std::fflush(stdout);
            std::_Exit(0);
        }
        const long long pressed = monotonicNanoseconds();
        // Armed before the key is sent, so the paint that Ctrl+End causes triggers it. It captures
        // the figures by value, because the outer callback's locals are gone by the time it runs.
        // Scrolled means the scroll bar left zero.
        painted.next([&view, firstScreen, firstPeak, pressed] {
            const double jump = (monotonicNanoseconds() - pressed) / 1e6;
            std::printf("%lld %lld %.3f %lld %d\n", firstScreen, firstPeak, jump, bench::peakResidentBytes(),
                        view.verticalScrollBar()->value() > 0);
            std::fflush(stdout);
            std::_Exit(0);
        });
        QKeyEvent ctrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        // sendEvent delivers the key to the view at once, so the time taken after pressed covers
        // handling the key and the next paint.
        QApplication::sendEvent(&view, &ctrlEnd);
    });
}

// The viewer as its main runs it, its file named on the command line.
int runMeasuredViewer(int argc, char** argv)
{
    // Held outside the callback, so the filter stays alive for the whole run of runViewer.
    std::unique_ptr<AfterPaint> painted;
    return runViewer(argc, argv, [&](TformView& mainWindow) {
        painted = std::make_unique<AfterPaint>(mainWindow.MainwpText->viewport());
        measureScreens(*mainWindow.MainwpText, *painted);
    });
}

// A main window around a read-only QTextEdit that shows the file named on the command line.
int runTextEdit(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* edit = new QTextEdit;
    bench::prepare(*edit);
    window.setCentralWidget(edit);
    // The text is set and the callbacks armed before show, so the first paint already has the text
    // in it and is the one that gets caught.
    edit->setPlainText(bench::plainTextOf(QString::fromLocal8Bit(argv[1])));
    window.resize(800, 600);
    AfterPaint painted(edit->viewport());
    measureScreens(*edit, painted);
    window.show();
    window.activateWindow();
    return application.exec();
}

struct Launch {
    double firstScreen = 0;   // milliseconds from the process's start
    long long firstPeak = 0;  // bytes
    double jump = 0;          // Ctrl+End to its screen, milliseconds
    long long jumpPeak = 0;
    bool scrolled = false;
};

// Points XDG_CONFIG_HOME at the bench's own temporary directory and records the time just before
// starting the child. For example, a start at 5000000000 ns and a child reading of 5120000000 ns
// give 120.0 ms. Output that does not hold all five fields stops the bench with the child's
// stderr.
Launch launch(const QString& role, const QString& path, const QString& config, bool jump)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kRoleVariable, role);
    if (jump)
        environment.insert(kJumpVariable, "1");
    environment.insert("XDG_CONFIG_HOME", config);
    child.setProcessEnvironment(environment);
    const long long started = monotonicNanoseconds();
    child.start(QCoreApplication::applicationFilePath(), {path});
    child.waitForFinished(-1);
    long long firstScreen = 0;
    Launch result;
    int scrolled = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %lld %lf %lld %d", &firstScreen,
                    &result.firstPeak, &result.jump, &result.jumpPeak, &scrolled) != 5)
        qFatal("the %s child gave no figures: %s", qPrintable(role), child.readAllStandardError().constData());
    result.firstScreen = (firstScreen - started) / 1e6;
    result.scrolled = scrolled != 0;
    return result;
}

// Sorts a copy and takes the upper middle: with four values, index 2 is the third smallest. Every
// caller passes at least one value, since runs is at least 1.
template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of each figure over `runs` fresh processes.
Launch launches(const QString& role, const QString& path, const QString& config, int runs, bool jump)
{
    std::vector<double> first, jumps;
    std::vector<long long> firstPeak, jumpPeak;
    bool scrolled = true;
    for (int i = 0; i < runs; ++i) {
        const Launch one = launch(role, path, config, jump);
        first.push_back(one.firstScreen);
        jumps.push_back(one.jump);
        firstPeak.push_back(one.firstPeak);
        jumpPeak.push_back(one.jumpPeak);
        scrolled = scrolled && one.scrolled;
    }
    return {median(first), median(firstPeak), median(jumps), median(jumpPeak), scrolled};
}

double readMilliseconds(const QString& path, int runs)
{
    const QByteArray name = QFile::encodeName(path);
    // An untimed read first, so each timed read finds the file already in the page cache.
    bench::readAndCountLines(name.constData());   // into the page cache
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(bench::secondsFor([&] { bench::readAndCountLines(name.constData()); }) * 1000);
    return median(times);
}

QString writeRealisticText(const QTemporaryDir& dir, int megabytes)
{
    constexpr int kPartMegabytes = 10;
    const QString path = dir.filePath(QString("realistic-%1MB.txt").arg(megabytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Written in parts of at most 10 MB, each part with its own second argument part + 1. For
    // example, 25 MB gives parts of 10, 10 and 5, and 1000 MB gives 100 parts, so the text is
    // never held in memory all at once.
    for (int part = 0; part * kPartMegabytes < megabytes; ++part) {
        const int size = std::min(kPartMegabytes, megabytes - part * kPartMegabytes);
        const QByteArray text = bench::realisticText(qsizetype(size) * 1024 * 1024, static_cast<quint32>(part + 1));
        if (file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

struct Row {
    int megabytes = 0;
    double fileMB = 0;
    double read = 0;
    Launch viewer;
    Launch textEdit;
    bool withTextEdit = false;
};

// Memory in MB above the viewer's peak on the empty file.
double megabytesAbove(long long peak, const Launch& empty) { return (peak - empty.firstPeak) / kMB; }

void printRows(const std::vector<Row>& rows, const Launch& empty)
{
    std::printf("\nlaunch to first screen, fresh processes, file in the page cache (medians; ms; peak memory in MB "
                "above the viewer on an empty file)\n");
    std::printf("  %7s %7s %9s %16s %8s %11s %8s %9s %9s %11s\n", "file MB", "read", "viewer", "target", "x(empty", "peak first",
                "x file", "Ctrl+End", "peak end", "QTextEdit");
    std::printf("  %7s %7s %9s %16s %8s %11s %8s %9s %9s %11s\n", "", "", "", "(k*empty+read)", "+read)", "", "", "", "x file",
                "");
    for (const Row& row : rows) {
        // The target is k times the empty start plus the read time, with k = 3.0 from 100 MB up
        // and 1.3 below. For example, a 200 ms empty start and a 30 ms read at 10 MB give 1.3 *
        // 200 + 30 = 290 ms.
        const double factor = row.megabytes >= 100 ? 3.0 : 1.3;
        const double target = factor * empty.firstScreen + row.read;
        const double firstPeak = megabytesAbove(row.viewer.firstPeak, empty);
        std::printf("  %7.1f %7.1f %9.1f %7.1f k=%.1f %s %8.2f %11.1f %8.2f %9.1f %9.2f", row.fileMB, row.read,
                    row.viewer.firstScreen, target, factor, row.viewer.firstScreen <= target ? "met " : "MISS",
                    row.viewer.firstScreen / (empty.firstScreen + row.read), firstPeak, firstPeak / row.fileMB,
                    row.viewer.jump, megabytesAbove(row.viewer.jumpPeak, empty) / row.fileMB);
        if (row.withTextEdit)
            std::printf(" %11.1f", row.textEdit.firstScreen);
        std::printf("%s\n", row.viewer.scrolled ? "" : "  (Ctrl+End did not scroll)");
    }
    std::printf("\nQTextEdit viewer against ours: first screen, peak memory there, Ctrl+End\n");
    std::printf("  %7s %9s %12s %7s %10s %12s %7s %10s %12s\n", "file MB", "ours ms", "QTextEdit ms", "ratio", "ours MB",
                "QTextEdit MB", "ratio", "ours ms", "QTextEdit ms");
    for (const Row& row : rows) {
        if (!row.withTextEdit)
            continue;
        const double ours = megabytesAbove(row.viewer.firstPeak, empty);
        const double theirs = megabytesAbove(row.textEdit.firstPeak, empty);
        std::printf("  %7.1f %9.1f %12.1f %6.1fx %10.1f %12.1f %6.1fx %10.1f ", row.fileMB, row.viewer.firstScreen,
                    row.textEdit.firstScreen, row.textEdit.firstScreen / row.viewer.firstScreen, ours, theirs,
                    theirs / ours, row.viewer.jump);
        // A QTextEdit child run with no jump printed -1, shown here as not run.
        if (row.textEdit.jump >= 0)
            std::printf("%12.1f\n", row.textEdit.jump);
        else
            std::printf("%12s\n", "not run");
    }
    std::printf("\nscaling: what each size adds to the empty start\n");
    std::printf("  %7s %10s %10s %14s %12s %14s %12s\n", "file MB", "added ms", "ms per MB", "peak first MB", "per MB",
                "peak end MB", "per MB");
    for (const Row& row : rows) {
        const double added = row.viewer.firstScreen - empty.firstScreen;
        const double first = megabytesAbove(row.viewer.firstPeak, empty);
        const double end = megabytesAbove(row.viewer.jumpPeak, empty);
        std::printf("  %7.1f %10.1f %10.3f %14.1f %12.3f %14.1f %12.3f\n", row.fileMB, added, added / row.fileMB, first,
                    first / row.fileMB, end, end / row.fileMB);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray role = qgetenv(kRoleVariable);
    if (role == "viewer")
        return runMeasuredViewer(argc, argv);
    if (role == "textedit")
        return runTextEdit(argc, argv);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    // Runs default to 7 and are at least 1; the largest size defaults to 1000 MB.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int largest = argc > 2 ? std::atoi(argv[2]) : 1000;
    QTemporaryDir dir;
    const QString config = dir.filePath("config");

    const QString emptyFile = dir.filePath("empty.txt");
    QFile(emptyFile).open(QIODevice::WriteOnly);
    launch("viewer", emptyFile, config, false);   // the settings database made once, as on any later start
    const Launch empty = launches("viewer", emptyFile, config, runs, false);
    std::printf("empty file: first screen %.1f ms, peak %.1f MB (median of %d fresh processes)\n", empty.firstScreen,
                empty.firstPeak / kMB, runs);

    std::vector<Row> rows;
    for (int megabytes : {1, 10, 100, 1000}) {
        if (megabytes > largest)
            break;
        Row row;
        row.megabytes = megabytes;
        const QString path = writeRealisticText(dir, megabytes);
        row.fileMB = QFileInfo(path).size() / kMB;
        // The largest is run once.
        const int times = megabytes >= 1000 ? 1 : runs;
        row.read = readMilliseconds(path, times);
        row.viewer = launches("viewer", path, config, times, true);
        // QTextEdit is left out at 1000 MB, and gets Ctrl+End only up to
        // kLargestTextEditJumpMegabytes.
        row.withTextEdit = megabytes < 1000;
        if (row.withTextEdit)
            row.textEdit = launches("textedit", path, config, times, megabytes <= kLargestTextEditJumpMegabytes);
        std::printf("  %d MB done\n", megabytes);
        std::fflush(stdout);
        rows.push_back(row);
        // Each size's file is removed once its row is measured.
        QFile::remove(path);
    }
    printRows(rows, empty);
    return 0;
}
