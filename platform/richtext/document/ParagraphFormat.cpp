/*
 * Hashes a paragraph format over its fields and each tab stop in order, and over cell fields only
 * inside a table.
 */
#include "platform/richtext/document/ParagraphFormat.h"

namespace platform::richtext {

size_t qHash(const ParagraphFormat& f, size_t seed)
{
    size_t h = qHashMulti(seed, static_cast<int>(f.alignment), f.firstIndent, f.leftIndent, f.rightIndent,
                          f.spaceBefore, f.spaceAfter, static_cast<int>(f.lineRule), f.lineSpacing);
    for (const TabStop& t : f.tabs)
        h = qHashMulti(h, t.position, static_cast<int>(t.alignment), static_cast<int>(t.leader));
    // Padding, borders, shading and keepRow are left out of the hash; formats that differ only
    // there still compare unequal.
    if (f.cell.depth > 0)
        h = qHashMulti(h, f.cell.depth, f.cell.left, f.cell.right, f.cell.endsCell, f.cell.endsRow);
    return h;
}

} // namespace platform::richtext
