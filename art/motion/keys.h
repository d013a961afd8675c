// Key poses over time, for any pose that is made of floats alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>

namespace art::motion {

// Each member follows a curve that flows through a key it is passing, and eases into one where it turns or rests. It
// never overshoots, so a pose repeated is a pose held.
template <typename Value>
class Keys {
public:
    struct Key {
        float time;
        Value value;
    };

    explicit Keys(const Value& start) : keys{{0, start}} {}

    // A new last key, which starts as a copy of the one before.
    Value& at(float time) {
        if (time <= keys.back().time)
            throw std::logic_error("The key at " + std::to_string(time) + " s is out of order");
        keys.push_back({time, keys.back().value});
        return keys.back().value;
    }

    Key& last() { return keys.back(); }
    auto begin() { return keys.begin(); }
    auto end() { return keys.end(); }

    // The keys on either side of a moment: the last one twice, once it is past.
    std::pair<const Key&, const Key&> around(float time) const {
        const std::size_t index = indexAt(time);
        return {keys[index], keys[std::min(index + 1, keys.size() - 1)]};
    }

    Value sample(float time) const {
        const std::size_t index = indexAt(time);
        if (index + 1 == keys.size()) return keys.back().value;
        const float span = keys[index + 1].time - keys[index].time;
        const float share = std::max(0.f, time - keys[index].time) / span;
        const Members to = membersOf(index + 1);
        const Members leaving = slopesAt(index);
        const Members arriving = slopesAt(index + 1);
        Members result = membersOf(index);
        for (std::size_t member = 0; member < result.size(); ++member)
            result[member] += (to[member] - result[member]) * share * share * (3 - 2 * share) +
                              span * share * (1 - share) * (leaving[member] * (1 - share) - arriving[member] * share);
        Value value;
        std::memcpy(static_cast<void*>(&value), result.data(), sizeof value);
        return value;
    }

private:
    using Members = std::array<float, sizeof(Value) / sizeof(float)>;

    Members membersOf(std::size_t index) const {
        Members members;
        std::memcpy(members.data(), &keys[index].value, sizeof members);
        return members;
    }

    std::size_t indexAt(float time) const {
        return std::ranges::upper_bound(keys, std::max(time, 0.f), {}, &Key::time) - keys.begin() - 1;
    }

    Members slopesAt(std::size_t index) const {
        Members slopes{};
        if (index == 0 || index + 1 == keys.size()) return slopes;
        const Members before = membersOf(index - 1), here = membersOf(index), after = membersOf(index + 1);
        for (std::size_t member = 0; member < slopes.size(); ++member) {
            const float in = (here[member] - before[member]) / (keys[index].time - keys[index - 1].time);
            const float out = (after[member] - here[member]) / (keys[index + 1].time - keys[index].time);
            if (in * out > 0) slopes[member] = 2 * in * out / (in + out);
        }
        return slopes;
    }

    std::deque<Key> keys;
};

} // namespace art::motion
