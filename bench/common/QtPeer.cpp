/*
 * Sets up the Qt peers to match the engine's view: the same default font, page text area and wrap
 * width. It also copies a TextDocument's paragraphs and runs into a QTextDocument through a
 * cursor. The prepare functions are meant to run before any text is loaded.
 */
#include "QtPeer.h"

#include "platform/richtext/layout/FontResolver.h"
#include "platform/richtext/RichTextEngine.h"

#include <QFile>
#include <QTextEdit>
#include <QTextCursor>
#include <map>

namespace bench {

using platform::richtext::CharAttributes;
using platform::richtext::TextDocument;

CharAttributes viewDefault()
{
    CharAttributes attributes;
    attributes.fontName = "Lucida Console";
    attributes.sizeHalfPoints = 22;
    return attributes;
}

void prepare(QTextDocument& document)
{
    document.setUndoRedoEnabled(false);
    document.setDocumentMargin(0);
    document.setDefaultFont(platform::richtext::qfontFor(viewDefault()));
    const platform::richtext::PageSettings page;
    // Twips divided by 15 give pixels at 96 dpi: 1440 twips, an inch, is 96 px.
    document.setPageSize(QSizeF(page.textWidth() / 15.0, page.textHeight() / 15.0)); // twips at 96 dpi
}

QString plainTextOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(file.readAll());
    // CR LF goes first; done the other way round, each CR LF would become two line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void loadPlainIntoQt(QTextDocument& document, const QString& path)
{
    document.setPlainText(plainTextOf(path));
}

void prepare(QTextEdit& edit)
{
    edit.setReadOnly(true);
    edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit.setFont(platform::richtext::qfontFor(viewDefault()));
    edit.setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Twips per inch are 1440, so the DPI times the width in twips over 1440 gives pixels at the
    // screen's DPI.
    edit.setLineWrapColumnOrWidth(edit.logicalDpiX() * platform::richtext::PageSettings().textWidth() / 1440);
}

QTextCharFormat formatOf(const CharAttributes& attributes)
{
    QTextCharFormat format;
    format.setFont(platform::richtext::qfontFor(attributes));
    // An automatic colour leaves the foreground unset, so Qt's default text colour applies.
    if (!attributes.autoColour)
        format.setForeground(QColor::fromRgb(attributes.colour));
    return format;
}

void buildQtFrom(QTextDocument& document, const TextDocument& source)
{
    QTextCursor cursor(&document);
    // Keyed by attribute index, so each distinct attribute set is converted once.
    std::map<int, QTextCharFormat> formats;
    for (int p = 0; p < source.paragraphCount(); ++p) {
        // The first paragraph goes into the empty block the document already has.
        if (p > 0)
            cursor.insertBlock();
        const auto runs = source.runs(p);
        for (size_t r = 0; r < runs.size(); ++r) {
            // A run ends where the next one starts; the last ends at the paragraph's length.
            const int end = r + 1 < runs.size() ? runs[r + 1].start : source.length(p);
            auto found = formats.find(runs[r].attr);
            if (found == formats.end())
                found = formats.emplace(runs[r].attr, formatOf(source.attributes().at(runs[r].attr))).first;
            cursor.insertText(source.string(p, runs[r].start, end), found->second);
        }
    }
}

} // namespace bench
