/*
 * Checks how the RTF reader keeps headers, footers and footnotes out of the body as aside
 * documents, each with a kind and its own paragraphs and attributes. asidesOf flattens these into
 * (kind, paragraphs) pairs, so a test can compare them all in order. The tests cover the order of
 * asides, footnote marks and how they look, and body paragraphs going on around a footnote. They
 * also cover page-number fields becoming kPageNumberMark only inside asides, groups that hide
 * asides, clearing, and a file from another writer.
 */
#include "ReaderTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace readers_test;
using platform::richtext::AsideKind;
using platform::richtext::ScriptPosition;

namespace {

// One pair per aside, in the document's index order, so the expected lists below are
// order-sensitive.
std::vector<std::pair<AsideKind, std::vector<std::string>>> asidesOf(const TextDocument& document)
{
    std::vector<std::pair<AsideKind, std::vector<std::string>>> asides;
    for (int a = 0; a < document.asideCount(); ++a)
        asides.emplace_back(document.asideKind(a), paragraphsOf(document.aside(a)));
    return asides;
}

TEST(RtfAsides, HeadersAndFootersKeptAsideInTheirOrder)
{
    const Loaded loaded = loadRtf(
        "{\\rtf1{\\header\\pard Head\\par line 2\\par}{\\footerf Foot first}{\\headerl L}{\\headerr R}"
        "{\\footerl FL}{\\footerr FR}{\\headerf HF}{\\footer Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}Body}");
    EXPECT_EQ(loaded.paragraphs(), std::vector<std::string>{"Body"});
    // Asides come out in the order their groups appear, not sorted by kind: FooterFirst is second
    // because it is written second. The \\par in the first header gives that aside two paragraphs.
    // The PAGE field in the last footer becomes the mark.
    const decltype(asidesOf(loaded.document)) expected = {
        {AsideKind::Header, {"Head", "line 2"}}, {AsideKind::FooterFirst, {"Foot first"}},
        {AsideKind::HeaderLeft, {"L"}}, {AsideKind::HeaderRight, {"R"}}, {AsideKind::FooterLeft, {"FL"}},
        {AsideKind::FooterRight, {"FR"}}, {AsideKind::HeaderFirst, {"HF"}}, {AsideKind::Footer, {"Page \x01"}}};
    EXPECT_EQ(asidesOf(loaded.document), expected);
}

TEST(RtfAsides, FootnoteMarksNumberedTextsKeptAside)
{
    // Each \\chftn in the body becomes the running footnote number, 1 then 2. The same word at the
    // start of each footnote repeats that number, so the notes read "1 Note" and "2 Second.". The
    // second footnote sits inside its mark's group and is still counted.
    const Loaded loaded = loadRtf(
        "{\\rtf1 Text{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Note\\par text.}\\par "
        "More{\\super\\chftn{\\footnote{\\super\\chftn} Second.}} end.}");
    EXPECT_EQ(loaded.paragraphs(), (std::vector<std::string>{"Text1", "More2 end."}));
    const decltype(asidesOf(loaded.document)) expected = {
        {AsideKind::Footnote, {"1 Note", "text."}}, {AsideKind::Footnote, {"2 Second."}}};
    EXPECT_EQ(asidesOf(loaded.document), expected);
}

// Where each writer puts the body's mark, and how the mark and the text after it look.
struct MarkCase {
    const char* name;
    std::string rtf;
    ScriptPosition mark;
    int markRaise;
};

std::ostream& operator<<(std::ostream& out, const MarkCase& c) { return out << c.name; }

class FootnoteMark : public testing::TestWithParam<MarkCase> {};

// The body reads "Text1 after"; the mark is the fifth character.
TEST_P(FootnoteMark, BodyMarkLooksRaised)
{
    const Loaded loaded = loadRtf(GetParam().rtf);
    ASSERT_EQ(loaded.paragraphs(), std::vector<std::string>{"Text1 after"});
    // Offset 4 is the mark: "Text" fills offsets 0 to 3, and offset 5 is the space that begins "
    // after".
    const CharAttributes& mark = loaded.attributesAt(0, 4);
    EXPECT_EQ(mark.script, GetParam().mark);
    EXPECT_EQ(mark.raiseHalfPoints, GetParam().markRaise);
    // \\b is on from the start until the \\b0 after the footnote, so every case expects a bold
    // mark.
    EXPECT_TRUE(mark.bold);
    EXPECT_EQ(loaded.attributesAt(0, 3).script, ScriptPosition::Normal);
    EXPECT_EQ(loaded.attributesAt(0, 5).script, ScriptPosition::Normal);
    ASSERT_EQ(loaded.document.asideCount(), 1);
    const TextDocument& note = loaded.document.aside(0);
    ASSERT_EQ(paragraphsOf(note), std::vector<std::string>{"1Note"});
    // The footnote's own copy of the mark, at offset 0, is expected to be unraised even when the
    // body's mark is superscript.
    EXPECT_EQ(note.attributes().at(note.attrAt(0, 0)).script, ScriptPosition::Normal);
}

INSTANTIATE_TEST_SUITE_P(Writers, FootnoteMark, testing::Values(
    MarkCase{"Level", "{\\rtf1\\b Text\\chftn{\\footnote\\pard\\plain\\chftn Note}\\b0  after}",
             ScriptPosition::Superscript, 0},
    MarkCase{"Superscript", "{\\rtf1\\b Text{\\super\\chftn}{\\footnote\\chftn Note}\\b0  after}",
             ScriptPosition::Superscript, 0},
    MarkCase{"InsideItsFootnoteGroup", "{\\rtf1\\b Text{\\chftn{\\footnote\\plain\\chftn Note}}\\b0  after}",
             ScriptPosition::Superscript, 0},
    MarkCase{"RaisedByTheWriter", "{\\rtf1\\b Text{\\up6\\chftn}{\\footnote\\chftn Note}\\b0  after}",
             ScriptPosition::Normal, 6},
    MarkCase{"LoweredByTheWriter", "{\\rtf1\\b Text{\\sub\\chftn}{\\footnote\\chftn Note}\\b0  after}",
             ScriptPosition::Subscript, 0}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(RtfAsides, BodyParagraphGoesOnAfterAnAside)
{
    // \\page before B flags B's paragraph as starting a new page. The footnote's \\par and \\page
    // split only the aside, into x, y and z, so C carries on B's paragraph. \\sect then ends "BC"
    // without setting a page flag on D.
    const Loaded loaded = loadRtf("{\\rtf1 A\\page B{\\footnote x\\par y\\page z}C\\sect D}");
    EXPECT_EQ(loaded.paragraphs(), (std::vector<std::string>{"A", "BC", "D"}));
    EXPECT_EQ(loaded.pageBreaks(), (std::vector<bool>{false, true, false}));
    ASSERT_EQ(loaded.document.asideCount(), 1);
    EXPECT_EQ(paragraphsOf(loaded.document.aside(0)), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(RtfAsides, AsideKeepsItsOwnFormatting)
{
    // The header sets \\f1 and \\b inside its own group; the body after it is expected to keep the
    // caller's font and no bold.
    const Loaded loaded = loadRtf("{\\rtf1{\\fonttbl{\\f1 Arial;}}{\\header\\f1\\b Bold head}Body}");
    ASSERT_EQ(loaded.document.asideCount(), 1);
    const TextDocument& header = loaded.document.aside(0);
    const CharAttributes& look = header.attributes().at(header.attrAt(0, 0));
    EXPECT_TRUE(look.bold);
    EXPECT_EQ(look.fontName, "Arial");
    EXPECT_FALSE(loaded.attributesAt(0, 0).bold);
    EXPECT_EQ(loaded.attributesAt(0, 0).fontName, "Lucida Console");
}

// The page number mark stands for the printed page's number in headers and footers; the
// body shows a page field's result as the writer left it.
TEST(RtfAsides, PageNumbersInHeadersAndFootersBecomeTheMark)
{
    // Guards the '\\x01' literals in the expected strings below against a change to the mark's
    // value.
    ASSERT_EQ(platform::richtext::kPageNumberMark, '\x01');
    // Case 1: \\chpgn becomes the mark in the footer but is dropped from the body, leaving "Body
    // ". Case 2: the header's PAGE result 7 is replaced by the mark, while the body keeps its
    // result 3. Case 3: NUMPAGES keeps its result 9. Case 4: a 0x01 byte, escaped or raw, is
    // removed from text so it cannot pass for the mark. That literal is split so "C" is not read
    // as part of the hex escape.
    const struct {
        std::string_view rtf;
        std::vector<std::string> body;
        std::vector<std::string> aside;
    } cases[] = {
        {"{\\rtf1{\\footer Page \\chpgn  of}Body \\chpgn}", {"Body "}, {"Page \x01 of"}},
        {"{\\rtf1{\\header {\\field{\\*\\fldinst { PAGE \\\\* MERGEFORMAT }}{\\fldrslt {7}}}/}"
         "Body {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}", {"Body 3"}, {"\x01/"}},
        {"{\\rtf1{\\header {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 9}}}Body}", {"Body"}, {"9"}},
        {"{\\rtf1{\\header A\\'01B\x01" "C}Body}", {"Body"}, {"ABC"}},
    };
    for (const auto& c : cases) {
        const Loaded loaded = loadRtf(c.rtf);
        // Streaming c.rtf names the failing case, since all cases run inside one test.
        EXPECT_EQ(loaded.paragraphs(), c.body) << c.rtf;
        ASSERT_EQ(loaded.document.asideCount(), 1) << c.rtf;
        EXPECT_EQ(paragraphsOf(loaded.document.aside(0)), c.aside) << c.rtf;
    }
}

TEST(RtfAsides, NoneInsideHiddenGroupsOrSeparators)
{
    // A footnote separator, a header inside \\info, and a footnote inside an ignorable unknown
    // destination are each expected to add neither body text nor an aside.
    const Loaded loaded = loadRtf("{\\rtf1{\\*\\ftnsep\\chftnsep}{\\info{\\header x}}{\\*\\unknown{\\footnote y}}Body}");
    EXPECT_EQ(loaded.paragraphs(), std::vector<std::string>{"Body"});
    EXPECT_EQ(loaded.document.asideCount(), 0);
}

TEST(RtfAsides, ClearingTheDocumentDropsThem)
{
    // \\titlepg sets titlePage; clear is expected to reset that flag as well as remove the asides.
    Loaded loaded = loadRtf("{\\rtf1\\titlepg{\\header Head}Body}");
    ASSERT_EQ(loaded.document.asideCount(), 1);
    ASSERT_TRUE(loaded.document.titlePage());
    loaded.document.clear(loaded.attr);
    EXPECT_EQ(loaded.document.asideCount(), 0);
    EXPECT_FALSE(loaded.document.titlePage());
}

// Written by LibreOffice from a document with a header and footer, sections, a footnote, a
// text frame, a bulleted list and a table in a table.
TEST(RtfAsides, ReadsADocumentAsAnotherWriterWritesIt)
{
    // FIXTURES_DIR must expand to a string literal, since it is joined to the path by literal
    // concatenation.
    QFile file(FIXTURES_DIR "/readers/libreoffice-shown-text.rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const Loaded loaded = loadRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));

    std::vector<std::string> paragraphs = loaded.paragraphs();
    ASSERT_EQ(paragraphs.size(), 12u);
    // Paragraphs 6 and 7 start with a blank and a bullet label whose character is not compared.
    // Everything before the first tab is cut away, so only the tab and the item text are checked.
    for (const int bulleted : {6, 7}) {
        std::string& p = paragraphs[static_cast<size_t>(bulleted)];
        EXPECT_EQ(p.substr(0, 1), " ");
        p = p.substr(p.find('\t'));
    }
    const std::vector<std::string> expected = {
        "Opening paragraph.", "In a section.", "After the section.", "Noted1 here.", "Box text", "Beside the box.",
        "\tBullet one", "\tBullet two", "Outer A", "In 1", "In 2", "The end."};
    EXPECT_EQ(paragraphs, expected);
    // The footnote keeps its number and a tab before its text, and the header's page field has
    // become the mark.
    const decltype(asidesOf(loaded.document)) asides = {
        {AsideKind::Header, {"Head text \x01"}}, {AsideKind::Footer, {"Foot text"}},
        {AsideKind::Footnote, {"1\tThe footnote text."}}};
    EXPECT_EQ(asidesOf(loaded.document), asides);
}

} // namespace
