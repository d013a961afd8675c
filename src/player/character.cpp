/*
 * Ties a catalogue character's fixed base stats to the progress that changes with the account.
 * CharacterDetailsSetup fills the base stats from the class, SetupPrimaryStances copies them into
 * the own progress, and loading or saving exchanges that progress with the account's file. The
 * enemy's progress is never read from or written to a file here.
 */
#include "player/character.h"

#include "platform/storage/data_folder.h"
#include "player/character_catalogue.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrava {

using Characters::ClassNameParser;

std::vector<Character*> Character::GetCharactersByIndexes(const std::vector<int>& indexes) {
    std::vector<Character*> found;
    for (const int index : indexes) {
        // The result can be shorter than the list of indexes, which matters to Army::SetupArmy; a
        // repeated index gives the same pointer twice.
        if (Character* character = CharacterCatalogue::shipped().find(index)) found.push_back(character);
    }
    return found;
}

std::string Character::portraitKey() const {
    return fmt::format("portraits/{}", index);
}

Ref<figureMover> Character::figureTemplate() {
    // A scene must have set buildFigureTemplate by now, as calling an empty std::function throws.
    if (!builtFigureTemplate) builtFigureTemplate = buildFigureTemplate(*this);
    return builtFigureTemplate;
}

std::string Character::GetCharacterClassString() const {
    return std::string(ClassNameParser::GetDescriptionFromEnum(characterClass));
}

std::string Character::GetCharacterWeaponString() const {
    return std::string(ClassNameParser::GetDescriptionFromEnum(characterWeapon));
}

// Overwrites the current values, so it must not run after stored ones have been read.
void Character::SetupPrimaryStances() {
    characterProgress.CurStrength = characterStats.Strength;
    characterProgress.CurDexterity = characterStats.Dexterity;
    characterProgress.CurEndurance = characterStats.Endurance;
    characterProgress.CurIntelligence = characterStats.Intelligence;
    characterProgress.CurArmor = characterStats.Armor;
    characterProgress.CurDamage = characterStats.Damage;
}

void Character::AddExperience(int exp, bool enemy) {
    int& total = progress(enemy).Experience;
    total = CharacterProgress::addCapped(total, exp);
    // Levelling at once grants the points in the same call: 900 experience plus 200 gives 1100,
    // which is level 2.
    SetupLevel(enemy);
}

void Character::resetProgress() {
    characterProgress = {};
    SetupPrimaryStances();
}

void Character::loadProgress(int accountIndex) {
    const std::string fileName = CharacterProgress::fileNameFor(accountIndex, index);
    // Reading comes before the test for the file, because it may set a damaged one aside; tested
    // earlier, such a character would keep the general defaults instead of its own base stats.
    characterProgress = CharacterProgress::getCharacterProgress(fileName);
    if (!DataFolder::exists(fileName)) SetupPrimaryStances(); // there was none, or it has just been set aside
    SetupLevel(false);
}

void Character::saveProgress(int accountIndex) const {
    CharacterProgress::saveCharacterProgress(characterProgress, CharacterProgress::fileNameFor(accountIndex, index));
}

void CharacterDetailsSetup::Setup() {
    // Rows belong to classes by position, so their order must not change. The row for None is not
    // used, as the loop below skips that class.
    constexpr ByMember<Characters::Class, CharacterStats> baseStats{{{
        // strength, dexterity, endurance, intelligence, armour
        {},                   // None
        {20, 20, 20, 20, 10}, // Ashigaru
        {30, 25, 30, 20, 30}, // Samurai
        {40, 30, 40, 30, 50}, // Hatamoto
        {50, 30, 50, 30, 50}, // Oni
        {25, 30, 30, 30, 0},  // Yabusame Archer
        {20, 40, 30, 30, 0},  // Ninja
        {25, 30, 30, 35, 0},  // Monk
        {30, 30, 30, 30, 0},  // Ronin
        {25, 40, 30, 40, 20}, // Onna-musha
        {25, 40, 30, 40, 0},  // Onna-bugeisha
        {30, 30, 40, 40, 50}, // Damiyo
        {25, 40, 30, 40, 0},  // Great Damiyo
    }}};
    // Missing entries get the defaults of CharacterStats; surplus ones are dropped.
    charactersDetails.resize(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        CharacterStats& stats = charactersDetails[i];
        if (characters[i]->characterClass != Characters::Class::None) {
            // The table gives no damage, so the value from charactersDetails is carried over the
            // assignment.
            const int damage = stats.Damage;
            stats = baseStats[characters[i]->characterClass];
            stats.Damage = damage;
        }
        characters[i]->characterStats = stats;
    }
}

} // namespace kestrava
