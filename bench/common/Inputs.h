#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace bench {

// A plain text of `lines` lines with CR LF ends, about 40 characters a line.
QByteArray plainText(int lines);

// A plain text of about `bytes` bytes as users open them, CR LF ends: lines of 0 to 200
// characters of words, most of them wider than the page, and a paragraph of thousands of
// characters every 400 lines or so. The same seed gives the same text; a text built of
// parts with different seeds reads alike.
QByteArray realisticText(qsizetype bytes, quint32 seed = 1);

// An RTF document of about `bytes` bytes: several fonts, sizes, colours and styles changing
// within every paragraph.
QByteArray formattedRtf(qsizetype bytes);

// An RTF document of about `bytes` bytes of short paragraphs, among them `formFeeds`
// paragraphs that hold only a form feed, some of them in runs of two.
QByteArray formFeedRtf(qsizetype bytes, int formFeeds);

// Writes the bytes to a file of that name in the folder and returns its path; a failure ends
// the bench.
QString writeInput(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

// A UTF-8 text of about `bytes` bytes with LF ends, its lines in turn Latin with accents,
// Greek, Cyrillic, Hebrew, CJK with emoji, and Latin with combining accents.
QByteArray mixedScriptText(qsizetype bytes);

// Words without a line end: a text of one paragraph of about `bytes` bytes.
QByteArray oneParagraphText(qsizetype bytes);

// An RTF whose font table names `fonts` different fonts, each used once in the text.
QByteArray manyFontsRtf(int fonts);

// An RTF of `paragraphs` paragraphs of one character at the largest size.
QByteArray tallParagraphsRtf(int paragraphs);

} // namespace bench
