// Every character of the game, read from data/characters.json.
#pragma once

#include "player/character.h"

#include <deque>

namespace kestrava {

class CharacterCatalogue {
public:
    // Throws an AssetError that names the file and the entry.
    explicit CharacterCatalogue(const TextAsset& file);
    CharacterCatalogue(const CharacterCatalogue&) = delete;

    // The game's own, read on first use.
    static CharacterCatalogue& shipped();

    // All lists are in catalogue order.
    const std::vector<Character*>& all() const { return characters; }
    std::vector<Character*> startingRoster(ClanName clan) const { return ofClan(clan, true); }
    std::vector<Character*> toBuy(ClanName clan) const { return ofClan(clan, false); }
    Character* find(int index) const;
    // Every character as if no account had played it, for itself and as an opponent's.
    void resetProgress();

private:
    std::vector<Character*> ofClan(ClanName clan, bool starting) const;

    std::deque<Character> entries;
    std::vector<Character*> characters;
};

} // namespace kestrava
