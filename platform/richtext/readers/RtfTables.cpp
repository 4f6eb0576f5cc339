/*
 * Collects the font and colour tables of an RTF header. A font entry opens with beginEntry, takes
 * its code pages from setCharset and setCodePage and its name from addText; the ';' or endGroup
 * then calls commit, which trims spaces, decodes the name and stores it under the entry's number.
 * Colour components gather through set, and each ';' of the text appends one entry.
 */
#include "RtfTables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform::richtext {
namespace {

// Longer names are not font names; the cap keeps one entry from growing without end.
constexpr size_t kMaxFontName = 255;
constexpr int kWindowsWestern = 1252;

// The Windows code page of each character set a font table names.
constexpr std::array<std::pair<int, int>, 18> kCharsetCodePages = {{
    {0, 1252}, {77, 10000}, {128, 932}, {129, 949}, {130, 1361}, {134, 936}, {136, 950},
    {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874}, {238, 1250}, {254, 437}, {255, 850},
}};

} // namespace

void RtfFontTable::beginEntry(int number)
{
    entry_ = number;
    pending_.clear();
    charsetCodePage_ = 0;
    codePage_ = 0;
    open_ = true;
}

void RtfFontTable::setCharset(int charset)
{
    const auto found = std::find_if(kCharsetCodePages.begin(), kCharsetCodePages.end(),
                                    [charset](const auto& entry) { return entry.first == charset; });
    // A charset that is not listed leaves the entry without a code page.
    charsetCodePage_ = found == kCharsetCodePages.end() ? 0 : found->second;
}

void RtfFontTable::setCodePage(int codePage)
{
    codePage_ = std::max(codePage, 0);
}

void RtfFontTable::addText(std::string_view text)
{
    while (open_ && !text.empty()) {
        const size_t end = text.find(';');
        const std::string_view part = text.substr(0, end);
        // std::min keeps the subtraction from wrapping: with 250 characters held and a
        // 10-character part only 5 are added, and none once 255 are held.
        pending_.append(part.substr(0, kMaxFontName - std::min(kMaxFontName, pending_.size())));
        if (end == std::string_view::npos)
            return;
        // commit closes the entry, so the loop stops here and any text after this ';' is dropped
        // until the next beginEntry.
        commit();
        text.remove_prefix(end + 1);
    }
}

void RtfFontTable::endGroup()
{
    if (open_)
        commit();
}

void RtfFontTable::commit()
{
    open_ = false;
    const size_t first = pending_.find_first_not_of(' ');
    // An empty or all-space name stores nothing and leaves any entry of that number as it was;
    // otherwise that number's name and code page are replaced.
    if (first == std::string::npos)
        return;
    const size_t last = pending_.find_last_not_of(' ');
    Entry& entry = entries_[entry_];
    entry.codePage = codePage_ ? codePage_ : charsetCodePage_;
    std::string name;
    // Without a code page the name is decoded as Windows Western, though the stored code page
    // stays 0.
    decoder_.decode(entry.codePage ? entry.codePage : kWindowsWestern, std::string_view(pending_).substr(first, last - first + 1), name);
    entry.name = QString::fromStdString(name);
}

const QString* RtfFontTable::name(int number) const
{
    const auto found = entries_.find(number);
    return found == entries_.end() ? nullptr : &found->second.name;
}

int RtfFontTable::codePage(int number) const
{
    const auto found = entries_.find(number);
    return found == entries_.end() ? 0 : found->second.codePage;
}

void RtfColourTable::set(Component component, int value)
{
    rgb_[static_cast<int>(component)] = std::clamp(value, 0, 255);
    given_ = true;
}

void RtfColourTable::addText(std::string_view text)
{
    // The components are reset after the first ';', so "\red255" followed by ";;" gives a red
    // entry and then an automatic one.
    for (size_t n = static_cast<size_t>(std::count(text.begin(), text.end(), ';')); n > 0; --n) {
        entries_.push_back(given_ ? std::optional<QRgb>(qRgb(rgb_[0], rgb_[1], rgb_[2])) : std::nullopt);
        rgb_[0] = rgb_[1] = rgb_[2] = 0;
        given_ = false;
    }
}

std::optional<QRgb> RtfColourTable::colour(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= entries_.size())
        return std::nullopt;
    return entries_[static_cast<size_t>(index)];
}

} // namespace platform::richtext
