/*
 * Produces the same report of numbered sections as RTF text and as a QTextDocument built through
 * its cursor. writeSection states one section's content as calls on the abstract Writer, in a
 * fixed order: heading, prose paragraph, tabbed paragraph, table and closing paragraph. RtfWriter
 * and QtWriter each render those calls, so both sides carry identical text. ofRtfSize picks a
 * section count from a byte target; rtf and buildInto replay writeSection for sections 0 to n-1.
 * Sizes are kept in twips, and the Qt side turns them into pixels at 96 dpi.
 */
#include "TableReport.h"

#include "QtPeer.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <vector>

namespace bench {
namespace {

// Plain is the body format; the others are the looks a run can take.
enum class Look { Plain, Bold, Italic, Red, Blue };

struct Run {
    Look look;
    QByteArray text;
};

using Row = std::vector<QByteArray>;

// Two, three and a half, and five inches from the margin.
constexpr int kTabStops[] = {2880, 5040, 7200};    // twips
// Right edges of the three cells, making widths of 2520, 2520 and 5400 twips.
constexpr int kCellEdges[] = {2520, 5040, 10440};  // twips from the left margin
// Written as \trgaph on the RTF side and as cell padding on the Qt side.
constexpr int kCellGap = 108;                      // half the space between cells, twips
// A header row and four item rows.
constexpr int kRowsPerTable = 5;

// What one section holds; each writer turns it into its own form.
class Writer {
public:
    virtual ~Writer() = default;
    virtual void heading(const QByteArray& text) = 0;
    virtual void paragraph(const std::vector<Run>& runs, bool tabbed) = 0;
    virtual void table(const std::vector<Row>& rows) = 0;
};

// The text depends only on n. A quantity is r * 7 + n % 13; for n = 15 and r = 2 that is 14 + 2 =
// 16.
void writeSection(int n, Writer& writer)
{
    const QByteArray number = QByteArray::number(n);
    writer.heading("Section " + number + ": figures of the quarter");
    writer.paragraph({{Look::Plain, "Paragraph of section " + number + " with "}, {Look::Bold, "bold words"},
                      {Look::Plain, " and "}, {Look::Italic, "italic words"}, {Look::Plain, ", then "},
                      {Look::Red, "red"}, {Look::Plain, " and "}, {Look::Blue, "blue words"},
                      {Look::Plain, " that run on long enough to wrap across the width of the page once more."}},
                     false);
    // Tabs split the line into four columns on the three stops.
    writer.paragraph({{Look::Bold, "Item " + number}, {Look::Plain, "\t12.50\t3\t37.50"}}, true);
    std::vector<Row> rows{{"Name", "Quantity", "Note"}};
    for (int r = 1; r < kRowsPerTable; ++r)
        rows.push_back({"Item " + number + "." + QByteArray::number(r), QByteArray::number(r * 7 + n % 13),
                        "A note on the item that is long enough to wrap within its cell of the table."});
    writer.table(rows);
    writer.paragraph({{Look::Italic, "After the table: "}, {Look::Plain, "closing words of section " + number + "."}},
                     false);
}

class RtfWriter : public Writer {
public:
    explicit RtfWriter(QByteArray& out) : out_(out) {}

    // \plain drops any character format left over. \sb240 and \sa120 add space before and after in
    // twips, and \fs32 sets 16 points.
    void heading(const QByteArray& text) override { out_ += "\\pard\\plain\\sb240\\sa120\\f1\\fs32\\b " + text + "\\par\n"; }

    void paragraph(const std::vector<Run>& runs, bool tabbed) override
    {
        out_ += "\\pard\\plain\\sa120\\f0\\fs22";
        if (tabbed)
            for (int stop : kTabStops)
                out_ += "\\tx" + QByteArray::number(stop);
        out_ += ' ';
        for (const Run& run : runs) {
            QByteArray text = run.text;
            // The tab character becomes the \tab control word; its trailing space ends the word.
            text.replace("\t", "\\tab ");
            // Styled runs go in a group, so their look ends with the group.
            out_ += run.look == Look::Plain ? text : "{" + word(run.look) + " " + text + "}";
        }
        out_ += "\\par\n";
    }

    void table(const std::vector<Row>& rows) override
    {
        for (const Row& row : rows) {
            // RTF repeats the row definition for every row: \trowd, then each cell's four borders
            // and its right edge.
            out_ += "\\trowd\\trgaph" + QByteArray::number(kCellGap);
            for (int edge : kCellEdges)
                out_ += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"
                        "\\cellx" + QByteArray::number(edge);
            out_ += '\n';
            for (const QByteArray& cell : row)
                out_ += "\\pard\\plain\\intbl\\f0\\fs22 " + cell + "\\cell ";
            out_ += "\\row\n";
        }
        // Leaves table mode, so the next paragraph is not read as part of the table.
        out_ += "\\pard\n";
    }

private:
    // Colour numbers index kHeader's table, whose first entry is empty, so 1 is red and 2 is blue.
    // Plain gives no control word.
    static QByteArray word(Look look)
    {
        switch (look) {
        case Look::Bold: return "\\b";
        case Look::Italic: return "\\i";
        case Look::Red: return "\\cf1";
        case Look::Blue: return "\\cf2";
        case Look::Plain: break;
        }
        return {};
    }

