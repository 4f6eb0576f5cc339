/*
 * Runs each input through format detection, the RTF reader and the plain-text reader, checking
 * rules the results must keep. Detection by file extension must follow the extension whatever the
 * content, and detection by content must give one of three known formats. One engine serves every
 * input and is cleared before each read. After each read the document's shape is checked. After
 * the RTF read and again after the last plain-text read, the layout is walked at two wrap widths
 * and the caret is moved. Any broken rule prints its description and aborts, so the run stops at
 * the first input that breaks it.
 */
#include "platform/richtext/RichTextEngine.h"
#include "platform/richtext/readers/DocumentReaders.h"
#include "tests/platform/richtext/readers/DocumentInvariants.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace platform::richtext;

namespace {

// Enough to cross many lines and paragraphs; a caret walk over a large input costs too much.
constexpr int kMaxCaretSteps = 64;

// Aborting rather than returning makes the fuzzing engine record the input as a crash, with the
// rule's description on stderr.
void require(bool holds, const std::string& what)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", what.c_str());
        std::abort();
    }
}

void requireShape(const TextDocument& document)
{
    // An empty string means every shape rule holds; otherwise the string names the broken rule and
    // becomes the abort message.
    const std::string violation = readers_test::invariantViolation(document);
    require(violation.empty(), violation);
}

// Default-constructed character attributes with only the font name set, given to the shared engine
// once when it is built.
CharAttributes callers()
{
    CharAttributes attributes;
    attributes.fontName = "Lucida Console";
    return attributes;
}

void checkPlainText(RichTextEngine& engine, std::string_view content, bool keepFormFeeds)
{
    // Clearing first leaves only this read in the document, not paragraphs from the RTF read or
    // the earlier plain-text read.
    engine.clear();
    TextDocument& document = engine.document();
    readPlainText(std::string(content), document, 0, keepFormFeeds);
    requireShape(document);
    // The explicit lengths keep the NUL inside the set, since a plain literal would end at it; CR,
    // LF and NUL must never reach paragraph text, and the form feed is banned too when it is not
    // kept.
    const std::string_view dropped = keepFormFeeds ? std::string_view("\r\n\0", 3) : std::string_view("\r\n\0\f", 4);
    size_t characters = 0;
    for (int p = 0; p < document.paragraphCount(); ++p) {
        require(document.text(p).find_first_of(dropped) == std::string_view::npos, "line end or dropped byte in text");
        characters += static_cast<size_t>(document.length(p));
    }
    // Each character comes from at least one input byte, so the total cannot exceed the input
    // size: "a\r\nb" is 4 bytes and gives two paragraphs of length 1.
    require(characters <= content.size(), "more characters than input bytes");
    engine.documentChanged();
}

// Every line and page at this wrap width: lines in order, edges for each character.
void walkLayout(RichTextEngine& engine, int wrapWidth)
{
    // The width is set before the line count is read, so the count and every line below belong to
    // this wrap width.
    engine.setWrapWidth(wrapWidth);
    const int lines = engine.lineCount();
    // Every paragraph, even an empty one, yields at least one line.
    require(lines >= engine.document().paragraphCount(), "fewer lines than paragraphs");
    int64_t top = 0;
    int lastPage = 0;
    // A table row's lines stand side by side within the row's band, which adds to the
    // running y once; its lines' pages are in order only from row to row.
    int64_t rowEnd = -1;
    int rowFirstLine = 0;
    int rowPage = 0;
    for (int i = 0; i < lines; ++i) {
        const FormattedLine line = engine.line(i);
        require(engine.characterEdges(i).size() == static_cast<size_t>(line.length) + 1, "edges per character");
        if (line.rowHeight > 0) {
            // A line whose band end differs from the current row's starts a new row: with rowTop
            // 100 and rowHeight 40, rowEnd becomes 140 and top jumps to 140 once; later lines with
            // the same band only pass the checks below.
            if (line.rowTop + line.rowHeight != rowEnd) {
                require(line.rowTop == top, "row tops not the sum of the heights above");
                require(line.page >= lastPage, "rows' pages not in order");
                rowEnd = line.rowTop + line.rowHeight;
                top = rowEnd;
                rowFirstLine = i;
                rowPage = line.page;
            }
            require(line.top >= line.rowTop && line.top + line.height <= rowEnd, "a row's line outside its row");
            require(line.page >= rowPage, "a row's line on a page before the row's");
            // Any y inside a row must map to the row's first line, not to the line drawn at that
            // y.
            require(engine.lineAtY(line.top) == rowFirstLine, "y in a row maps elsewhere than the row");
            lastPage = std::max(lastPage, line.page);
            continue;
        }
        require(line.top == top, "line tops not the sum of the heights above");
        require(line.page >= lastPage, "pages not in order");
        // A zero-height line shares its top with the next line, so its y may map to that one
        // instead.
        require(engine.lineAtY(line.top) == i || line.height == 0, "y of a line maps elsewhere");
        top += line.height;
        lastPage = line.page;
    }
    require(engine.textHeight() == top, "text height not the sum of the lines");
    // Pages count from 0 here, so non-empty text needs at least lastPage + 1 pages; empty text may
    // report none.
    require(engine.numberOfPages() >= (engine.textLength() > 0 ? lastPage + 1 : 0), "page count");
}

