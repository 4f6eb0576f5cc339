#include "platform/richtext/document/PlainTextCopy.h"

#include <algorithm>

namespace platform::richtext {
namespace {

// A cell's end copies as a tab between cells, a row's end as a line end, as spreadsheets
// and word processors paste them.
QChar paragraphEndText(const TextDocument& document, int paragraph)
{
    const TableCell& cell = document.paragraphFormats().at(document.format(paragraph)).cell;
    return cell.endsCell && !cell.endsRow ? QLatin1Char('\t') : QLatin1Char('\n');
}

} // namespace

// A picture has no text: pasted as plain text it would be a stray object character, so the
// copy leaves it out, as word processors do when they copy plain text.
QString plainTextOf(const TextDocument& document, const TextRange& range)
{
    QString text = QStringLiteral("");   // a range of pictures alone copies as empty text, not none
    for (int p = range.firstParagraph; p <= range.lastParagraph; ++p) {
        const int end = p == range.lastParagraph ? range.to : document.length(p);
        int start = p == range.firstParagraph ? range.from : 0;
        const std::span<const Run> runs = document.runs(p);
        for (size_t r = 0; r < runs.size() && start < end; ++r) {
            const int runEnd = r + 1 < runs.size() ? runs[r + 1].start : end;
            if (runEnd <= start)
                continue;
            if (!document.attributes().at(runs[r].attr).picture)
                text += document.string(p, start, std::min(runEnd, end));
            start = std::min(runEnd, end);
        }
        if (p < range.lastParagraph)
            text += paragraphEndText(document, p);
    }
    return text;
}

} // namespace platform::richtext
