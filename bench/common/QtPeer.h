#pragma once

#include "platform/richtext/document/CharAttributes.h"
#include "platform/richtext/document/TextDocument.h"

#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>

class QTextEdit;

// The same content in QTextDocument, the peer the benches measure against.
namespace bench {

// The view's default font: "Lucida Console", 11 points.
platform::richtext::CharAttributes viewDefault();

// No undo, no margin, the view's default font and the page's text area at 96 dpi.
void prepare(QTextDocument& document);

// The file's text with its CR LF and CR line ends made LF, as Qt parts paragraphs.
QString plainTextOf(const QString& path);
void loadPlainIntoQt(QTextDocument& document, const QString& path);

// A read-only viewer in the view's default font, wrapped at the page's text width as the
// view is with word wrap off.
void prepare(QTextEdit& edit);

QTextCharFormat formatOf(const platform::richtext::CharAttributes& attributes);

// QTextDocument reads no RTF: it gets the same paragraphs and runs through its cursor.
void buildQtFrom(QTextDocument& document, const platform::richtext::TextDocument& source);

} // namespace bench