void moveCaret(RichTextEngine& engine)
{
    const int end = engine.textLength();
    engine.setCaret(0);
    // The walk stops after kMaxCaretSteps steps or at the text's end, whichever comes first.
    for (int step = 0; step < kMaxCaretSteps && engine.caretPosition() < end; ++step) {
        const int before = engine.caretPosition();
        // The second argument alternates, true on even steps and false on odd ones, so both forms
        // are checked for moving exactly one character.
        engine.moveCaret(CaretMove::Right, step % 2 == 0, 0);
        require(engine.caretPosition() == before + 1, "Right moves one character");
    }
    require(engine.caretLine() == engine.lineOfPosition(engine.caretPosition()), "caret line");
    for (CaretMove move : {CaretMove::TextEnd, CaretMove::Up, CaretMove::LineStart, CaretMove::PageUp,
                           CaretMove::Down, CaretMove::LineEnd, CaretMove::PageDown, CaretMove::Left,
                           CaretMove::TextStart}) {
        // After each jump the caret must stay within 0 and the text length, whatever the layout.
        engine.moveCaret(move, true, 3000);
        require(engine.caretPosition() >= 0 && engine.caretPosition() <= end, "caret within the text");
    }
    engine.selectAll();
    // Only empty text may give a null copy after selecting everything.
    require(!engine.selectedText().isNull() || end == 0, "select all copies");
}

void exercise(RichTextEngine& engine)
{
    // The wide width and then the narrow one make the same document re-wrap, and the caret then
    // moves over the narrow layout.
    walkLayout(engine, 6000);
    walkLayout(engine, 1000);
    moveCaret(engine);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The offscreen platform lets the GUI application start without a display; the static object
    // stays alive across all inputs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);

    // Each extension must win over any content, and ".HTML" shows that the match ignores case.
    require(detectFormat("/tmp/input.rtf", content) == DocumentFormat::RichText, ".rtf is rich text");
    require(detectFormat("/tmp/INPUT.HTML", content) == DocumentFormat::Html, ".HTML is HTML");
    require(detectFormat("/tmp/input.txt", content) == DocumentFormat::PlainText, ".txt is plain text");
    // With no extension, detection rests on the content alone.
    const DocumentFormat byContent = detectFormat("/tmp/input", content);
    require(byContent == DocumentFormat::RichText || byContent == DocumentFormat::Html
                || byContent == DocumentFormat::PlainText, "a known format");

    // The engine is built once, with its default attributes, and reused across inputs; each reader
    // below is preceded by a clear.
    static const std::unique_ptr<RichTextEngine> engine = [] {
        auto made = std::make_unique<RichTextEngine>();
        made->setDefaultAttributes(callers());
        return made;
    }();
    engine->clear();
    readRtf(content, engine->document(), 0);
    requireShape(engine->document());
    engine->documentChanged();
    exercise(*engine);

    // The second call replaces the first call's document, so the exercise below sees only the text
    // read with form feeds kept.
    checkPlainText(*engine, content, false);
    checkPlainText(*engine, content, true);
    exercise(*engine);
    return 0;
}
