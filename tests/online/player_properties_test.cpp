/*
 * Sends one player's properties through the wire form and reads them back as the opponent of
 * another. PlayerData is the static source of what is sent; Opponent::read turns the properties
 * into an opponent, and takeTheField then writes it into the static EnemyData. Both sides work on
 * the same catalogue characters, which hold own and enemy progress side by side, so armies are
 * compared by pointer and progress can leak from one opponent to the next unless it is
 * overwritten.
 */
#include "online/player_properties.h"

#include "platform/realtime/values.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;

// The pointers lead to the catalogue's own characters, not to copies. The roster is cut to the
// size of an army; a shorter one would be padded with null pointers by resize.
std::vector<Character*> firstArmy(ClanName clan) {
    std::vector<Character*> characters = CharacterCatalogue::shipped().startingRoster(clan);
    characters.resize(Army::size);
    return characters;
}

class PlayerPropertiesTest : public SceneTest {
protected:
    // The base makes the character list and the items service ready before a test body runs, since
    // the tests reach both through statics.
    PlayerPropertiesTest() {
        PlayerData::Characters = CharacterCatalogue::shipped().all();
        make<ItemsService>();
        step();
        registerProgressType();
    }

    // Fills the static player side. emplace replaces an army left by an earlier call, so a test
    // may become one player after another.
    static void become(ClanName clan, const std::vector<Character*>& characters) {
        PlayerData::ColorIndex = static_cast<int>(clan);
        PlayerData::Army.emplace().SetupArmy(characters);
    }
};

TEST_F(PlayerPropertiesTest, TheOpponentSeesWhatThePlayerFields) {
    std::vector<Character*> characters = firstArmy(ClanName::SHIMAZU);
    // The swap makes the order differ from the clan's starting roster. An army rebuilt from
    // defaults would then fail the comparison below. The veteran is the character that stood at
    // pawn8 before.
    std::swap(characters[Army::pawn1], characters[Army::pawn8]);
    Character& veteran = *characters[Army::pawn1];
    veteran.AddExperience(2600, false);
    ItemsService::Instance->DefaultEquip(&veteran);
    become(ClanName::SHIMAZU, characters);
    PlayerData::PlayerName = "Tomoé";
    PlayerData::Account = std::make_shared<Account>(Account{.AvatarId = 5});
    // The properties must be taken while PlayerData still describes the sender, because the next
    // call overwrites it with the receiver.
    const wire::Properties sent = ownPlayerProperties(2);

    become(ClanName::MINAMOTO, firstArmy(ClanName::MINAMOTO));
    const Opponent opponent = Opponent::read(sent);
    opponent.takeTheField();

    EXPECT_EQ(opponent.avatarId, 5);
    EXPECT_EQ(EnemyData::PlayerName, "Tomoé");
    EXPECT_EQ(EnemyData::ColorIndex, 2);
    EXPECT_EQ(EnemyData::Army->GetCharacters(), characters);
    // Both fields belong to the same object: the own progress was sent, and reading it back filled
    // the enemy half. The 2600 experience points give level 3.
    EXPECT_EQ(veteran.enemyCharacterProgress, veteran.characterProgress);
    EXPECT_EQ(veteran.enemyCharacterProgress.Level, 3);
    // An ASSERT, since the next line dereferences the map and must not run without one.
    ASSERT_TRUE(EnemyData::EquipmentMap);
    EXPECT_EQ(EnemyData::EquipmentMap->find(&veteran)->size(),
              ItemsService::Instance->GetEquippedItems(&veteran).size());
}

TEST_F(PlayerPropertiesTest, WithoutAnArmyOnlyClanAndClockTravel) {
    PlayerData::Army.reset();
    // ElementsAre fixes the number of keys too, so an army, progress or equipment entry sent
    // without an army fails here.
    EXPECT_THAT(ownPlayerProperties(0), ElementsAre(testing::Key("C1"), testing::Key("C6")));
}

TEST_F(PlayerPropertiesTest, DefaultsStandInForWhatIsMissingMistypedOrAbsurd) {
    become(ClanName::MINAMOTO, firstArmy(ClanName::MINAMOTO));
    const std::vector<Character*> expected = firstArmy(ClanName::SATOSHI);
    const int ownPawn = PlayerData::Army->GetCharacters().front()->index;
    const wire::Value text = toValue(std::string("text"));
    // Four kinds of bad input: nothing at all, wrong types, right types with absurd values, and
    // plausible values that break a rule. In the last, clan 0 is the reader's own, and the army
    // holds just two characters, one of them from the reader's clan.
    const std::vector<wire::Properties> cases{
        {},
        {{"C1", text}, {"C2", text}, {"C3", text}, {"C4", toValue(7)}, {"C5", toValue(true)}, {"C7", text}},
        {{"C1", toValue(99)},
         {"C2", toValue(std::vector{-1, 0, 1'000'000})},
         {"C3", toValue(std::vector(40, CharacterProgress{.Experience = -5}))},
         {"C4", toValue(std::string(" \n\t "))},
         {"C5", toValue(std::string(50'000, '['))},
         {"C7", toValue(-3)}},
        {{"C1", toValue(0)},
         {"C2", toValue(std::vector{ownPawn, expected[Army::king]->index})},
         {"C3", toValue(std::vector{CharacterProgress{.CurStrength = 999'999'999}})},
         {"C7", toValue(4000)}},
    };
    for (const wire::Properties& properties : cases) {
        // The trace prints the row's index, 0 to 3. The subtraction works only because the loop
        // variable is a reference into the vector.
        SCOPED_TRACE(&properties - cases.data());
        // Set again on each pass, as the pass before has brought it back to 0. Without it a read
        // that leaves old progress untouched would go unnoticed.
        expected.front()->enemyCharacterProgress.Experience = 9000; // the opponent before this one
        const Opponent opponent = Opponent::read(properties);
        opponent.takeTheField();

        EXPECT_EQ(EnemyData::ColorIndex, 1);
        EXPECT_EQ(EnemyData::Army->GetCharacters(), expected);
        EXPECT_EQ(EnemyData::PlayerName, "Opponent");
        EXPECT_FALSE(EnemyData::EquipmentMap);
        EXPECT_EQ(opponent.avatarId, 0);
        EXPECT_EQ(expected.front()->enemyCharacterProgress.Experience, 0);
        EXPECT_EQ(expected.front()->enemyCharacterProgress.CurStrength, expected.front()->characterStats.Strength);
    }
    // A name that is too long is cut to 32 characters, not replaced by the default.
    EXPECT_EQ(Opponent::read({{"C4", toValue(std::string(100'000, 'x'))}}).name, std::string(32, 'x'));
}

} // namespace
} // namespace kestrava
