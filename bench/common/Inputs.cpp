#include "Inputs.h"

namespace bench {

QByteArray plainText(int lines)
{
    QByteArray out;
    out.reserve(lines * 42);
    for (int i = 0; i < lines; ++i) {
        out += "Line ";
        out += QByteArray::number(i);
        out += " of the generated text, some words.\r\n";
    }
    return out;
}

} // namespace bench
