// What each character wears, with the characters in the order in which they were added.
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace kestrava {

struct Character;
struct Item;

class EquipmentMap {
public:
    using Worn = std::vector<std::shared_ptr<Item>>; // in wearing order

    // Null for a character without a list.
    const Worn* find(const Character* character) const {
        for (const auto& [wearer, worn] : lists) {
            if (wearer == character) return &worn;
        }
        return nullptr;
    }
    // Gives a character without a list an empty one. Lists stay where they are as the map grows.
    Worn& operator[](const Character* character) {
        const Worn* known = find(character);
        return known ? const_cast<Worn&>(*known) : lists.emplace_back(character, Worn{}).second;
    }

    auto begin() const { return lists.begin(); }
    auto end() const { return lists.end(); }

private:
    std::deque<std::pair<const Character*, Worn>> lists;
};

} // namespace kestrava
