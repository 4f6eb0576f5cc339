#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace platform::richtext {

// Tables of control words: entries with a `name`, sorted by it for the binary search.
template <typename Entry, size_t N>
constexpr bool sortedByName(const std::array<Entry, N>& table)
{
    return std::is_sorted(table.begin(), table.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
}

template <typename Entry, size_t N>
const Entry* findByName(const std::array<Entry, N>& table, std::string_view name)
{
    const auto found = std::lower_bound(table.begin(), table.end(), name,
                                        [](const Entry& e, std::string_view n) { return e.name < n; });
    return found == table.end() || found->name != name ? nullptr : &*found;
}

} // namespace platform::richtext
