#pragma once

#include "TQRPrintable.h"
#include "platform/richtext/RichTextEngine.h"

#include <QString>

namespace platform {

class TQRRichText;

// The element's text, loaded as a rich edit control loads a file.
class TQRRichTextLines {
public:
    explicit TQRRichTextLines(TQRRichText& element) : element_(element) {}
    // In the element's font unless the file formats itself. Raises EFOpenError "Cannot open
    // file %s", or EOutOfResources "Failed to Load Stream" when the text cannot be taken.
    void LoadFromFile(const QString& path);

private:
    TQRRichText& element_;
};

// A rich-text element. With AutoStretch it grows with its text, over as many pages as it needs.
class TQRRichText : public TQRPrintable {
    Q_OBJECT
public:
    explicit TQRRichText(TQRBand* band);

    bool AutoStretch = false;
    TQRRichTextLines& Lines() { return lines_; }

    // The text and its layout, at the width the report gives it.
    richtext::RichTextEngine& Engine() { return engine_; }

private:
    TQRRichTextLines lines_{*this};
    richtext::RichTextEngine engine_;
};

} // namespace platform
