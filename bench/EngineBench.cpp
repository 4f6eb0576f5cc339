// Measures the rich-text engine against QTextDocument and against a plain read of the same
// bytes: loading, layout with page count, caret mapping, applying a font, the form-feed pass,
// and peak memory (each peak in a child process of its own, so the two do not mix).
//
//   QT_QPA_PLATFORM=offscreen EngineBench

#include "common/Inputs.h"
#include "common/QtPeer.h"
#include "common/Measure.h"
#include "platform/richtext/layout/FontResolver.h"
#include "platform/richtext/RichTextEngine.h"
#include "platform/richtext/TWPRichText.h"
#include "platform/richtext/view/RichTextWidget.h"
#include "tests/viewer/StepByStepFormFeeds.h"
#include "viewer/FormFeedPass.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

using platform::richtext::CharAttributes;
using platform::richtext::RichTextEngine;
using platform::richtext::TextDocument;
using namespace bench;

namespace {

// Generates its inputs in a temporary directory, then times the engine against a QTextDocument on
// the same files section by section, one row per operation with the ratio of the two times. The
// engine's figures are the fastest of kRepeats runs through best; the QTextDocument figures come
// from a single run. One RichTextEngine is reused for the plain, mixed-script and RTF sections,
// and loadOurs clears it before each load. Peak memory comes from child processes: main runs its
// own executable again with --child, the child prints its peak and seconds on one line, and
// measureInChild parses them. The last lines compare the results with fixed targets.
constexpr double kMB = 1024.0 * 1024.0;
constexpr int kRepeats = 3;

CharAttributes appliedFont()
{
    CharAttributes attributes;
    attributes.fontName = "Arial";
    attributes.sizeHalfPoints = 20;
    attributes.bold = true;
    return attributes;
}

// Runs work repeats times and keeps the smallest time; starting at 1e30 lets the first run always
// replace it, and zero repeats return 1e30. Each repeat acts on whatever state the previous one
// left, so a kept time can come from a second run on an already changed engine.
double best(const std::function<void()>& work, int repeats = kRepeats)
{
    double fastest = 1e30;
    for (int i = 0; i < repeats; ++i)
        fastest = std::min(fastest, bench::secondsFor(work));
    return fastest;
}

qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

// --- baselines and QTextDocument

int qtLastCaretLine(QTextDocument& document)
{
    // Document-wide line number of the end position: the block's first line number plus the line,
    // within the block's layout, that holds position length - 1. QTextBlock::length counts the
    // block separator, so length - 1 is just past the last character. Callers run it only after
    // pageCount, which has already laid the document out.
    const QTextBlock block = document.lastBlock();
    return block.firstLineNumber() + block.layout()->lineForTextPosition(block.length() - 1).lineNumber();
}

void applyFontInQt(QTextDocument& document)
{
    // Selecting the whole document and merging the format changes only the properties the format
    // sets, leaving the others on each character as they were.
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(formatOf(appliedFont()));
}

// --- our engine

void loadOurs(RichTextEngine& engine, const QString& path)
{
    // Clears the engine before loading, so each timed repeat inside best loads into the same empty
    // engine with the view's default attributes, instead of adding to text from an earlier run.
    engine.setDefaultAttributes(viewDefault());
    engine.clear();
    engine.loadFile(path);
}

void applyFontInOurs(RichTextEngine& engine)
{
    // Select all, apply, then cancel the selection, so later steps see no selection. Under best
    // the second and third runs apply a font that the text already has.
    engine.selectAll();
    engine.applyToSelection(appliedFont());
    engine.cancelSelection();
}

// --- long and tall texts: heights and scroll ranges past 2^31 twips

// The text's height against its lines at one height, and the vertical scroll range a window
// of 800 x 600 gives it; with Page Up from the end, which must not jump to the top.
void reportHeights(const char* what, const QString& path, int expectedLineHeight)
{
    platform::richtext::RichTextWidget view;
    view.resize(800, 600);
    // The timing includes numberOfPages, so the reported load time covers layout and page count as
    // well as reading.
    const double load = bench::secondsFor([&] {
        view.engine().setDefaultAttributes(viewDefault());
        view.engine().clear();
        view.engine().loadFile(path);
        view.engine().numberOfPages();
    });
    // The scroll bar and viewport are read only after refresh, once the loaded text is in the
    // view.
    view.refresh();
    RichTextEngine& engine = view.engine();
    const int64_t height = engine.textHeight();
    // The count is widened to int64 before the multiply so the product cannot overflow int. At 255
    // pt the font alone is 5100 twips, so 400000 lines come to more than 2.04e9 twips before any
    // line spacing, near or past 2^31.
    const int64_t expected = int64_t(engine.lineCount()) * expectedLineHeight;
    const int scrollMax = view.verticalScrollBar()->maximum();
    // Height in pixels, rounded, less the viewport height: the range that lets the last pixel row
    // reach the bottom. For example, 1200000 twips at 15 twips per pixel is 80000 px, and a 580 px
    // viewport leaves 79420.
    const long long expectedScroll = std::llround(height / view.twipsPerPixel()) - view.viewport()->height();
    // From the caret's line at the text end, Page Up by one viewport height converted to twips;
    // the report shows whether the caret goes back about a page rather than to the top.
    engine.moveCaret(platform::richtext::CaretMove::TextEnd, false, 0);
    const int lastLine = engine.caretLine();
    engine.moveCaret(platform::richtext::CaretMove::PageUp, false, static_cast<int>(view.viewport()->height() * view.twipsPerPixel()));
    std::printf("  %-30s %8.3f s  %9d lines  height %lld twips (lines x height: %s)\n", what, load,
                engine.lineCount(), static_cast<long long>(height), height == expected ? "equal" : "DIFFERENT");
    // The expected range is capped at INT_MAX to match the int the scroll bar keeps; an uncapped
    // figure for the 1 GB text can pass it.
    std::printf("  %-30s %10s  scroll range %d px (expected %lld), page up from line %d to line %d, %d pages\n", "",
                "", scrollMax, std::min<long long>(expectedScroll, INT_MAX), lastLine, engine.caretLine(),
                engine.numberOfPages());
}

// --- the form-feed pass

struct Outcome {
    std::vector<std::pair<std::string, bool>> paragraphs;
    // Paragraph text paired with its new-page flag, plus the page count; the defaulted == compares
    // all of them, so two passes count as identical only if every paragraph, every flag and the
    // page count agree.
    int pages = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(platform::TWPRichText& view)
{
    Outcome outcome;
    const auto& document = view.engine().document();
    for (int p = 0; p < document.paragraphCount(); ++p)
        outcome.paragraphs.emplace_back(std::string(document.text(p)), document.newPageBefore(p));
    outcome.pages = view.NumberOfPages();
    return outcome;
}

// Each bool from IsFormFeed adds 0 or 1. Callers count before the pass runs.
int formFeedParagraphs(platform::TWPRichText& view)
{
    int count = 0;
    for (int p = 0; p < view.Paragraphs().Count(); ++p)
        count += view.Paragraphs().IsFormFeed(p);
    return count;
}

// --- one load in a fresh process: its time and its peak memory, in a child per engine

struct ChildLoad {
    long long peak = 0;    // bytes above the process before the load
    double seconds = 0;
};

// warmUp loads the empty file first, so the baseline already includes what any first load sets up,
// and the peak is reset after that baseline, so the figure is the work's own peak above it.
ChildLoad loadInChild(const std::function<void()>& warmUp, const std::function<void()>& work)
{
    warmUp();
    const long long empty = bench::residentBytes();
    bench::resetPeakResident();
    const double seconds = bench::secondsFor(work);
    return {bench::peakResidentBytes() - empty, seconds};
}

// Runs in the child process. Opening the .tiny.txt path write-only creates an empty file next to
// the input for the warm-up loads. The line printed as "%lld %f" is what measureInChild parses.
int childLoad(const QString& which, const QString& path)
{
    const QString tiny = path + ".tiny.txt";
    QFile(tiny).open(QIODevice::WriteOnly);
    ChildLoad load;
    if (which == "ours") {
        RichTextEngine engine;
        load = loadInChild([&] { loadOurs(engine, tiny); engine.numberOfPages(); },
                         [&] { loadOurs(engine, path); engine.numberOfPages(); engine.lineOfPosition(engine.textLength()); });
    } else {
        // The warm document stays alive while a fresh one loads inside work, so its memory is
        // already in the baseline.
        QTextDocument warm;
        prepare(warm);
        load = loadInChild([&] { loadPlainIntoQt(warm, tiny); warm.pageCount(); }, [&] {
            QTextDocument document;
            prepare(document);
            loadPlainIntoQt(document, path);
            document.pageCount();
            qtLastCaretLine(document);
        });
    }
    std::printf("%lld %f\n", load.peak, load.seconds);
    return 0;
}

// Runs this executable again with --child, which main handles before generating any inputs, and
// waits with no time limit. If the child prints nothing, sscanf fills nothing and both figures
// stay 0.
ChildLoad measureInChild(const QString& which, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--child", which, path});
    child.waitForFinished(-1);
    ChildLoad load;
    std::sscanf(child.readAllStandardOutput().constData(), "%lld %lf", &load.peak, &load.seconds);
    return load;
}

// --- reporting

void row(const char* what, double ours, double theirs)
{
    // The ratio is theirs over ours, so above 1 means the engine is faster: 0.05 s against 1.0 s
    // prints 50.000 ms, 1000.000 ms, 20.0x. A time of zero or less on the other side prints
    // dashes.
    if (theirs > 0)
        std::printf("  %-44s %11.3f ms %11.3f ms %9.1fx\n", what, ours * 1000, theirs * 1000, theirs / ours);
    else
        std::printf("  %-44s %11.3f ms %14s %10s\n", what, ours * 1000, "-", "-");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four arguments: the program, --child, the engine name and the file path.
    if (args.size() == 4 && args[1] == "--child")
        return childLoad(args[2], args[3]);

    QTemporaryDir dir;
    std::printf("generating inputs...\n");
    const QString plain = bench::writeInput(dir, "plain.txt", bench::realisticText(10 * 1024 * 1024));
    const QString formatted = bench::writeInput(dir, "formatted.rtf", bench::formattedRtf(2 * 1024 * 1024));
    const int base = 10 * 1024 * 1024;
    std::vector<QString> paged;
    for (int scale : {1, 2, 4})
        paged.push_back(bench::writeInput(dir, QString("paged%1.rtf").arg(scale), bench::formFeedRtf(qsizetype(base) * scale, 20000 * scale)));
    std::vector<QString> pagedSmall;
    for (int scale : {1, 2})
        pagedSmall.push_back(bench::writeInput(dir, QString("small%1.rtf").arg(scale), bench::formFeedRtf(qsizetype(base) / 40 * scale, 500 * scale)));

    // --- the 10 MB plain text
    const double plainMB = fileSize(plain) / kMB;
    std::printf("\nrealistic plain text: %.1f MB\n", plainMB);
    std::printf("  %-44s %14s %14s %10s\n", "", "ours", "QTextDoc", "ratio");
    long long lineFeeds = 0;
    // The baseline: reading the same bytes and counting lines with no text engine.
    const double scan = best([&] { lineFeeds = readAndCountLines(QFile::encodeName(plain).constData()); });

    RichTextEngine engine;
    int pages = 0;
    const double oursLoad = best([&] {
        loadOurs(engine, plain);
        pages = engine.numberOfPages();
    });
    // The wrap width goes down by one and back, ending at the width the load used, so this
    // measures layout and page count alone on text already loaded.
    const double oursRelayout = best([&] {
        engine.setWrapWidth(engine.wrapWidth() - 1);
        engine.setWrapWidth(engine.wrapWidth() + 1);
        engine.numberOfPages();
    });
    int lastLine = 0;
    const double oursCaret = best([&] { lastLine = engine.lineOfPosition(engine.textLength()); });
    const double oursApply = best([&] {
        applyFontInOurs(engine);
        engine.numberOfPages();
    });

    QTextDocument qt;
    prepare(qt);
    int qtPages = 0;
    // Reading and layout are timed separately, so their sum can be set against the engine's load
    // and each part against its own row.
    const double qtRead = bench::secondsFor([&] { loadPlainIntoQt(qt, plain); });
    const double qtLayout = bench::secondsFor([&] { qtPages = qt.pageCount(); });
    const double qtLoad = qtRead + qtLayout;
    int qtLine = 0;
    const double qtCaret = bench::secondsFor([&] { qtLine = qtLastCaretLine(qt); });
    const double qtApply = bench::secondsFor([&] {
        applyFontInQt(qt);
        qt.pageCount();
    });
    // Load less relayout estimates the engine's load without layout, set against Qt's read alone.
    row("load (ours: total less layout)", oursLoad - oursRelayout, qtRead);
    row("layout + page count", oursRelayout, qtLayout);
    row("load + layout + page count", oursLoad, qtLoad);
    row("caret line of the last position", oursCaret, qtCaret);
    row("font on the whole text + layout", oursApply, qtApply);
    std::printf("  %-44s %11.3f ms   (%lld lines)\n", "read the file and count lines", scan * 1000, lineFeeds);
    std::printf("  pages: ours %d, QTextDocument %d; last caret line: ours %d, QTextDocument %d\n", pages, qtPages,
                lastLine, qtLine);

    // --- the 10 MB text in every script
    const QString mixed = bench::writeInput(dir, "mixed.txt", bench::mixedScriptText(base));
    std::printf("\nUTF-8 text of mixed scripts: %.1f MB\n", fileSize(mixed) / kMB);
    int mixedPages = 0;
    const double mixedLoad = best([&] {
        loadOurs(engine, mixed);
        mixedPages = engine.numberOfPages();
    });
    QTextDocument qtMixed;
    prepare(qtMixed);
    int qtMixedPages = 0;
    const double qtMixedLoad = bench::secondsFor([&] {
        loadPlainIntoQt(qtMixed, mixed);
        qtMixedPages = qtMixed.pageCount();
    });
    row("load + layout + page count", mixedLoad, qtMixedLoad);
    const double mixedCaret = best([&] { engine.lineOfPosition(engine.textLength()); });
    row("caret line of the last position", mixedCaret, bench::secondsFor([&] { qtLastCaretLine(qtMixed); }));
    std::printf("  pages: ours %d, QTextDocument %d\n", mixedPages, qtMixedPages);

    // --- the formatted RTF
    const double rtfMB = fileSize(formatted) / kMB;
    std::printf("\nformatted RTF: %.1f MB\n", rtfMB);
    int rtfPages = 0;
    const double rtfLoad = best([&] {
        loadOurs(engine, formatted);
        rtfPages = engine.numberOfPages();
    });
    QTextDocument qtRtf;
    prepare(qtRtf);
    int qtRtfPages = 0;
    const double qtRtfLoad = bench::secondsFor([&] {
        // The Qt side is built from the document the engine just parsed, not from the RTF file, as
        // the row label says.
        buildQtFrom(qtRtf, engine.document());
        qtRtfPages = qtRtf.pageCount();
    });
    row("load + layout + page count (Qt: build)", rtfLoad, qtRtfLoad);
    const double rtfCaret = best([&] { engine.lineOfPosition(engine.textLength()); });
    const double qtRtfCaret = bench::secondsFor([&] { qtLastCaretLine(qtRtf); });
    row("caret line of the last position", rtfCaret, qtRtfCaret);
    const double rtfApply = best([&] {
        applyFontInOurs(engine);
        engine.numberOfPages();
    });
    const double qtRtfApply = bench::secondsFor([&] {
        applyFontInQt(qtRtf);
        qtRtf.pageCount();
    });
    row("font on the whole text + layout", rtfApply, qtRtfApply);
    std::printf("  pages: ours %d, QTextDocument %d\n", rtfPages, qtRtfPages);

    // --- the form-feed pass
    std::printf("\nform-feed pass (ours, one forward pass)\n");
    std::printf("  %-12s %8s %10s %12s %12s %12s %8s\n", "input", "MB", "form feeds", "load+layout", "pass",
                "pass ms/MB", "pages");
    // Each paged file gets a new view. Form feeds are counted before the pass, and the pass time
    // includes the page count afterwards. For example, a 0.5 s pass on 10 MB prints 50.00 ms/MB.
    for (size_t i = 0; i < paged.size(); ++i) {
        platform::TWPRichText view;
        const double load = bench::secondsFor([&] {
            view.LoadDocument(paged[i]);
            view.NumberOfPages();
        });
        const int formFeeds = formFeedParagraphs(view);
        const double pass = bench::secondsFor([&] {
            convertFormFeeds(view);
            view.NumberOfPages();
        });
        const double mb = fileSize(paged[i]) / kMB;
        std::printf("  %-12s %8.1f %10d %10.3f s %10.3f s %12.2f %8d\n", qPrintable(QString("%1x").arg(1 << i)), mb,
                    formFeeds, load, pass, pass * 1000 / mb, view.NumberOfPages());
    }
    std::printf("\nform-feed pass against the step-by-step pass on small inputs\n");
    std::printf("  %-12s %8s %10s %12s %14s %9s %10s\n", "input", "MB", "form feeds", "ours", "step by step", "ratio",
                "identical");
    // Both views load the same file, so the identical column compares the fast pass's result with
    // the step-by-step one through outcomeOf.
    for (size_t i = 0; i < pagedSmall.size(); ++i) {
        platform::TWPRichText ours;
        platform::TWPRichText stepwise;
        ours.LoadDocument(pagedSmall[i]);
        stepwise.LoadDocument(pagedSmall[i]);
        const int formFeeds = formFeedParagraphs(ours);
        const double fast = bench::secondsFor([&] {
            convertFormFeeds(ours);
            ours.NumberOfPages();
        });
        const double slow = bench::secondsFor([&] {
            convertFormFeedsStepByStep(stepwise);
            stepwise.NumberOfPages();
        });
        std::printf("  %-12s %8.2f %10d %10.4f s %12.3f s %8.0fx %10s\n", qPrintable(QString("1/%1").arg(40 / (1 << i))),
                    fileSize(pagedSmall[i]) / kMB, formFeeds, fast, slow, slow / fast,
                    outcomeOf(ours) == outcomeOf(stepwise) ? "yes" : "NO");
    }

    // --- one load in a fresh process, and its peak memory
    std::printf("\none load + layout + page count in a fresh process; peak memory above the process before it\n");
    std::printf("  %-28s %11s %11s %8s %11s %11s %8s\n", "", "ours", "QTextDoc", "ratio", "ours MB", "QTextDoc MB", "ratio");
    long long oursPeak = 0;
    // Each file is loaded by two children, one per engine, so their peaks never share a process.
    // The plain-text peak is kept for the memory target at the end.
    for (const auto& [what, path] : {std::pair("realistic plain text", plain), std::pair("mixed-script text", mixed)}) {
        const ChildLoad ours = measureInChild("ours", path);
        const ChildLoad theirs = measureInChild("qt", path);
        const double mb = fileSize(path) / kMB;
        std::printf("  %-28s %8.1f ms %8.1f ms %7.1fx %6.1f (%.2fx file) %6.1f (%.2fx file) %5.1fx\n", what,
                    ours.seconds * 1000, theirs.seconds * 1000, theirs.seconds / ours.seconds, ours.peak / kMB,
                    ours.peak / kMB / mb, theirs.peak / kMB, theirs.peak / kMB / mb, double(theirs.peak) / ours.peak);
        if (path == plain)
            oursPeak = ours.peak;
    }

    // --- many fonts, long and tall texts
    std::printf("\nfont table of 100000 names\n");
    const QString fonts = bench::writeInput(dir, "fonts.rtf", bench::manyFontsRtf(100000));
    RichTextEngine fresh;
    const double fontsLoad = bench::secondsFor([&] {
        loadOurs(fresh, fonts);
        fresh.numberOfPages();
    });
    std::printf("  %.1f MB: load + layout + page count %.3f s (target under 1 s)\n", fileSize(fonts) / kMB, fontsLoad);

    std::printf("\nheights and scroll ranges\n");
    // tallest is the default at 510 half-points, 255 pt, the size the tall RTF's label states.
    const int lineHeight = platform::richtext::measureFont(viewDefault()).lineHeight;
    CharAttributes tallest = viewDefault();
    tallest.sizeHalfPoints = 510;
    reportHeights("20 MB text of one paragraph", bench::writeInput(dir, "long.txt", bench::oneParagraphText(20 * 1024 * 1024)),
                  lineHeight);
    reportHeights("400000 paragraphs at 255 pt", bench::writeInput(dir, "tall.rtf", bench::tallParagraphsRtf(400000)),
                  platform::richtext::measureFont(tallest).lineHeight);
    {
        // Appends the 64 MB chunk until the file holds at least 1 GiB (16 writes if each chunk is
        // 64 MiB), and removes it after its report.
        const QString huge = dir.filePath("huge.txt");
        QFile file(huge);
        file.open(QIODevice::WriteOnly);
        const QByteArray chunk = bench::oneParagraphText(64 * 1024 * 1024);
        while (file.size() < 1024LL * 1024 * 1024)
            file.write(chunk);
        file.close();
        reportHeights("1 GB text of one paragraph", huge, lineHeight);
        QFile::remove(huge);
    }

    std::printf("\ntargets\n");
    // Three ratios: Qt's load over ours, ours over the plain read, and the plain text's child peak
    // over its file size in bytes.
    std::printf("  load+layout+pages vs QTextDocument: %.1fx faster (target 20x)\n", qtLoad / oursLoad);
    std::printf("  load+layout+pages vs read and scan: %.1fx the time (target at most 10x)\n", oursLoad / scan);
    std::printf("  peak memory: %.2fx the file size (target under 3x)\n", double(oursPeak) / fileSize(plain));
    return 0;
}
