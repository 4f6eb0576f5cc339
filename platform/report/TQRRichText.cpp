/*
 * Loads a rich-text element's text from a file into the element's own engine, in the element's
 * effective font.
 */
#include "TQRRichText.h"

#include "platform/core/Exception.h"
#include "platform/richtext/document/FontAttributes.h"

#include <new>

namespace platform {

void TQRRichTextLines::LoadFromFile(const QString& path)
{
    richtext::RichTextEngine& engine = element_.Engine();
    // The defaults are set before loading, so text the file does not format takes the element's
    // font.
    engine.setDefaultAttributes(richtext::attributesOf(element_.EffectiveFont()));
    try {
        engine.loadRichEditFile(path);
    } catch (const std::bad_alloc&) {
        throw EOutOfResources(QStringLiteral("Failed to Load Stream"));
    }
}

TQRRichText::TQRRichText(TQRBand* band) : TQRPrintable(band) {}

} // namespace platform
