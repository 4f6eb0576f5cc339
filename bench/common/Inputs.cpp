#include "Inputs.h"

#include <QFile>
#include <QTemporaryDir>

namespace bench {
namespace {

const QByteArray kRtfHeader =
    "{\\rtf1\\ansi\\deff0"
    "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}{\\f2\\fmodern Courier New;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;\\red0\\green0\\blue160;}\n";

} // namespace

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

QByteArray formattedRtf(qsizetype bytes)
{
    QByteArray out = kRtfHeader;
    out.reserve(bytes + 256);
    for (int i = 0; out.size() < bytes; ++i) {
        out += "\\pard\\f1\\fs";
        out += QByteArray::number(18 + 2 * (i % 6));
        out += " Paragraph ";
        out += QByteArray::number(i);
        out += ": {\\b bold words} plain text {\\i italic \\cf2 red words} {\\f2\\fs20 fixed width} "
               "and {\\ul underlined \\cf3 blue} to the end of the line.\\par\n";
    }
    out += "}";
    return out;
}

QByteArray formFeedRtf(qsizetype bytes, int formFeeds)
{
    QByteArray out = kRtfHeader;
    out.reserve(bytes + 256);
    const QByteArray formFeed = "\\pard\\'0c\\par\n";
    const qsizetype textPerBreak = bytes / formFeeds;
    int placed = 0;
    for (int i = 0; placed < formFeeds; ++i) {
        out += "\\pard\\f0\\fs22 Paragraph ";
        out += QByteArray::number(i);
        out += " of a long paged report, with some words.\\par\n";
        if (out.size() >= kRtfHeader.size() + (placed + 1) * textPerBreak) {
            out += formFeed;
            ++placed;
            if (placed % 10 == 0 && placed < formFeeds) {
                out += formFeed;
                ++placed;
            }
        }
    }
    out += "}";
    return out;
}

QString writeInput(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace bench
