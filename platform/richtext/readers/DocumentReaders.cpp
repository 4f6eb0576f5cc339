/*
 * Gives every content the plain-text format and passes content to the document's append with the
 * given attributes, the same for plain text and RTF.
 */
#include "DocumentReaders.h"

// Interim: replaced by the real readers.
namespace platform::richtext {

DocumentFormat detectFormat(const QString&, std::string_view) { return DocumentFormat::PlainText; }
void readPlainText(std::string_view content, TextDocument& document, int attr, bool)
{
    document.append(content, attr);
}
void readRtf(std::string_view content, TextDocument& document, int attr) { document.append(content, attr); }

} // namespace platform::richtext
