#pragma once

#include "RtfTokenizer.h"
#include "platform/richtext/document/CharAttributes.h"
#include "platform/richtext/document/ParagraphFormat.h"

namespace platform::richtext {

class RtfColourTable;

// The character formatting beyond font, size, styles and colour, as a group holds it.
struct RtfCharacterLook {
    bool hidden = false;
    ScriptPosition script = ScriptPosition::Normal;
    int raiseHalfPoints = 0;
    Capitals capitals = Capitals::None;
    int background = -1;   // a colour table index, -1 for none

    bool operator==(const RtfCharacterLook&) const = default;
    void applyTo(CharAttributes& attributes, const RtfColourTable& colours) const;
};

// The words that format paragraphs and the words of RtfCharacterLook. A paragraph's format
// is an id of the document's paragraph formats, so that a group saves and restores it
// cheaply; \pard gives back the default.
class RtfFormatting {
public:
    explicit RtfFormatting(ParagraphFormatPool& formats) : formats_(formats) {}

    // Each false when the word is none of theirs.
    bool paragraphWord(const RtfToken& token, int& format);
    bool characterWord(const RtfToken& token, RtfCharacterLook& look) const;

private:
    ParagraphFormatPool& formats_;
    TabAlignment tabAlignment_ = TabAlignment::Left;   // for the next \tx
    TabLeader tabLeader_ = TabLeader::None;
};

} // namespace platform::richtext
