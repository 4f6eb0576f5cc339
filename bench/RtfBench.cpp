// Measures the rich-text engine on a formatted RTF report with tables against QTextDocument
// built from the same content through its cursor: load, layout and page count, as medians of
// warmed runs and as one run in a fresh process, with that process's peak memory.
//
//   QT_QPA_PLATFORM=offscreen RtfBench [megabytes, 10 by default]

#include "common/Inputs.h"
#include "common/Measure.h"
#include "common/QtPeer.h"
#include "common/TableReport.h"
#include "platform/richtext/RichTextEngine.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

using platform::richtext::RichTextEngine;

namespace {

// Bytes in a megabyte, for the sizes the bench prints.
constexpr double kMB = 1024.0 * 1024.0;
// Warmed runs per side; the median of 5 is the third fastest and the median of 3 the second.
constexpr int kOurRuns = 5;
constexpr int kQtRuns = 3;

// Figures of one load. Only loadOurs sets cellParagraphs and laidOutWhole, so the QTextDocument
// side keeps 0 and true.
struct Outcome {
    double seconds = 0;
    int pages = 0;
    int cellParagraphs = 0;   // ours: paragraphs in table cells, to show the tables were read as tables
    bool laidOutWhole = true;
};

// Each call builds a new engine, so every run loads from nothing. The timed span covers setting
// the defaults, loading and the page count. The layout check and the cell count come after it and
// are not timed.
Outcome loadOurs(const QString& path)
{
    RichTextEngine engine;
    Outcome outcome;
    outcome.seconds = bench::secondsFor([&] {
        engine.setDefaultAttributes(bench::viewDefault());
        engine.loadFile(path);
        outcome.pages = engine.numberOfPages();
    });
    outcome.laidOutWhole = engine.layoutComplete();
    const auto& document = engine.document();
    for (int p = 0; p < document.paragraphCount(); ++p)
        outcome.cellParagraphs += document.paragraphFormats().at(document.format(p)).cell.depth > 0;
    return outcome;
}

// Preparing the document is left out of the time. The page count is inside it, so the layout it
// needs is timed with the build.
Outcome buildQt(const bench::TableReport& report)
{
    QTextDocument document;
    bench::prepare(document);
    Outcome outcome;
    outcome.seconds = bench::secondsFor([&] {
        report.buildInto(document);
        outcome.pages = document.pageCount();
    });
    return outcome;
}

// Takes the values by value so sorting leaves the caller's vector alone. For an even count it
// picks the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Returns the last run's pages and counts, with its seconds replaced by the median of all runs.
Outcome medianOf(int runs, const std::function<Outcome()>& run)
{
    std::vector<double> seconds;
    Outcome last;
    for (int i = 0; i < runs; ++i) {
        last = run();
        seconds.push_back(last.seconds);
    }
    last.seconds = median(seconds);
    return last;
}

// One load in this fresh process, after one of a single section that loads the fonts; prints
// its seconds and the peak memory above the process as it was before it.
int child(const QString& which, const QString& path, int sections)
{
    // For "ours" the one-section warm-up is written to a file of its own, in a folder removed at
    // the end of the block. For Qt it is built into a document that is thrown away.
    const bench::TableReport one(1);
    if (which == "ours") {
        QTemporaryDir dir;
        loadOurs(bench::writeInput(dir, "one.rtf", one.rtf()));
    } else {
        buildQt(one);
    }
    // Taken after the warm-up, so the printed peak is the growth caused by the measured load
    // alone.
    const long long before = bench::residentBytes();
    bench::resetPeakResident();
    // The Qt child rebuilds the report from the section count and does not use the path.
    const Outcome outcome = which == "ours" ? loadOurs(path) : buildQt(bench::TableReport(sections));
    // One line, "seconds bytes", which inFreshProcess splits on the space.
    std::printf("%f %lld\n", outcome.seconds, bench::peakResidentBytes() - before);
    return 0;
}

struct Fresh {
    double seconds = 0;
    long long peak = 0;
};

// Starts this same executable with the arguments that main sends to child, and waits for it with
// no time limit. Only stdout is read; anything but exactly two fields ends the bench.
Fresh inFreshProcess(const QString& which, const QString& path, int sections)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {"--fresh", which, path, QString::number(sections)});
    process.waitForFinished(-1);
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        qFatal("the %s child gave no figures", qPrintable(which));
    return {fields[0].toDouble(), fields[1].toLongLong()};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Program name, "--fresh", the side, the path and the section count make five arguments.
    if (args.size() == 5 && args[1] == "--fresh")
        return child(args[2], args[3], args[4].toInt());

    // A size that is not a number reads as 0, which ofRtfSize still turns into one section.
    const double megabytes = args.size() > 1 ? args[1].toDouble() : 10;
    const bench::TableReport report = bench::TableReport::ofRtfSize(static_cast<qsizetype>(megabytes * kMB));
    QTemporaryDir dir;
    const QString path = bench::writeInput(dir, "report.rtf", report.rtf());
    const double fileMB = QFileInfo(path).size() / kMB;
    std::printf("formatted RTF with tables: %.1f MB, %d sections (heading, 3 paragraphs, a table of 5 rows x 3)\n",
                fileMB, report.sections());
    std::printf("  %-40s %12s %12s %9s\n", "", "ours", "QTextDoc", "ratio");

    const Outcome ours = medianOf(kOurRuns, [&] { return loadOurs(path); });
    const Outcome qt = medianOf(kQtRuns, [&] { return buildQt(report); });
    // Ratios are Qt over ours, so above 1 means ours is faster: 0.5 s against 2.0 s prints 4.0x.
    std::printf("  %-40s %10.3f s %10.3f s %8.1fx\n", "load + layout + pages, median", ours.seconds, qt.seconds,
                qt.seconds / ours.seconds);
    // Each side gets a process of its own, after the warmed medians in this one.
    const Fresh oursFresh = inFreshProcess("ours", path, report.sections());
    const Fresh qtFresh = inFreshProcess("qt", path, report.sections());
    std::printf("  %-40s %10.3f s %10.3f s %8.1fx\n", "the same, first in a fresh process", oursFresh.seconds,
                qtFresh.seconds, qtFresh.seconds / oursFresh.seconds);
    std::printf("  %-40s %9.1f MB %9.1f MB %8.1fx\n", "peak memory of that load", oursFresh.peak / kMB,
                qtFresh.peak / kMB, double(qtFresh.peak) / double(oursFresh.peak));
    // Pages from each side's last warmed run.
    std::printf("  %-40s %12d %12d\n", "pages", ours.pages, qt.pages);
    std::printf("  ours: %d paragraphs in table cells, laid out whole after the page count: %s\n", ours.cellParagraphs,
                ours.laidOutWhole ? "yes" : "NO");
    std::printf("  (ours from the RTF file; QTextDocument built from the same sections, RTF not being its format)\n");
    return 0;
}
