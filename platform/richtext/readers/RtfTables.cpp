#include "RtfTables.h"

#include "platform/text/Ansi.h"

#include <algorithm>

namespace platform::richtext {
namespace {

// Longer names are not font names; the cap keeps one entry from growing without end.
constexpr size_t kMaxFontName = 255;

} // namespace

void RtfFontTable::beginEntry(int number)
{
    entry_ = number;
    pending_.clear();
    open_ = true;
}

void RtfFontTable::addText(std::string_view text)
{
    while (open_ && !text.empty()) {
        const size_t end = text.find(';');
        const std::string_view part = text.substr(0, end);
        pending_.append(part.substr(0, kMaxFontName - std::min(kMaxFontName, pending_.size())));
        if (end == std::string_view::npos)
            return;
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
    if (first == std::string::npos)
        return;
    const size_t last = pending_.find_last_not_of(' ');
    names_[entry_] = fromAnsi(std::string_view(pending_).substr(first, last - first + 1));
}

const QString* RtfFontTable::name(int number) const
{
    const auto found = names_.find(number);
    return found == names_.end() ? nullptr : &found->second;
}

void RtfColourTable::set(Component component, int value)
{
    rgb_[static_cast<int>(component)] = std::clamp(value, 0, 255);
    given_ = true;
}

void RtfColourTable::addText(std::string_view text)
{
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
