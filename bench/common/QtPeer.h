#pragma once

#include "platform/richtext/document/CharAttributes.h"
#include "platform/richtext/document/TextDocument.h"

#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>

// The same content in QTextDocument, the peer the benches measure against.
namespace bench {

// The view's default font: "Lucida Console", 11 points.
platform::richtext::CharAttributes viewDefault();

// No undo, no margin, the view's default font and the page's text area at 96 dpi.
void prepare(QTextDocument& document);

// The file read as the plain-text reader reads it: ANSI, CR LF line ends.
void loadPlainIntoQt(QTextDocument& document, const QString& path);

QTextCharFormat formatOf(const platform::richtext::CharAttributes& attributes);

// QTextDocument reads no RTF: it gets the same paragraphs and runs through its cursor.
void buildQtFrom(QTextDocument& document, const platform::richtext::TextDocument& source);

} // namespace bench
