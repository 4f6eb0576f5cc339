#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace bench {

// A plain text of `lines` lines with CR LF ends, about 40 characters a line.
QByteArray plainText(int lines);

// An RTF document of about `bytes` bytes: several fonts, sizes, colours and styles changing
// within every paragraph.
QByteArray formattedRtf(qsizetype bytes);

// An RTF document of about `bytes` bytes of short paragraphs, among them `formFeeds`
// paragraphs that hold only a form feed, some of them in runs of two.
QByteArray formFeedRtf(qsizetype bytes, int formFeeds);

// Writes the bytes to a file of that name in the folder and returns its path; a failure ends
// the bench.
QString writeInput(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

} // namespace bench
