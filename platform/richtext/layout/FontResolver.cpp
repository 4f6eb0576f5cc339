#include "platform/richtext/layout/FontResolver.h"

#include "platform/richtext/document/CharacterEdges.h"
#include "platform/richtext/document/Picture.h"
#include "platform/text/Utf8.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace platform::richtext {
namespace {

constexpr int kMaxFontMatches = 64;
constexpr char32_t kBmpEnd = 0x10000;

// The installed families, looked up without fontconfig's alias matching, which costs a query
// of its own for every name.
bool installed(const QString& name)
{
    static const QSet<QString> families = [] {
        QSet<QString> lowered;
        for (const QString& family : QFontDatabase::families())
            lowered.insert(family.toLower());
        return lowered;
    }();
    return families.contains(name);
}

const QString& systemSans()
{
    static const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

QString substituteFor(const QString& requested)
{
    const QString name = requested.trimmed().toLower();
    if (name.isEmpty() || name == "ms sans serif")
        return systemSans();
    if (name == "lucida console" || name == "courier new" || name == "courier")
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    if (name == "arial" || name == "helvetica")
        return QStringLiteral("Liberation Sans");
    if (name == "times new roman")
        return QStringLiteral("Liberation Serif");
    if (installed(name))
        return requested;
    static int matched = 0;
    if (matched >= kMaxFontMatches)
        return systemSans();
    ++matched;
    return QFontInfo(QFont(requested)).family();
}

// Superscript and subscript take two thirds of the size, small capitals four fifths of that.
constexpr int kScriptSizeThirds = 2;
constexpr int kSmallCapitalFifths = 4;

int sizeInTwips(const CharAttributes& attributes)
{
    return std::max(1, attributes.sizeHalfPoints) * 10;
}

// Metrics at one pixel per twip, so that they come out in twips.
QFontMetricsF metricsAt(const CharAttributes& attributes, int twips)
{
    QFont font(resolveFamily(attributes.fontName));
    font.setPixelSize(std::max(1, twips));
    font.setBold(attributes.bold);
    font.setItalic(attributes.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font);
}

int advanceOf(const QFontMetricsF& metrics, const QString& text)
{
    return static_cast<int>(std::lround(metrics.horizontalAdvance(text)));
}

FontMeasure measure(const CharAttributes& attributes)
{
    const QFontMetricsF metrics = metricsAt(attributes, shownSizeTwips(attributes));
    FontMeasure m;
    m.metrics = std::make_shared<const QFontMetricsF>(metrics);
    m.capitals = attributes.capitals;
    if (m.capitals == Capitals::Small)
        m.smallMetrics = std::make_shared<const QFontMetricsF>(metricsAt(attributes, shownSizeTwips(attributes, true)));
    for (int c = 32; c < 0x7F; ++c) {
        const ShownCharacter shown = shownCharacter(attributes, QString(QChar(c)));
        m.advance[static_cast<size_t>(c)] = advanceOf(shown.small ? *m.smallMetrics : metrics, shown.text);
    }
    const auto printable = m.advance.begin() + 0x20;
    if (std::all_of(printable, m.advance.begin() + 0x7F, [&](int a) { return a == *printable; }))
        m.uniformAdvance = *printable;
    const int rise = riseTwips(attributes);
    m.ascent = std::max(0, static_cast<int>(std::ceil(metrics.ascent())) + rise);
    m.descent = std::max(0, static_cast<int>(std::ceil(metrics.descent())) - rise);
    m.lineHeight = std::max(m.ascent + m.descent, static_cast<int>(std::lround(metrics.lineSpacing())));
    return m;
}

int advanceOf(const FontMeasure& m, std::string_view utf8)
{
    const QString text = qstringFromUtf8(utf8);
    if (m.capitals == Capitals::None)
        return advanceOf(*m.metrics, text);
    CharAttributes look;
    look.capitals = m.capitals;
    const ShownCharacter shown = shownCharacter(look, text);
    return advanceOf(shown.small ? *m.smallMetrics : *m.metrics, shown.text);
}

} // namespace

int shownSizeTwips(const CharAttributes& attributes, bool smallCapital)
{
    int twips = sizeInTwips(attributes);
    if (attributes.script != ScriptPosition::Normal)
        twips = twips * kScriptSizeThirds / 3;
    if (smallCapital)
        twips = twips * kSmallCapitalFifths / 5;
    return std::max(1, twips);
}

// Superscript rises by a third of the size, subscript drops by a fifth, and \up or \dn
// move the baseline further by their own measure.
int riseTwips(const CharAttributes& attributes)
{
    int rise = attributes.raiseHalfPoints * 10;
    if (attributes.script == ScriptPosition::Superscript)
        rise += sizeInTwips(attributes) / 3;
    else if (attributes.script == ScriptPosition::Subscript)
        rise -= sizeInTwips(attributes) / 5;
    return rise;
}

ShownCharacter shownCharacter(const CharAttributes& attributes, const QString& character)
{
    if (attributes.capitals == Capitals::None)
        return {character, false};
    const QString upper = character.toUpper();
    return {upper, attributes.capitals == Capitals::Small && upper != character};
}

int FontMeasure::characterAdvance(std::string_view utf8) const
{
    if (objectAdvance >= 0 && utf8 == kObjectCharacterUtf8)
        return objectAdvance;
    size_t length = 0;
    const char32_t c = decodeUtf8(utf8, length);
    if (length == utf8.size() && c < kBmpEnd) {
        std::unique_ptr<AdvancePage>& page = bmpPages[c >> 8];
        if (!page) {
            page = std::make_unique<AdvancePage>();
            page->fill(-1);
        }
        int& advance = (*page)[c & 0xFF];
        if (advance < 0)
            advance = advanceOf(*this, utf8);
        return advance;
    }
    auto found = sequences.find(std::string(utf8));
    if (found == sequences.end())
        found = sequences.emplace(std::string(utf8), advanceOf(*this, utf8)).first;
    return found->second;
}

int64_t FontMeasure::textAdvance(std::string_view utf8) const
{
    std::vector<uint32_t> ends;
    appendCharacterEnds(utf8, 0, ends);
    int64_t width = 0;
    uint32_t start = 0;
    for (const uint32_t end : ends) {
        const std::string_view c = utf8.substr(start, end - start);
        width += c.size() == 1 ? advance[static_cast<unsigned char>(c[0])] : characterAdvance(c);
        start = end;
    }
    return width;
}

QString resolveFamily(const QString& requested)
{
    static QHash<QString, QString> resolved;
    const auto found = resolved.constFind(requested);
    if (found != resolved.constEnd())
        return *found;
    const QString family = substituteFor(requested);
    resolved.insert(requested, family);
    return family;
}

QFont qfontFor(const CharAttributes& attributes, bool smallCapital)
{
    QFont font(resolveFamily(attributes.fontName));
    font.setPointSizeF(shownSizeTwips(attributes, smallCapital) / 20.0);
    font.setBold(attributes.bold);
    font.setItalic(attributes.italic);
    font.setUnderline(attributes.underline);
    font.setStrikeOut(attributes.strikeOut);
    return font;
}

const FontMeasure& measureFont(const CharAttributes& attributes)
{
    // Only the face, size, weight, baseline and capitals shape the measures; lines and
    // colours do not.
    static std::unordered_map<QString, FontMeasure> measured;
    const QString key = QStringLiteral("%1|%2|%3%4|%5|%6")
                            .arg(resolveFamily(attributes.fontName))
                            .arg(shownSizeTwips(attributes))
                            .arg(int(attributes.bold))
                            .arg(int(attributes.italic))
                            .arg(riseTwips(attributes))
                            .arg(int(attributes.capitals));
    auto found = measured.find(key);
    if (found == measured.end())
        found = measured.emplace(key, measure(attributes)).first;
    return found->second;
}

} // namespace platform::richtext
