/*
 * Reads loaded content into a new document with the RTF or plain-text reader chosen by the caller,
 * then frees the content.
 */
#include "platform/richtext/readers/DocumentReaders.h"

#include <utility>

namespace platform::richtext {

TextDocument readDocument(std::string&& content, bool richText, const CharAttributes& defaults, bool keepFormFeeds)
{
    TextDocument document(defaults);
    if (richText)
        readRtf(content, document, 0);
    else
        readPlainText(std::move(content), document, 0, keepFormFeeds);
    // Swapping with an empty string gives the capacity back, which clear() alone need not do; the
    // first page then needs no break before it.
    std::string().swap(content);
    if (document.newPageBefore(0))
        document.setNewPageBefore(0, false);
    return document;
}

} // namespace platform::richtext
