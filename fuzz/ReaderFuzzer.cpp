#include "platform/richtext/readers/DocumentReaders.h"
#include "tests/platform/richtext/readers/DocumentInvariants.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace platform::richtext;

namespace {

void require(bool holds, const std::string& what)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", what.c_str());
        std::abort();
    }
}

TextDocument freshDocument(int& attr)
{
    TextDocument document;
    CharAttributes callers;
    callers.fontName = "Lucida Console";
    attr = document.attributes().intern(callers);
    document.clear(attr);
    return document;
}

void checkPlainText(std::string_view content, bool keepFormFeeds)
{
    int attr = 0;
    TextDocument document = freshDocument(attr);
    readPlainText(content, document, attr, keepFormFeeds);
    const std::string violation = readers_test::invariantViolation(document);
    require(violation.empty(), violation);
    const std::string_view dropped = keepFormFeeds ? std::string_view("\r\n\0", 3) : std::string_view("\r\n\0\f", 4);
    size_t characters = 0;
    for (int p = 0; p < document.paragraphCount(); ++p) {
        require(document.text(p).find_first_of(dropped) == std::string_view::npos, "line end or dropped byte in text");
        characters += document.text(p).size();
    }
    require(characters <= content.size(), "more text than input");
}

void checkRtf(std::string_view content)
{
    int attr = 0;
    TextDocument document = freshDocument(attr);
    readRtf(content, document, attr);
    const std::string violation = readers_test::invariantViolation(document);
    require(violation.empty(), violation);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);

    require(detectFormat("/tmp/input.rtf", content) == DocumentFormat::RichText, ".rtf is rich text");
    require(detectFormat("/tmp/INPUT.HTML", content) == DocumentFormat::Html, ".HTML is HTML");
    require(detectFormat("/tmp/input.txt", content) == DocumentFormat::PlainText, ".txt is plain text");
    const DocumentFormat byContent = detectFormat("/tmp/input", content);
    require(byContent == DocumentFormat::RichText || byContent == DocumentFormat::Html
                || byContent == DocumentFormat::PlainText, "a known format");

    checkRtf(content);
    checkPlainText(content, false);
    checkPlainText(content, true);
    return 0;
}
