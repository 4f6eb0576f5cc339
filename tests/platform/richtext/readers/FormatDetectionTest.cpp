/*
 * Parameterized checks of detectFormat, which picks a DocumentFormat from a path and its content.
 * Known extensions decide the format in any letter case, whatever the content, and the last
 * extension counts. Any other name is decided by the content. RTF needs "{\rtf1" after nothing but
 * spaces, tabs, backspaces, CRs and LFs. HTML needs one of a set of bare tags within the first
 * 2000 bytes and before any zero byte. Everything else is plain text.
 */
#include "platform/richtext/readers/DocumentReaders.h"

#include <gtest/gtest.h>
#include <string>

using platform::richtext::detectFormat;
using platform::richtext::DocumentFormat;

namespace {

struct FormatCase {
    const char* path;
    std::string content;
    DocumentFormat expected;
};

// The content is cut to 40 characters, since some cases hold more than 2000 bytes.
std::ostream& operator<<(std::ostream& out, const FormatCase& c)
{
    return out << c.path << " holding \"" << c.content.substr(0, 40) << "\"";
}

// The tag starts at the given byte offset, so at 1997 "<p>" fills bytes 1997 to 1999 and ends
// exactly at 2000.
std::string withTagAt(size_t offset, const std::string& tag) { return std::string(offset, ' ') + tag; }

// The extension decides whatever the content; other names are decided by the content.
class FormatDetection : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDetection, ChoosesTheReader)
{
    EXPECT_EQ(detectFormat(GetParam().path, GetParam().content), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ByExtension, FormatDetection, testing::Values(
    FormatCase{"/data/letter.rtf", "plain words", DocumentFormat::RichText},
    FormatCase{"/data/LETTER.RTF", "<p>", DocumentFormat::RichText},
    FormatCase{"/data/old.Doc", "plain words", DocumentFormat::RichText},
    FormatCase{"/data/page.htm", "{\\rtf1 x}", DocumentFormat::Html},
    FormatCase{"/data/page.HTML", "plain words", DocumentFormat::Html},
    FormatCase{"/data/notes.txt", "{\\rtf1 x}", DocumentFormat::PlainText},
    FormatCase{"/data/NOTES.TxT", "<html>", DocumentFormat::PlainText},
    FormatCase{"/data/archive.txt.rtf", "x", DocumentFormat::RichText}));

INSTANTIATE_TEST_SUITE_P(ByContent, FormatDetection, testing::Values(
    FormatCase{"/data/CONFIG.SYS", "{\\rtf1 x}", DocumentFormat::RichText},
    FormatCase{"/data/noext", " \t\b\r\n\b {\\rtf1 x}", DocumentFormat::RichText},
    FormatCase{"/data/noext", "x{\\rtf1 x}", DocumentFormat::PlainText},
    FormatCase{"/data/noext", "\f{\\rtf1 x}", DocumentFormat::PlainText},
    FormatCase{"/data/noext", "", DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", "<html>", DocumentFormat::Html},
    FormatCase{"/data/a.dat", "text <B> text", DocumentFormat::Html},
    FormatCase{"/data/a.dat", "<P>", DocumentFormat::Html},
    FormatCase{"/data/a.dat", "line<Br>", DocumentFormat::Html},
    FormatCase{"/data/a.dat", "<TITLE>", DocumentFormat::Html},
    FormatCase{"/data/a.dat", "<Body>", DocumentFormat::Html},
    FormatCase{"/data/a.dat", "<h1>", DocumentFormat::Html},
    FormatCase{"/data/a.dat", "a << <p>", DocumentFormat::Html},
    FormatCase{"/data/a.dat", "<p class=x>", DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", "<pre>", DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", "</p>", DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", "< p>", DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", "<h2> <i>", DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", "if a <b then b> a", DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", withTagAt(1997, "<p>"), DocumentFormat::Html},
    FormatCase{"/data/a.dat", withTagAt(1998, "<p>"), DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", withTagAt(2500, "<p>"), DocumentFormat::PlainText},
    FormatCase{"/data/a.dat", std::string("text\0<p>", 8), DocumentFormat::PlainText}));

} // namespace
