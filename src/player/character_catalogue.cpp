/*
 * Builds the list of all characters from a JSON file and hands out plain pointers to them. Entries
 * are checked as they are read, then given their base stats, then a fresh progress. The shared
 * catalogue lives as long as the process, so its progress is reset, not rebuilt, between runs of
 * the game.
 */
#include "player/character_catalogue.h"

#include "platform/core/frame.h"
#include "player/json_reading.h"

#include <algorithm>

namespace kestrava {
namespace {

Character readCharacter(const Json& entry) {
    Character character{.index = wholeNumber(entry.at("index"), 0, 99999),
                        .characterName = entry.at("name").get<std::string>(),
                        .characterRole = memberByName<Characters::Role>(entry.at("role")),
                        .characterClass = memberByName<Characters::Class>(entry.at("class")),
                        .characterWeapon = memberByName<Characters::Weapon>(entry.at("weapon")),
                        .characterClan = memberByName<ClanName>(entry.at("clan")),
                        .starting = entry.at("starting").get<bool>()};
    if (character.characterClan == ClanName::None) throw std::runtime_error("a character needs a clan");
    // None is ruled out before roleOf is asked. As a class thus fits one role only,
    // AchievementManager can count a game's kills by class alone.
    if (character.characterClass == Characters::Class::None ||
        roleOf(character.characterClass) != character.characterRole) {
        throw std::runtime_error("its class does not play its role");
    }
    return character;
}

} // namespace

CharacterCatalogue::CharacterCatalogue(const TextAsset& file) {
    readCatalogue(file, "name", [&](const Json& entry) {
        Character character = readCharacter(entry);
        // The list grows with each entry, so find sees those read so far and catches a repeated
        // index.
        if (find(character.index)) throw std::runtime_error("its index is taken");
        // A deque does not move its elements when it grows at the end; in a vector these pointers
        // would dangle after a reallocation.
        characters.push_back(&entries.emplace_back(std::move(character)));
    });
    // Must come before resetProgress, which copies the base stats into the progress.
    CharacterDetailsSetup{.characters = characters}.Setup();
    resetProgress();
}

void CharacterCatalogue::resetProgress() {
    for (Character* character : characters) {
        character->resetProgress();
        // resetProgress of a character fills only its own progress; the copy gives the enemy's the
        // same base stats.
        character->enemyCharacterProgress = character->characterProgress;
    }
}

CharacterCatalogue& CharacterCatalogue::shipped() {
    static CharacterCatalogue catalogue(*Assets::get<TextAsset>("data/characters"));
    // The progress is an account's, and a later run of the game in this process may have none.
    [[maybe_unused]] static const bool forgotten = forgetAtReset([] { catalogue.resetProgress(); });
    return catalogue;
}

Character* CharacterCatalogue::find(int index) const {
    // A linear search; an unknown index gives null.
    const auto found = std::ranges::find(characters, index, &Character::index);
    return found != characters.end() ? *found : nullptr;
}

std::vector<Character*> CharacterCatalogue::ofClan(ClanName clan, bool starting) const {
    std::vector<Character*> found;
    for (Character* character : characters) {
        if (character->characterClan == clan && character->starting == starting) found.push_back(character);
    }
    return found;
}

} // namespace kestrava
