#pragma once

#include <QHash>
#include <vector>

namespace platform::richtext {

// Keeps one copy of each distinct value and names it by a small id, so that many users of
// the same value share it.
template <typename T>
class Interner {
public:
    int intern(const T& value)
    {
        // Readers intern the same value many times in a row.
        if (last_ >= 0 && entries_[static_cast<size_t>(last_)] == value)
            return last_;
        const auto found = ids_.constFind(value);
        if (found != ids_.constEnd())
            return last_ = *found;
        last_ = static_cast<int>(entries_.size());
        entries_.push_back(value);
        ids_.insert(value, last_);
        return last_;
    }

    const T& at(int id) const { return entries_[static_cast<size_t>(id)]; }
    int size() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<T> entries_;
    QHash<T, int> ids_;
    int last_ = -1;
};

} // namespace platform::richtext