    // A reference to the caller's array, which must outlive the writer.
    QByteArray& out_;
};

// The formats our reader gives the RTF's runs, so both sides lay out the same fonts.
class QtWriter : public Writer {
public:
    // Converts the formats through formatOf, as buildQtFrom does, mirroring the RTF. The body is
    // font 0 at 22 half points, the colours match kHeader's table, and the heading is font 1 at 32
    // half points, bold. The tab stops become 192, 336 and 480 px.
    explicit QtWriter(QTextDocument& document) : cursor_(&document)
    {
        platform::richtext::CharAttributes body;
        body.fontName = "Times New Roman";
        body.sizeHalfPoints = 22;
        plain_ = formatOf(body);
        platform::richtext::CharAttributes look = body;
        look.bold = true;
        bold_ = formatOf(look);
        look = body;
        look.italic = true;
        italic_ = formatOf(look);
        look = body;
        look.autoColour = false;
        look.colour = qRgb(192, 0, 0);
        red_ = formatOf(look);
        look.colour = qRgb(0, 0, 160);
        blue_ = formatOf(look);
        look = body;
        look.fontName = "Arial";
        look.sizeHalfPoints = 32;
        look.bold = true;
        heading_ = formatOf(look);
        for (int stop : kTabStops)
            tabs_.append(QTextOption::Tab(pixels(stop), QTextOption::LeftTab));
    }

    void heading(const QByteArray& text) override
    {
        QTextBlockFormat format;
        // 240 twips become 16 px and 120 twips 8 px.
        format.setTopMargin(pixels(240));
        format.setBottomMargin(pixels(120));
        startBlock(format);
        cursor_.insertText(QString::fromLatin1(text), heading_);
    }

    void paragraph(const std::vector<Run>& runs, bool tabbed) override
    {
        QTextBlockFormat format;
        format.setBottomMargin(pixels(120));
        if (tabbed)
            format.setTabPositions(tabs_);
        startBlock(format);
        for (const Run& run : runs)
            cursor_.insertText(QString::fromLatin1(run.text), formatFor(run.look));
    }

    void table(const std::vector<Row>& rows) override
    {
        QTextTableFormat format;
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        // 108 twips become 7.2 px.
        format.setCellPadding(pixels(kCellGap));
        format.setCellSpacing(0);
        QList<QTextLength> widths;
        // Each width is the gap between successive edges: 2520, 2520 and 5400 twips become 168,
        // 168 and 360 px.
        int left = 0;
        for (int edge : kCellEdges) {
            widths.append(QTextLength(QTextLength::FixedLength, pixels(edge - left)));
            left = edge;
        }
        format.setColumnWidthConstraints(widths);
        // The column count comes from the first row, so rows must not be empty and every row needs
        // that many cells.
        QTextTable* table = cursor_.insertTable(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()), format);
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c)
                table->cellAt(r, c).firstCursorPosition().insertText(QString::fromLatin1(rows[r][c]), plain_);
        // After insertTable the cursor is inside the table. Moving to the end puts it in the empty
        // block Qt keeps after a table, and the flag lets the next startBlock reuse that block.
        cursor_.movePosition(QTextCursor::End);
        atEmptyBlock_ = true;
    }

private:
    static double pixels(int twips) { return twips / 15.0; }  // at 96 dpi

    // The block after a table, and the document's first, wait empty for the next paragraph.
    void startBlock(const QTextBlockFormat& format)
    {
        // Reusing the empty block keeps it from being left as a stray empty paragraph.
        if (atEmptyBlock_)
            cursor_.setBlockFormat(format);
        else
            cursor_.insertBlock(format);
        atEmptyBlock_ = false;
    }

    const QTextCharFormat& formatFor(Look look) const
    {
        switch (look) {
        case Look::Bold: return bold_;
        case Look::Italic: return italic_;
        case Look::Red: return red_;
        case Look::Blue: return blue_;
        case Look::Plain: break;
        }
        return plain_;
    }

    QTextCursor cursor_;
    QTextCharFormat plain_, bold_, italic_, red_, blue_, heading_;
    QList<QTextOption::Tab> tabs_;
    // True at first, because the document's first block starts empty.
    bool atEmptyBlock_ = true;
};

// Font 0 is the body and font 1 the heading; the colour table's entries are the ones word picks.
const QByteArray kHeader = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
                           "{\\colortbl;\\red192\\green0\\blue0;\\red0\\green0\\blue160;}\n";

} // namespace

TableReport TableReport::ofRtfSize(qsizetype bytes)
{
    QByteArray one;
    RtfWriter writer(one);
    writeSection(0, writer);
    // Section 0 has the fewest digits, so later sections run a little longer and the file comes
    // out somewhat above bytes. A target smaller than the header still gives one section.
    return TableReport(std::max<int>(1, static_cast<int>((bytes - kHeader.size()) / one.size())));
}

QByteArray TableReport::rtf() const
{
    QByteArray out = kHeader;
    RtfWriter writer(out);
    for (int n = 0; n < sections_; ++n)
        writeSection(n, writer);
    // Closes the group the header opened.
    out += "}";
    return out;
}

// Expects an empty document, since the writer assumes its cursor starts in an empty first block.
void TableReport::buildInto(QTextDocument& document) const
{
    QtWriter writer(document);
    for (int n = 0; n < sections_; ++n)
        writeSection(n, writer);
}

} // namespace bench
