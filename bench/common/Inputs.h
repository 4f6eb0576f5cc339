#pragma once

#include <QByteArray>

namespace bench {

// A plain text of `lines` lines with CR LF ends, about 40 characters a line.
QByteArray plainText(int lines);

// An RTF document of about `bytes` bytes: several fonts, sizes, colours and styles changing
// within every paragraph.
QByteArray formattedRtf(qsizetype bytes);

// An RTF document of about `bytes` bytes of short paragraphs, among them `formFeeds`
// paragraphs that hold only a form feed, some of them in runs of two.
QByteArray formFeedRtf(qsizetype bytes, int formFeeds);

} // namespace bench
