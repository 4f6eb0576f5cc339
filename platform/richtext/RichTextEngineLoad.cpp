/*
 * Builds a fresh document from file content and swaps it in whole. Parsing goes into a separate
 * document, so an exception while reading or parsing leaves the current document, layout and caret
 * untouched.
 */
#include "RichTextEngine.h"

#include "RichTextEngineImpl.h"
#include "platform/core/Exception.h"
#include "platform/files/SharedReadFile.h"
#include "platform/richtext/readers/DocumentReaders.h"


namespace platform::richtext {

void RichTextEngine::Impl::adopt(TextDocument&& fresh)
{
    document = std::move(fresh);
    fonts.forget();
    layout.invalidateAll();
    caret = 0;
    anchor = 0;
    goalX = -1;
    insertion.reset();
}

void RichTextEngine::Impl::load(std::string&& content, bool richText, RichTextEngine& engine)
{
    // A loaded text starts from the DefaultFont, as if the view had been cleared first.
    TextDocument fresh(defaults);
    if (richText)
        readRtf(content, fresh, 0);
    else
        readPlainText(content, fresh, 0, keepFormFeeds);
    // Frees the raw content before the engine takes the new document.
    std::string().swap(content);
    if (fresh.newPageBefore(0))
        fresh.setNewPageBefore(0, false);
    adopt(std::move(fresh));
    reportedLine = -1;
    reportedColumn = -1;
    report(engine);
}

void RichTextEngine::loadFile(const QString& path)
{
    std::string content = SharedReadFile(path).readAll();
    const DocumentFormat format = detectFormat(path, content);
    // HTML is refused before the document is touched.
    if (format == DocumentFormat::Html)
        throw EClassNotFound(QStringLiteral("Class %1 not found").arg(QStringLiteral("TWPHTMLReader")));
    d->load(std::move(content), format == DocumentFormat::RichText, *this);
}

void RichTextEngine::loadRichEditFile(const QString& path)
{
    std::string content = SharedReadFile(path).readAll();
    const bool richText = holdsRichText(content);
    d->load(std::move(content), richText, *this);
}

void RichTextEngine::clear()
{
    d->adopt(TextDocument(d->defaults));
    d->report(*this);
}

} // namespace platform::richtext
