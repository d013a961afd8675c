// Character: one entry of the catalogue, shared by the whole process; a plain pointer to one is always safe to keep.
#pragma once

#include "platform/assets/texture.h"
#include "player/character_progress.h"

namespace kestrava {

class figureMover;

struct CharacterStats {
    int Strength = 20;
    int Dexterity = 20;
    int Endurance = 20;
    int Intelligence = 20;
    int Armor = 10;
    int Damage = 0;
};

struct Character {
    // The catalogue's characters with these indexes, in that order; unknown indexes are skipped.
    static std::vector<Character*> GetCharactersByIndexes(const std::vector<int>& indexes);

    // The portrait. Throws AssetError.
    Sprite characterSprite() const { return loadSprite(portraitKey()); }
    std::string portraitKey() const;

    // The template of the 3D figure, which is built when first asked for and then kept across scenes.
    Ref<figureMover> figureTemplate();
    // Set by the scenes, which know how a figure is put together.
    static inline std::function<Ref<figureMover>(Character&)> buildFigureTemplate;

    std::string GetCharacterClassString() const;
    std::string GetCharacterWeaponString() const;

    // Copies the base stats into the own progress.
    void SetupPrimaryStances();
    void SetupLevel(bool enemy) { progress(enemy).SetupLevel(); }
    void AddExperience(int exp, bool enemy);
    CharacterProgress& progress(bool enemy) { return enemy ? enemyCharacterProgress : characterProgress; }

    // The own progress: fresh with the base stats; from that account's file, else fresh; into that account's file.
    void resetProgress();
    void loadProgress(int accountIndex);
    void saveProgress(int accountIndex) const;

    int index = 0; // part of settings keys, file names and network properties
    std::string characterName;
    Characters::Role characterRole{};
    Characters::Class characterClass{};
    Characters::Weapon characterWeapon{};
    ClanName characterClan{};
    CharacterStats characterStats;
    CharacterProgress characterProgress;      // for the current account
    CharacterProgress enemyCharacterProgress; // as an online opponent fields this character
    bool starting = false;                    // owned from the start, not bought
    Ref<figureMover> builtFigureTemplate;
};

// Gives characters the base stats of their classes.
struct CharacterDetailsSetup {
    void Setup();

    std::vector<Character*> characters;
    std::vector<CharacterStats> charactersDetails; // one for each character; missing ones are made
};

} // namespace kestrava
