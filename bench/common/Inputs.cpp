/*
 * Builds the benchmark inputs as byte arrays: plain texts, RTF documents and mixed-script UTF-8,
 * and writes them to files in a temporary folder. Each generator appends a fixed or random piece
 * until the size reaches its target, so a result overshoots by at most one piece, and the reserve
 * leaves room for that. The random texts come from a small generator of their own, so a seed fixes
 * the output. The RTF generators start from a shared header whose fonts and colours the bodies
 * pick by index.
 */
#include "Inputs.h"

#include <QFile>
#include <QTemporaryDir>

namespace bench {
namespace {

// The colour table's first entry is empty, so \cf1 is black, \cf2 red and \cf3 blue; formattedRtf
// uses fonts \f1 and \f2, and formFeedRtf uses \f0.
const QByteArray kRtfHeader =
    "{\\rtf1\\ansi\\deff0"
    "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}{\\f2\\fmodern Courier New;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;\\red0\\green0\\blue160;}\n";

// A small generator of its own, so that every run and machine gets the same texts.
class Random {
public:
    // Equal seeds give equal states, and so equal sequences.
    explicit Random(quint32 seed) : state_(seed * 2654435761u + 1) {}
    // Three xorshift steps, then a remainder, giving a value from 0 to bound minus 1; bound must
    // not be zero.
    quint32 below(quint32 bound)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ % bound;
    }

private:
    quint32 state_;
};

// Short common words mixed with figures, punctuated tokens and a few very long words, so that
// wrapping meets different word widths.
const char* const kWords[] = {
    "the", "of", "and", "a", "to", "in", "is", "you", "that", "it", "he", "was", "for", "on", "are",
    "as", "with", "his", "they", "at", "be", "this", "from", "have", "or", "by", "one", "had",
    "not", "but", "what", "all", "were", "when", "we", "there", "can", "an", "your", "which",
    "their", "said", "if", "do", "will", "each", "about", "how", "up", "out", "them", "then",
    "invoice", "customer", "account", "2026-12-14", "12,345.67", "appointment", "Thursday,",
    "practice", "patient", "reference:", "(see", "above)", "total;", "report.", "QTY", "#4711",
    "responsibility", "administration", "interoperability", "notwithstanding",
};

} // namespace

// Line indices 399, 799 and so on get 2000 to 7999 characters; every other line gets 0 to 200.
// Each line is filled with random words to exactly that length, then CR LF is added. The outer
// loop checks the size only between lines, so the text can exceed bytes by up to one long line.
QByteArray realisticText(qsizetype bytes, quint32 seed)
{
    constexpr int kLinesPerLongParagraph = 400;
    Random random(seed);
    QByteArray out;
    out.reserve(bytes + 8192);
    for (int line = 0; out.size() < bytes; ++line) {
        const qsizetype length = line % kLinesPerLongParagraph == kLinesPerLongParagraph - 1
                                     ? 2000 + random.below(6000)
                                     : random.below(201);
        const qsizetype end = out.size() + length;
        while (out.size() < end) {
            const QByteArray word(kWords[random.below(std::size(kWords))]);
            // Cuts the word at the line's end: with 3 characters left, "invoice" becomes "inv".
            out += word.left(end - out.size());
            // No space follows the last word, so the line is exactly length bytes.
            if (out.size() < end)
                out += ' ';
        }
        out += "\r\n";
    }
    return out;
}

// Each line is 42 bytes plus the digits of its number.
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

// Font sizes cycle over six paragraphs from 18 to 28 half points, that is 9 to 14 points. Bold,
// italic, colour, fixed-width and underline each sit in a group, so each ends with its group.
// Paragraphs are added until the size reaches bytes, then the closing brace.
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

// A form-feed paragraph follows the first paragraph that takes the text past the next multiple of
// bytes / formFeeds. After every tenth break a second one follows at once, unless all are placed.
// The doubled break moves the next threshold two intervals on, so the text still spans about
// bytes. Example: 1,000,000 bytes and 100 form feeds give a break about every 10,000 bytes. The
// output ends right after the last form feed.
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

// The file closes when it goes out of scope, before the caller opens the path.
QString writeInput(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Each line is followed by its index and LF, in a cycle of six. Literals are split wherever an
// escape is followed by a hex-digit letter, which would otherwise extend the escape.
QByteArray mixedScriptText(qsizetype bytes)
{
    const QByteArray lines[] = {
        "Latin: Gr\xC3\xB6\xC3\x9F" "e caf\xC3\xA9 na\xC3\xAFve \xE2\x80\x94 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC" "5 line ",
        "Greek: \xCE\x91\xCE\xB2\xCE\xB3 \xCE\xB4\xCE\xAD\xCE\xBB\xCF\x84\xCE\xB1 \xCE\xBA\xCE\xB5\xCE\xAF\xCE\xBC\xCE\xB5\xCE\xBD\xCE\xBF line ",
        "Cyrillic: \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80 \xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82 line ",
        "Hebrew: \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D line ",
        "CJK: \xE4\xB8\xAD\xE6\x96\x87 \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xF0\x9F\x98\x80 line ",
        "Combining: e\xCC\x81" "cole, a\xCC\x88, n\xCC\x83 line ",
    };
    QByteArray out;
    out.reserve(bytes + 256);
    for (int i = 0; out.size() < bytes; ++i) {
        out += lines[i % 6];
        out += QByteArray::number(i);
        out += '\n';
    }
    return out;
}

// Tokens "word0" to "word999" repeat, each followed by a space, with no line end anywhere.
QByteArray oneParagraphText(qsizetype bytes)
{
    QByteArray out;
    out.reserve(bytes + 64);
    for (int i = 0; out.size() < bytes; ++i) {
        out += "word";
        out += QByteArray::number(i % 1000);
        out += ' ';
    }
    return out;
}

// Font i is named "Face" plus its number and used once, in a group of its own holding one "x"; a
// single \par ends the text.
QByteArray manyFontsRtf(int fonts)
{
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (int i = 0; i < fonts; ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil Face" + QByteArray::number(i) + ";}";
    out += "}\n";
    for (int i = 0; i < fonts; ++i)
        out += "{\\f" + QByteArray::number(i) + " x}";
    out += "\\par}";
    return out;
}

// \fs510 is 510 half points, 255 points. Each paragraph "x\par" with its line feed is 7 bytes,
// hence the reserve.
QByteArray tallParagraphsRtf(int paragraphs)
{
    QByteArray out = "{\\rtf1\\ansi\\fs510 ";
    out.reserve(paragraphs * 7 + 32);
    for (int i = 0; i < paragraphs; ++i)
        out += "x\\par\n";
    out += "}";
    return out;
}

} // namespace bench
