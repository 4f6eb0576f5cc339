#pragma once

#include <QByteArray>

namespace bench {

// A plain text of `lines` lines with CR LF ends, about 40 characters a line.
QByteArray plainText(int lines);

} // namespace bench
