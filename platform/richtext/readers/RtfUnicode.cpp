#include "RtfUnicode.h"

#include "platform/text/Ansi.h"

namespace platform::richtext {

unsigned char ansiFromRtfUnicode(int value)
{
    if (value < -32768 || value > 65535)
        return '?';
    const int unit = value < 0 ? value + 65536 : value;
    if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100))
        return static_cast<unsigned char>(unit);
    for (int byte = 0x80; byte < 0xA0; ++byte)
        if (ansiToUnicode(static_cast<unsigned char>(byte)).unicode() == unit)
            return static_cast<unsigned char>(byte);
    return '?';
}

} // namespace platform::richtext
