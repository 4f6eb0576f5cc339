/*
 * Maps requested font names to local families and measures fonts in twips, caching every result in
 * function-level statics that have no lock. resolveFamily memoizes substituteFor for each
 * requested string. substituteFor maps common Windows names to local faces and keeps installed
 * names as asked. It asks fontconfig about at most 64 other names, then falls back to the system
 * sans. measureFont builds one FontMeasure per resolved family, twip size, bold and italic, and
 * characterAdvance later fills that measure's lazy caches from its shared metrics.
 */
#include "platform/richtext/layout/FontResolver.h"

#include "platform/text/Utf8.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform::richtext {
namespace {

constexpr int kMaxFontMatches = 64;
constexpr char32_t kBmpEnd = 0x10000;

// The installed families, looked up without fontconfig's alias matching, which costs a query
// of its own for every name.
bool installed(const QString& name)
{
    // Families are stored lowercased, so the caller must pass a trimmed, lowered name;
    // substituteFor does, yet returns `requested` as written.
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
    // Counts only names that reach fontconfig; since resolveFamily caches results, each distinct
    // name counts once.
    static int matched = 0;
    if (matched >= kMaxFontMatches)
        return systemSans();
    ++matched;
    return QFontInfo(QFont(requested)).family();
}

int sizeInTwips(const CharAttributes& attributes)
{
    // Half points times 10 gives twips, since a point is 20 twips: 24 half points (12 pt) gives
    // 240.
    return std::max(1, attributes.sizeHalfPoints) * 10;
}

FontMeasure measure(const CharAttributes& attributes)
{
    QFont font(resolveFamily(attributes.fontName));
    font.setPixelSize(sizeInTwips(attributes)); // one pixel per twip: metrics come out in twips
    font.setBold(attributes.bold);
    font.setItalic(attributes.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);

    FontMeasure m;
    // Only 32..126 are measured; entries 0..31 and 127 stay 0.
    for (int c = 32; c < 0x7F; ++c)
        m.advance[static_cast<size_t>(c)] = static_cast<int>(std::lround(metrics.horizontalAdvance(QChar(c))));
    const auto printable = m.advance.begin() + 0x20;
    // Set only when all 95 printable advances match, as in a monospaced face; otherwise it stays
    // 0.
    if (std::all_of(printable, m.advance.begin() + 0x7F, [&](int a) { return a == *printable; }))
        m.uniformAdvance = *printable;
    m.ascent = static_cast<int>(std::ceil(metrics.ascent()));
    m.descent = static_cast<int>(std::ceil(metrics.descent()));
    // The line height never falls below ascent plus descent, whatever the face reports as line
    // spacing.
    m.lineHeight = std::max(m.ascent + m.descent, static_cast<int>(std::lround(metrics.lineSpacing())));
    m.metrics = std::make_shared<const QFontMetricsF>(metrics);
    return m;
}

int advanceOf(const QFontMetricsF& metrics, std::string_view utf8)
{
    return static_cast<int>(std::lround(metrics.horizontalAdvance(
        qstringFromUtf8(utf8))));
}

} // namespace

int FontMeasure::characterAdvance(std::string_view utf8) const
{
    size_t length = 0;
    const char32_t c = decodeUtf8(utf8, length);
    // The paged cache serves only a single BMP code point: U+00E9 uses page 0x00, slot 0xE9, and a
    // page is allocated on first use.
    if (length == utf8.size() && c < kBmpEnd) {
        std::unique_ptr<AdvancePage>& page = bmpPages[c >> 8];
        if (!page) {
            page = std::make_unique<AdvancePage>();
            page->fill(-1);
        }
        int& advance = (*page)[c & 0xFF];
        if (advance < 0)
            advance = advanceOf(*metrics, utf8);
        return advance;
    }
    // Clusters of several code points and characters beyond the BMP are cached by their exact
    // bytes.
    auto found = sequences.find(std::string(utf8));
    if (found == sequences.end())
        found = sequences.emplace(std::string(utf8), advanceOf(*metrics, utf8)).first;
    return found->second;
}

QString resolveFamily(const QString& requested)
{
    // Keyed by the exact string asked for, so "Arial" and " arial" each resolve once.
    static QHash<QString, QString> resolved;
    const auto found = resolved.constFind(requested);
    if (found != resolved.constEnd())
        return *found;
    const QString family = substituteFor(requested);
    resolved.insert(requested, family);
    return family;
}

QFont qfontFor(const CharAttributes& attributes)
{
    QFont font(resolveFamily(attributes.fontName));
    // Screen fonts use points, while measure sets one pixel per twip for device-independent
    // metrics.
    font.setPointSizeF(std::max(1, attributes.sizeHalfPoints) / 2.0);
    font.setBold(attributes.bold);
    font.setItalic(attributes.italic);
    font.setUnderline(attributes.underline);
    font.setStrikeOut(attributes.strikeOut);
    return font;
}

const FontMeasure& measureFont(const CharAttributes& attributes)
{
    // Only the face, size and weight shape the measures; lines and colour do not.
    static std::unordered_map<QString, FontMeasure> measured;
    // For example, bold non-italic 12 pt Liberation Sans gives "Liberation Sans|240|10"; aliases
    // resolving to one family share an entry.
    const QString key = QStringLiteral("%1|%2|%3%4")
                            .arg(resolveFamily(attributes.fontName))
                            .arg(sizeInTwips(attributes))
                            .arg(int(attributes.bold))
                            .arg(int(attributes.italic));
    auto found = measured.find(key);
    if (found == measured.end())
        found = measured.emplace(key, measure(attributes)).first;
    // The reference stays valid because unordered_map keeps element addresses across rehashing.
    return found->second;
}

} // namespace platform::richtext
