/*
 * Loads RTF files written by other programs and checks what the reader keeps. That covers every
 * script in a mixed-language text, the order of text pieces in a formatted report and its
 * footnote, a picture and a raised footnote mark, and the alignment, indents, tabs and table cells
 * as written. Helpers reduce the loaded TextDocument to lists that compare easily: paragraph
 * texts, pieces between tabs, and cell paragraphs with depth, right edge and end flags.
 * paragraphStarting and formatOf find a paragraph by a piece of its text, so expectations do not
 * rely on paragraph numbers that differ between writers.
 */
#include "ReaderTestSupport.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>

using namespace readers_test;
using platform::richtext::Alignment;
using platform::richtext::ParagraphFormat;
using platform::richtext::ScriptPosition;
using platform::richtext::TabAlignment;
using platform::richtext::TabLeader;
using platform::richtext::TabStop;
using platform::richtext::TableCell;
using platform::richtext::CellSide;

namespace {

Loaded loadWriterFixture(const char* name)
{
    QFile file(QString(FIXTURES_DIR "/writers/") + name);
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function returning a
    // value. A file that fails to open is reported here and then loads as empty input.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    return loadRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// The lines of tests/fixtures/writers/mixed.md, which two word processors wrote as RTF.
const std::vector<std::string> kLines = {
    "Text in every script",
    "Latin: Gr\u00F6\u00DFe caf\u00E9 na\u00EFve \u2014 \u201Cquoted\u201D \u20AC5",
    "Greek: \u0391\u03B2\u03B3 \u03B4\u03AD\u03BB\u03C4\u03B1",
    "Cyrillic: \u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u0440",
    "Hebrew: \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD",
    "CJK: \u4E2D\u6587 \u65E5\u672C\u8A9E \uD55C\uAD6D\uC5B4",
    "Emoji: \U0001F600 \U0001F44D",
    "Combining: e\u0301cole written as e + U+0301",
};

class RtfFromAnotherWriter : public testing::TestWithParam<const char*> {};

TEST_P(RtfFromAnotherWriter, KeepsEveryScript)
{
    std::vector<std::string> shown;
    for (std::string paragraph : loadWriterFixture(GetParam()).paragraphs()) {
        // How a heading's list label shows is not the concern here, only the text.
        paragraph.erase(0, paragraph.find_first_not_of('\t'));
        if (!paragraph.empty())
            shown.push_back(paragraph);
    }
    EXPECT_EQ(shown, kLines);
}

INSTANTIATE_TEST_SUITE_P(Writers, RtfFromAnotherWriter, testing::Values("libreoffice-mixed.rtf", "pandoc-mixed.rtf"));

// The texts between tabs and paragraph ends, in order, empty ones left out: list labels,
// tab-separated fields and table cells each count as one, however cells are kept.
std::vector<std::string> piecesOf(const TextDocument& document)
{
    std::vector<std::string> pieces;
    for (int p = 0; p < document.paragraphCount(); ++p) {
        const std::string_view text = document.text(p);
        // For "a\tb", tab is 1, so "a" is kept and start becomes 2. The next search finds no tab,
        // tab becomes 3, "b" is kept, and start 4 ends the loop. An empty paragraph gives a tab of
        // 0, equal to start, so it adds nothing.
        for (size_t start = 0; start <= text.size();) {
            const size_t tab = std::min(text.find('\t', start), text.size());
            // Skips the empty piece between two adjacent tabs or before a leading tab.
            if (tab > start)
                pieces.emplace_back(text.substr(start, tab - start));
            start = tab + 1;
        }
    }
    return pieces;
}

int paragraphStarting(const TextDocument& document, std::string_view start)
{
    // Matches text anywhere in the paragraph, not only at its start, and returns the first such
    // paragraph.
    for (int p = 0; p < document.paragraphCount(); ++p)
        if (document.text(p).find(start) != std::string_view::npos)
            return p;
    // With no match the test is marked failed, yet paragraph 0 is returned so the caller can go
    // on.
    ADD_FAILURE() << "no paragraph holds " << start;
    return 0;
}

const ParagraphFormat& formatOf(const TextDocument& document, std::string_view start)
{
    return document.paragraphFormats().at(document.format(paragraphStarting(document, start)));
}

// "A picture: " has 11 characters, so position 11 is the picture character.
const std::string kPicture = "A picture: \uFFFC after it.";
const std::string kLongCell = "A long cell whose text wraps over several lines inside its column, as long descriptions do.";

// Written by LibreOffice from libreoffice-formatted.fodt (soffice --headless --convert-to rtf),
// by pandoc from pandoc-formatted.md (pandoc -s, beside picture.png).
struct FormattedCase {
    const char* name;
    std::vector<std::string> body;
    std::vector<std::string> footnote;
};

std::ostream& operator<<(std::ostream& out, const FormattedCase& c) { return out << c.name; }

class FormattedFromAnotherWriter : public testing::TestWithParam<FormattedCase> {};

TEST_P(FormattedFromAnotherWriter, TextInOrderWithNothingOfTheFormatting)
{
    const Loaded loaded = loadWriterFixture(GetParam().name);
    EXPECT_EQ(piecesOf(loaded.document), GetParam().body);
    ASSERT_EQ(loaded.document.asideCount(), 1);
    EXPECT_EQ(piecesOf(loaded.document.aside(0)), GetParam().footnote);
}

TEST_P(FormattedFromAnotherWriter, PictureAndRaisedFootnoteMark)
{
    const Loaded loaded = loadWriterFixture(GetParam().name);
    const int pictureParagraph = paragraphStarting(loaded.document, "A picture");
    const CharAttributes& picture = loaded.attributesAt(pictureParagraph, 11);
    ASSERT_NE(picture.picture, 0);
    EXPECT_EQ(loaded.document.picture(picture.picture).image.size(), QSize(48, 32));
    const int note = paragraphStarting(loaded.document, "a footnote1");
    // "Plain text with bold and italic words, a footnote" has 49 characters, so 49 is the mark 1
    // and 48 the last e.
    EXPECT_EQ(loaded.attributesAt(note, 49).script, ScriptPosition::Superscript);
    EXPECT_EQ(loaded.attributesAt(note, 48).script, ScriptPosition::Normal);
}

// The two writers keep list labels, headings and the footnote mark differently, so their expected
// pieces differ: LibreOffice puts a space before each bullet, and pandoc a non-breaking space
// after the footnote mark.
INSTANTIATE_TEST_SUITE_P(Writers, FormattedFromAnotherWriter, testing::Values(
    FormattedCase{"libreoffice-formatted.rtf",
                  {"Quarterly report", "Plain text with bold and italic words, a footnote1 and the end.", "Alignment",
                   "A centred paragraph.", "A right-aligned paragraph.",
                   "An indented paragraph whose text is long enough to wrap onto a second line between the two "
                   "indents of its margins.",
                   " \u2022", "First bullet with a hanging indent and text that runs long enough to wrap under itself.",
                   " \u2022", "Second bullet.", "Name", "Dotted", "Lined", "Table",
                   "Item", "Description", "Shaded", "Alpha", kLongCell, "12", "Beta", "Nested:", "In 1", "In 2", "34",
                   kPicture, "Last paragraph."},
                  {"1The footnote text."}},
    FormattedCase{"pandoc-formatted.rtf",
                  {"Quarterly report", "Plain text with bold and italic words, a footnote1 and the end.", "Lists",
                   "\u2022", "First bullet with a hanging indent and text that runs long enough to wrap under itself.",
                   "\u2022", "Second bullet.", "\u2013", "A nested bullet, indented further.",
                   "1.", "First step.", "2.", "Second step.",
                   "A quoted paragraph, indented from the left margin, whose text is long enough to wrap onto a "
                   "second line.",
                   "Table", "Item", "Description", "Amount", "Alpha", kLongCell, "12", "Beta", "Centred", "34",
                   "Outer", "Nested:", "In 1", "In 2", kPicture, "Last paragraph."},
                  {"1\u00A0The footnote text."}}),
    [](const testing::TestParamInfo<FormattedCase>& info) {
        // Names each instantiation by the file name up to its first hyphen: libreoffice or pandoc.
        return std::string(info.param.name).substr(0, std::string(info.param.name).find('-'));
    });


// A paragraph of a table as the reader gives it: text, nesting and the cell's right edge.
struct CellParagraph {
    std::string text;
    int depth;
    int right;
    bool endsCell;
    bool endsRow;

    // The defaulted comparison checks all five fields, so EXPECT_EQ on vectors can show the first
    // differing cell.
    bool operator==(const CellParagraph&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CellParagraph& c)
{
    // Prints text, depth and right edge, then the two flags as adjacent digits, e.g. {Item 1 1710
    // 10}.
    return out << '{' << c.text << ' ' << c.depth << ' ' << c.right << ' ' << c.endsCell << c.endsRow << '}';
}

std::vector<CellParagraph> cellParagraphsOf(const TextDocument& document)
{
    std::vector<CellParagraph> cells;
    for (int p = 0; p < document.paragraphCount(); ++p) {
        const TableCell& cell = document.paragraphFormats().at(document.format(p)).cell;
        // Depth 0 means outside any table, so only cell paragraphs are listed.
        if (cell.depth > 0)
            cells.push_back({std::string(document.text(p)), cell.depth, cell.right, cell.endsCell, cell.endsRow});
    }
    return cells;
}

TEST(RtfFromAWordProcessor, ParagraphFormatsAsWritten)
{
    const Loaded loaded = loadWriterFixture("libreoffice-formatted.rtf");
    const TextDocument& document = loaded.document;
    EXPECT_EQ(formatOf(document, "A centred").alignment, Alignment::Centre);
    EXPECT_EQ(formatOf(document, "A right-aligned").alignment, Alignment::Right);
    const ParagraphFormat& indented = formatOf(document, "An indented");
    // 720 twips on each side and no first-line offset.
    EXPECT_EQ(std::tuple(indented.leftIndent, indented.rightIndent, indented.firstIndent), std::tuple(720, 720, 0));
    const ParagraphFormat& bullet = formatOf(document, "First bullet");
    // A first-line indent of -360 hangs the bullet 360 twips left of the text at 720.
    EXPECT_EQ(std::tuple(bullet.leftIndent, bullet.firstIndent), std::tuple(720, -360));
    EXPECT_EQ(formatOf(document, "Name").tabs,
              (std::vector<TabStop>{{2835, TabAlignment::Left, TabLeader::Dots},
                                    {6803, TabAlignment::Right, TabLeader::Underline}}));
    EXPECT_EQ(formatOf(document, "Quarterly report").spaceBefore, 227);
}

// The writer leaves out the end of the middle cell after the nested table, so "34" follows
// the nested rows in that cell and the last cell stays empty; LibreOffice reads it so too.
TEST(RtfFromAWordProcessor, TableCellsAsWritten)
{
    const TextDocument& document = loadWriterFixture("libreoffice-formatted.rtf").document;
    const std::vector<CellParagraph> expected = {
        {"Item", 1, 1710, true, false}, {"Description", 1, 5669, true, false}, {"Shaded", 1, 8504, true, true},
        {"Alpha", 1, 1710, true, false}, {kLongCell, 1, 5669, true, false}, {"12", 1, 8504, true, true},
        {"Beta", 1, 1710, true, false}, {"Nested:", 1, 5669, false, false}, {"In 1", 2, 3411, true, false},
        {"In 2", 2, 5112, true, true}, {"34", 1, 5669, true, false}, {"", 1, 8504, true, true}};
    EXPECT_EQ(cellParagraphsOf(document), expected);
    // Every paragraph from "Item" up to the picture paragraph must have a border of width 10 on
    // all four sides.
    for (int p = paragraphStarting(document, "Item"); p < paragraphStarting(document, "A picture"); ++p) {
        const TableCell& cell = document.paragraphFormats().at(document.format(p)).cell;
        for (CellSide side : {CellSide::Top, CellSide::Left, CellSide::Bottom, CellSide::Right})
            EXPECT_EQ(cell.border(side).width, 10) << p;
        // Only the cell whose text is "Shaded" carries a shading colour; all others have none.
        EXPECT_EQ(cell.shading, document.text(p) == "Shaded" ? std::optional(qRgb(255, 217, 102)) : std::nullopt) << p;
    }
}

TEST(RtfFromADocumentConverter, ParagraphFormatsAsWritten)
{
    const Loaded loaded = loadWriterFixture("pandoc-formatted.rtf");
    const TextDocument& document = loaded.document;
    const ParagraphFormat& bullet = formatOf(document, "First bullet");
    EXPECT_EQ(std::tuple(bullet.leftIndent, bullet.firstIndent), std::tuple(360, -360));
    EXPECT_EQ(formatOf(document, "A nested bullet").leftIndent, 720);
    EXPECT_EQ(formatOf(document, "A quoted paragraph").leftIndent, 720);
    EXPECT_EQ(formatOf(document, "Centred").alignment, Alignment::Centre);
    EXPECT_EQ(formatOf(document, "34").alignment, Alignment::Right);
}

// Each cell's text is a paragraph of its own, ended by \par, so an empty paragraph ends the
// cell. The header row alone has a line below it.
TEST(RtfFromADocumentConverter, TableCellsAsWritten)
{
    const TextDocument& document = loadWriterFixture("pandoc-formatted.rtf").document;
    std::vector<CellParagraph> expected;
    for (const std::vector<std::string>& row : std::vector<std::vector<std::string>>{
             {"Item", "Description", "Amount"}, {"Alpha", kLongCell, "12"}, {"Beta", "Centred", "34"}})
        for (size_t c = 0; c < row.size(); ++c) {
            // Right edges of the three columns, the same in every row.
            const int right = std::array{610, 7940, 8638}[c];
            expected.push_back({row[c], 1, right, false, false});
            // Each cell gives its text paragraph, which does not end the cell, then the empty
            // paragraph that does; the third column's also ends the row.
            expected.push_back({"", 1, right, true, c == 2});
        }
    // The table pandoc writes inside a cell is not nested in RTF's terms; only the first table counts.
    std::vector<CellParagraph> cells = cellParagraphsOf(document);
    // Cuts the found list to the first table's 18 entries: 3 rows of 3 cells of 2 paragraphs. A
    // shorter list stays as it is, and the comparison then fails.
    cells.resize(std::min(cells.size(), expected.size()));
    EXPECT_EQ(cells, expected);
    const int header = paragraphStarting(document, "Item");
    const int body = paragraphStarting(document, "Alpha");
    // From header to body are the header row's six paragraphs, expected with a bottom border of
    // 10; the next six belong to the first body row and must have none.
    for (int p = header; p < body + 6; ++p)
        EXPECT_EQ(document.paragraphFormats().at(document.format(p)).cell.border(CellSide::Bottom).width, p < body ? 10 : 0) << p;
}

} // namespace
