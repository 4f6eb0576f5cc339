// From process start to the first painted screen of the viewer's main window holding a
// realistic plain text, one fresh process per load with the file in the page cache, against
// a QTextEdit viewer started the same way; the peak memory of each process above that of the
// viewer on an empty file; Ctrl+End to its painted screen. Then the same for 1, 10, 100 and
// 1000 MB, to show how time and memory grow.
//
// Usage: LaunchBench [runs] [largest megabytes]
// A child, started by the bench: LAUNCH_BENCH_AS=viewer|textedit LaunchBench FILE

#include "common/Inputs.h"
#include "common/Measure.h"
#include "common/QtPeer.h"
#include "platform/app/TApplication.h"
#include "platform/richtext/TWPRichText.h"
#include "support/StartupSettings.h"
#include "viewer/TTextRep.h"
#include "viewer/TformSearch.h"
#include "viewer/TformView.h"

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
#include <vector>

namespace {

constexpr double kMB = 1024.0 * 1024.0;
constexpr const char* kRoleVariable = "LAUNCH_BENCH_AS";

long long monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Calls `then` once the next paint of `target` is done.
class AfterPaint : public QObject {
public:
    explicit AfterPaint(QWidget* target) : target_(target) { qApp->installEventFilter(this); }

    void next(std::function<void()> then) { then_ = std::move(then); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (then_ && watched == target_ && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        return false;
    }

private:
    QWidget* target_;
    std::function<void()> then_;
};

// In the child: when the first screen is painted, then Ctrl+End and its screen, the peak
// memory at each, and whether the jump scrolled; then the process ends at once.
void measureScreens(QAbstractScrollArea& view, AfterPaint& painted)
{
    painted.next([&] {
        const long long firstScreen = monotonicNanoseconds();
        const long long firstPeak = bench::peakResidentBytes();
        const long long pressed = monotonicNanoseconds();
        painted.next([&view, firstScreen, firstPeak, pressed] {
            const double jump = (monotonicNanoseconds() - pressed) / 1e6;
            std::printf("%lld %lld %.3f %lld %d\n", firstScreen, firstPeak, jump, bench::peakResidentBytes(),
                        view.verticalScrollBar()->value() > 0);
            std::fflush(stdout);
            std::_Exit(0);
        });
        QKeyEvent ctrlEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(&view, &ctrlEnd);
    });
}

// The viewer as its main builds it, its file named on the command line.
int runViewer(int argc, char** argv)
{
    platform::QtApplication qtApplication(argc, argv);
    StartupDateSettings();
    RegisterGridButton();
    platform::TApplication::instance().SetTitle("Corvanta File Viewer");
    TformView mainWindow;
    formSearch = new TformSearch;
    TTextRep textRep;
    TextRep = &textRep;
    AfterPaint painted(mainWindow.MainwpText->viewport());
    measureScreens(*mainWindow.MainwpText, painted);
    mainWindow.show();
    mainWindow.activateWindow();
    return qtApplication.exec();
}

// A main window around a read-only QTextEdit that shows the file named on the command line.
int runTextEdit(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* edit = new QTextEdit;
    bench::prepare(*edit);
    window.setCentralWidget(edit);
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

Launch launch(const QString& role, const QString& path, const QString& config)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kRoleVariable, role);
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

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of each figure over `runs` fresh processes.
Launch launches(const QString& role, const QString& path, const QString& config, int runs)
{
    std::vector<double> first, jump;
    std::vector<long long> firstPeak, jumpPeak;
    bool scrolled = true;
    for (int i = 0; i < runs; ++i) {
        const Launch one = launch(role, path, config);
        first.push_back(one.firstScreen);
        jump.push_back(one.jump);
        firstPeak.push_back(one.firstPeak);
        jumpPeak.push_back(one.jumpPeak);
        scrolled = scrolled && one.scrolled;
    }
    return {median(first), median(firstPeak), median(jump), median(jumpPeak), scrolled};
}

double readMilliseconds(const QString& path, int runs)
{
    const QByteArray name = QFile::encodeName(path);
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

void printRows(const std::vector<Row>& rows, const Launch& empty)
{
    std::printf("\nlaunch to first screen, fresh process, file in the page cache (medians; ms, MB above the "
                "empty viewer)\n");
    std::printf("  %8s %8s %10s %22s %10s %10s %14s %10s %12s\n", "file MB", "read", "viewer", "target (k x empty + read)",
                "/(empty+read)", "peak MB", "peak/file", "Ctrl+End", "QTextEdit");
    for (const Row& row : rows) {
        const double factor = row.megabytes >= 100 ? 3.0 : 1.3;
        const double target = factor * empty.firstScreen + row.read;
        const double peak = (row.viewer.jumpPeak - empty.firstPeak) / kMB;
        std::printf("  %8.1f %8.1f %10.1f %12.1f (k=%.1f) %s %10.2f %10.1f %14.2f %10.1f%s", row.fileMB, row.read,
                    row.viewer.firstScreen, target, factor, row.viewer.firstScreen <= target ? "met " : "MISS",
                    row.viewer.firstScreen / (empty.firstScreen + row.read), peak, peak / row.fileMB, row.viewer.jump,
                    row.viewer.scrolled ? "" : " (did not scroll)");
        if (row.withTextEdit)
            std::printf(" %12.1f", row.textEdit.firstScreen);
        std::printf("\n");
    }
    std::printf("\nQTextEdit viewer against ours\n");
    std::printf("  %8s %12s %12s %10s %14s %14s %10s %12s\n", "file MB", "ours ms", "QTextEdit ms", "ratio", "ours peak MB",
                "QTextEdit MB", "ratio", "its Ctrl+End");
    for (const Row& row : rows) {
        if (!row.withTextEdit)
            continue;
        const double ours = (row.viewer.jumpPeak - empty.firstPeak) / kMB;
        const double theirs = (row.textEdit.jumpPeak - empty.firstPeak) / kMB;
        std::printf("  %8.1f %12.1f %12.1f %9.1fx %14.1f %14.1f %9.1fx %12.1f\n", row.fileMB, row.viewer.firstScreen,
                    row.textEdit.firstScreen, row.textEdit.firstScreen / row.viewer.firstScreen, ours, theirs,
                    theirs / ours, row.textEdit.jump);
    }
    std::printf("\nscaling: what each size adds to the empty start\n");
    std::printf("  %8s %14s %12s %16s %14s\n", "file MB", "added ms", "ms per MB", "added peak MB", "peak per MB");
    for (const Row& row : rows) {
        const double added = row.viewer.firstScreen - empty.firstScreen;
        const double peak = (row.viewer.jumpPeak - empty.firstPeak) / kMB;
        std::printf("  %8.1f %14.1f %12.3f %16.1f %14.3f\n", row.fileMB, added, added / row.fileMB, peak,
                    peak / row.fileMB);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray role = qgetenv(kRoleVariable);
    if (role == "viewer")
        return runViewer(argc, argv);
    if (role == "textedit")
        return runTextEdit(argc, argv);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int largest = argc > 2 ? std::atoi(argv[2]) : 1000;
    QTemporaryDir dir;
    const QString config = dir.filePath("config");

    const QString emptyFile = dir.filePath("empty.txt");
    QFile(emptyFile).open(QIODevice::WriteOnly);
    launch("viewer", emptyFile, config);   // the settings database made once, as on any later start
    const Launch empty = launches("viewer", emptyFile, config, runs);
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
        // The largest is run once, and without QTextEdit, whose copy of it would not fit.
        const int times = megabytes >= 1000 ? 1 : runs;
        row.read = readMilliseconds(path, times);
        row.viewer = launches("viewer", path, config, times);
        row.withTextEdit = megabytes < 1000;
        if (row.withTextEdit)
            row.textEdit = launches("textedit", path, config, times);
        std::printf("  %d MB done\n", megabytes);
        std::fflush(stdout);
        rows.push_back(row);
        QFile::remove(path);
    }
    printRows(rows, empty);
    return 0;
}
