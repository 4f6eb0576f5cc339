#pragma once

#include "platform/richtext/document/TextDocument.h"

#include <optional>

namespace platform::richtext {

// The attributes text typed at the caret would take: those of the character before it,
// until a font name or size is set for the insertion point; a caret move forgets that.
class InsertionAttributes {
public:
    CharAttributes at(const TextDocument& document, int paragraph, int offset) const;
    void setFontName(const CharAttributes& current, const QString& name);   // empty does nothing
    void setFontSize(const CharAttributes& current, int points);   // 0 or less does nothing
    void forget() { set_.reset(); }

private:
    std::optional<CharAttributes> set_;
};

} // namespace platform::richtext
