#pragma once

#include "platform/richtext/document/TextDocument.h"

#include <QString>
#include <string>
#include <string_view>

namespace platform::richtext {

enum class DocumentFormat { PlainText, RichText, Html };

// The "AUTO" load format: by the extension (".RTF", ".DOC" rich text; ".HTM", ".HTML" HTML;
// ".TXT" plain text, any case), else by the content's first bytes.
DocumentFormat detectFormat(const QString& path, std::string_view content);

// The content opens an RTF group ("{\rtf" after leading blanks).
bool holdsRichText(std::string_view content);

// Plain text, decoded as utf8FromMarkedText says, UTF-8 while well formed and else as
// repairedText says; a zero byte ends it. LF, CR LF and a lone CR each end a paragraph, a
// form feed is dropped unless keepFormFeeds; every other character takes `attr`. The
// document takes the content as its text, read in one pass.
void readPlainText(std::string content, TextDocument& document, int attr, bool keepFormFeeds);

// RTF: never fails; what was read up to a fault stays in the document. `attr` holds the
// attributes of text that the document does not format.
void readRtf(std::string_view content, TextDocument& document, int attr);

// A whole document from content of a known format, starting from `defaults` as if the view
// had been cleared first; the content's memory is given back as soon as it is read.
TextDocument readDocument(std::string&& content, bool richText, const CharAttributes& defaults, bool keepFormFeeds);

} // namespace platform::richtext
