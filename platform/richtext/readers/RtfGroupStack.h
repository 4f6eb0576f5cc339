#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::richtext {

// The states that open groups saved, each given back as its group closes. The first
// `direct` levels keep plain copies; deeper ones keep a count of repeats of an interned
// state, so hostile nesting costs memory only for states it has not brought before, while
// every close still restores exactly what its group saved.
template <typename State, typename Hash, size_t direct = 1000>
class RtfGroupStack {
public:
    size_t depth() const { return copies_.size() + deepDepth_; }
    bool empty() const { return depth() == 0; }

    void push(const State& state)
    {
        if (copies_.size() < direct) {
            copies_.push_back(state);
            return;
        }
        const uint32_t id = intern(state);
        if (!deep_.empty() && deep_.back().first == id)
            ++deep_.back().second;
        else
            deep_.emplace_back(id, 1);
        ++deepDepth_;
    }

    // The stack must not be empty.
    State pop()
    {
        if (deep_.empty()) {
            State state = std::move(copies_.back());
            copies_.pop_back();
            return state;
        }
        const uint32_t id = deep_.back().first;
        if (--deep_.back().second == 0)
            deep_.pop_back();
        --deepDepth_;
        return states_[id];
    }

private:
    uint32_t intern(const State& state)
    {
        const auto [found, added] = ids_.try_emplace(state, static_cast<uint32_t>(states_.size()));
        if (added)
            states_.push_back(state);
        return found->second;
    }

    std::vector<State> copies_;
    std::vector<std::pair<uint32_t, uint32_t>> deep_; // interned state, repeats
    size_t deepDepth_ = 0;
    std::vector<State> states_;
    std::unordered_map<State, uint32_t, Hash> ids_;
};

} // namespace platform::richtext
