/*
 * Turns the local player's state into the properties that a room carries, and the other player's
 * properties into an Opponent fit to play against. Each property is checked on its own, so a bad
 * one falls back to its default, or to none for equipment, without spoiling the others. The clan
 * is read first because it limits the army, and the army then sets how many progress records there
 * are. takeTheField finally copies the result into EnemyData and the characters.
 */
#include "online/player_properties.h"

#include "platform/realtime/values.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "wire/names.h"

#include <algorithm>

namespace kestrava {
namespace {

constexpr std::uint8_t progressTypeCode = 255;
constexpr int avatarCount = 16;
constexpr int largestStat = 10'000;

// A missing clan reads as -1 and fails the range check like any other bad value. The local
// player's own clan is refused too. The fallback is the lowest other clan: 1 when the local one is
// 0, otherwise 0.
int readClan(const wire::Properties& properties) {
    const int clan = propertyAs<std::int32_t>(properties, PropertyKey::COLOR_ARMY).value_or(-1);
    if (clan >= 0 && clan < clanCount && clan != PlayerData::ColorIndex) return clan;
    return PlayerData::ColorIndex == 0 ? 1 : 0;
}

// A place whose character is unknown, or of another clan or role, goes to the clan's first army.
Army readArmy(const wire::Properties& properties, ClanName clan) {
    const CharacterCatalogue& catalogue = CharacterCatalogue::shipped();
    std::vector<Character*> characters = catalogue.startingRoster(clan);
    characters.resize(Army::size);
    // The first army already fills the places, so a short or missing list leaves no gap, and
    // surplus entries are ignored. A sent character must match both the clan and the role of its
    // place.
    if (const auto indexes = propertyAs<std::vector<std::int32_t>>(properties, PropertyKey::CharactersIDs)) {
        for (std::size_t place = 0; place < std::min(indexes->size(), characters.size()); ++place) {
            Character* sent = catalogue.find((*indexes)[place]);
            if (sent && sent->characterClan == clan && sent->characterRole == characters[place]->characterRole)
                characters[place] = sent;
        }
    }
    Army army;
    army.SetupArmy(std::move(characters));
    return army;
}

// Experience has only a lower bound. One bad number rejects the whole record: an armor of 10000
// passes, 10001 does not.
bool isPlausible(const CharacterProgress& progress) {
    const std::array numbers{progress.TotalStatPoints,
                             progress.SpentStatPoints,
                             progress.TotalWeaponMasteryPoints,
                             progress.SpentWeaponMasteryPoints,
                             progress.CurStrength,
                             progress.CurDexterity,
                             progress.CurEndurance,
                             progress.CurIntelligence,
                             progress.CurArmor,
                             progress.CurDamage,
                             progress.CurFirstWeaponMasteryPoints,
                             progress.MaxFirstWeaponMasteryPoints};
    return progress.Experience >= 0 &&
           std::ranges::all_of(numbers, [](int number) { return number >= 0 && number <= largestStat; });
}

// Takes the character by value, so the reset touches a copy and not the catalogue's character.
CharacterProgress freshProgress(Character character) {
    character.resetProgress();
    return character.characterProgress;
}

std::vector<CharacterProgress> readProgress(const wire::Properties& properties, const Army& army) {
    const auto sent = propertyAs<std::vector<CharacterProgress>>(properties, PropertyKey::CharactersXPs);
    std::vector<CharacterProgress> progress;
    for (const Character* character : army.GetCharacters()) {
        // The count so far is the index of the next place, which gives one record per character in
        // army order. With two records sent, the third character and those after it start fresh.
        const std::size_t place = progress.size();
        const bool usable = sent && place < sent->size() && isPlausible((*sent)[place]);
        progress.push_back(usable ? (*sent)[place] : freshProgress(*character));
    }
    return progress;
}

std::string readName(const wire::Properties& properties) {
    const std::string name =
        wire::drawableName(propertyAs<std::string>(properties, PropertyKey::PlayerName).value_or(""));
    // Empty names and names of spaces alone both become "Opponent".
    return name.find_first_not_of(' ') == name.npos ? "Opponent" : name;
}

std::optional<EquipmentMap> readEquipment(const wire::Properties& properties) {
    const auto text = propertyAs<std::string>(properties, PropertyKey::EquipmentMap);
    return text ? ItemsService::Instance->DeserializeEquipmentMap(*text) : std::nullopt;
}

// Valid avatars run from 0 to 15; 16, -1 or none gives 0.
int readAvatar(const wire::Properties& properties) {
    const int avatar = propertyAs<std::int32_t>(properties, PropertyKey::Avatar).value_or(0);
    return avatar >= 0 && avatar < avatarCount ? avatar : 0;
}

} // namespace

void registerProgressType() {
    // Both players need the same code and text form, since one side reads the bytes that the other
    // wrote.
    registerCustomType<CharacterProgress>(
        progressTypeCode,
        [](const CharacterProgress& progress) {
            const std::string text = CharacterProgress::Serialize(&progress);
            return wire::Bytes(text.begin(), text.end());
        },
        [](const wire::Bytes& bytes) {
            return CharacterProgress::Deserialize(std::string(bytes.begin(), bytes.end()));
        });
}

wire::Properties ownPlayerProperties(int gameMode) {
    wire::Properties properties{{PropertyKey::COLOR_ARMY, toValue(PlayerData::ColorIndex)},
                                {PropertyKey::GameMode, toValue(gameMode)}};
    if (!PlayerData::Army) return properties;

    std::vector<std::int32_t> indexes;
    std::vector<CharacterProgress> progress;
    for (const Character* character : PlayerData::Army->GetCharacters()) {
        // Both lists run in army order, because the reader finds character and progress by place.
        indexes.push_back(character->index);
        progress.push_back(character->characterProgress);
    }
    properties[PropertyKey::CharactersIDs] = toValue(indexes);
    properties[PropertyKey::CharactersXPs] = toValue(progress);
    properties[PropertyKey::PlayerName] = toValue(PlayerData::PlayerName);
    properties[PropertyKey::EquipmentMap] =
        toValue(ItemsService::SerializeEquipmentMap(ItemsService::Instance->EquipmentMap()));
    properties[PropertyKey::Avatar] = toValue(PlayerData::Account ? PlayerData::Account->AvatarId : 0);
    return properties;
}

Opponent Opponent::read(const wire::Properties& properties) {
    const int clan = readClan(properties);
    const Army army = readArmy(properties, static_cast<ClanName>(clan));
    return {.colorIndex = clan,
            .army = army,
            .progress = readProgress(properties, army),
            .name = readName(properties),
            .equipment = readEquipment(properties),
            .avatarId = readAvatar(properties)};
}

void Opponent::takeTheField() const {
    // The army holds pointers, so this changes the characters themselves although the method is
    // const. read makes one record per character, which keeps the place within the army's range.
    for (std::size_t place = 0; place < progress.size(); ++place) {
        Character& character = *army.GetCharacters().at(place);
        character.enemyCharacterProgress = progress[place];
        character.SetupLevel(true);
    }
    EnemyData::Army = army;
    EnemyData::PlayerName = name;
    EnemyData::ColorIndex = colorIndex;
    EnemyData::EquipmentMap = equipment;
}

} // namespace kestrava
