#pragma once

#include <cstdint>
#include <vector>

namespace platform::richtext {

// Lists that only some paragraphs need, kept aside and named by a small id (0 is none), with
// the lists given back reused.
template <typename T>
class SideLists {
public:
    uint32_t acquire()
    {
        if (free_.empty()) {
            lists_.emplace_back();
            return static_cast<uint32_t>(lists_.size());
        }
        const uint32_t id = free_.back();
        free_.pop_back();
        return id;
    }

    void release(uint32_t id)
    {
        std::vector<T>().swap(lists_[id - 1]);
        free_.push_back(id);
    }

    std::vector<T>& operator[](uint32_t id) { return lists_[id - 1]; }
    const std::vector<T>& operator[](uint32_t id) const { return lists_[id - 1]; }

    void clear()
    {
        lists_.clear();
        free_.clear();
    }

private:
    std::vector<std::vector<T>> lists_;
    std::vector<uint32_t> free_;
};

} // namespace platform::richtext
