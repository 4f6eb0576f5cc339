/*
 * Hashes and interns character attributes so that colours a set ignores make no difference to
 * them.
 */
#include "platform/richtext/document/CharAttributes.h"

namespace platform::richtext {

size_t qHash(const CharAttributes& a, size_t seed)
{
    return qHashMulti(seed, a.fontName, a.sizeHalfPoints, a.bold, a.italic, a.underline,
                      a.strikeOut, a.autoColour, a.autoColour ? 0u : a.colour, static_cast<int>(a.script),
                      a.raiseHalfPoints, static_cast<int>(a.capitals), a.background,
                      a.background ? a.backgroundColour : 0u, a.picture);
}

int AttributePool::intern(const CharAttributes& attributes)
{
    CharAttributes key = attributes;
    // Zeroing the ignored colours makes sets that differ only there compare equal and share one
    // id; qHash skips the same fields.
    if (key.autoColour)
        key.colour = 0;
    if (!key.background)
        key.backgroundColour = 0;
    return Interner::intern(key);
}

} // namespace platform::richtext
