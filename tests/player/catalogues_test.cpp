// The catalogues that the game ships, against their own rules and the assets they name.
#include "platform/render/model.h"
#include "player/achievement_manager.h"
#include "player/army.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "shell/sound_manager.h"
#include "support/scene_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace kestrava {
namespace {

using Characters::Class;
using testing::HasSubstr;
using testing::ThrowsMessage;
using CataloguesTest = SceneTest;

TEST_F(CataloguesTest, EveryClanFieldsAnArmyAndAllTwelveClasses) {
    const CharacterCatalogue& catalogue = CharacterCatalogue::shipped();
    for (const ClanName clan : {ClanName::MINAMOTO, ClanName::SATOSHI, ClanName::SHIMAZU}) {
        // Holds the role of each character in the roster, once per character. Every place takes
        // one matching role out, so a roster with a single rook fails at the second rook's place;
        // what is left at the end is a reserve beyond the army.
        std::multiset<Characters::Role> unplaced;
        std::set<Class> classes;
        for (const Character* character : catalogue.startingRoster(clan)) unplaced.insert(character->characterRole);
        for (int place = 0; place < Army::size; ++place) ASSERT_TRUE(unplaced.extract(Army::roleAt(place))) << place;
        EXPECT_FALSE(unplaced.empty());
        // Counts the classes over the whole catalogue, since a clan may have some only among the
        // warriors for sale.
        for (const Character* character : catalogue.all()) {
            if (character->characterClan == clan) classes.insert(character->characterClass);
        }
        EXPECT_EQ(classes.size(), 12u);
        // All that an account can come to own, its first roster and every hire, has to fit into 32
        // entries.
        EXPECT_LE(catalogue.startingRoster(clan).size() + catalogue.toBuy(clan).size(), 32u);
    }
}

TEST_F(CataloguesTest, EveryCharacterHasItsPicturesAWeaponAndAchievements) {
    const Ref<ItemsService> items = make<ItemsService>();
    step();
    AchievementManager achievements;
    for (const Character* character : CharacterCatalogue::shipped().all()) {
        SCOPED_TRACE(character->characterName);
        EXPECT_NO_THROW(character->characterSprite());
        EXPECT_NO_THROW(Assets::get<Model>(fmt::format("figures/{}", character->index)));
        // Characters of this class need a horse as well, and that is one model for each clan, not
        // for each character.
        if (character->characterClass == Class::KNIGHT_Archer) {
            EXPECT_NO_THROW(Assets::get<Model>(fmt::format("figures/horse_{}", clanKey(character->characterClan))));
        }
        EXPECT_TRUE(items->GetWeapon(character, 1));
        EXPECT_TRUE(achievements.FindAchievementDetails(character->characterRole, character->characterClass));
        // Class None finds the achievement for a role as a whole, so each character needs both
        // this one and the one for its class.
        EXPECT_TRUE(achievements.FindAchievementDetails(character->characterRole, Class::None));
    }
}

TEST_F(CataloguesTest, EveryItemLoadsAndEveryPartHasOneOwner) {
    // Kept outside the loop: no ID may occur twice, not even once in each catalogue.
    std::set<std::string> ids;
    for (const char* key : {"data/default_items", "data/market_items"}) {
        const ItemList items = Item::readCatalogue(*Assets::get<TextAsset>(key));
        // Multisets keep repeats, so the comparison fails for a part that two items list, for one
        // that none lists and for a listed item not marked as a part. Both start empty for each
        // catalogue, so a part and its owner must share one.
        std::multiset<std::string> parts, listedParts;
        for (const ItemPtr& item : items) {
            SCOPED_TRACE(item->title);
            EXPECT_TRUE(ids.insert(item->ID).second);
            if (item->isPart) parts.insert(item->ID);
            listedParts.insert(item->PartsId.begin(), item->PartsId.end());
            // Has to come before the keys below, which are built from these folders.
            item->GeneratePath("Items/Icons", "Items/Models");
            EXPECT_NO_THROW(loadSprite(item->spriteKey()));
            // One model for each of the class's attachment points: the great damiyo holds a fan in the other hand.
            const int points = item->classRequired == Class::KING_Luxury ? 2 : 1;
            for (int point = 1; item->slot == EItemSlot::Weapon && point <= points; ++point) {
                EXPECT_NO_THROW(Assets::get<Model>(item->modelKey(point))) << point;
            }
        }
        EXPECT_EQ(parts, listedParts);
    }
}

TEST_F(CataloguesTest, EverySoundAndAvatarLoads) {
    for (const std::string_view name : SoundManager::soundNames) {
        EXPECT_GT(Assets::get<AudioClip>(fmt::format("sounds/{}", name))->seconds(), 0.05f) << name;
    }
    const auto avatars = Assets::keysWithLabel("avatar");
    EXPECT_GE(avatars.size(), 12u);
    // The files are numbered from 0 without a gap: 12 avatars must be 0.jpg to 11.jpg.
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        EXPECT_NO_THROW(loadSprite(fmt::format("Assets/_Tessaroy/UI/Avatars/{}.jpg", i)));
    }
}

TEST_F(CataloguesTest, AMalformedEntryIsNamedWithItsFile) {
    // Entries are counted from 1 in the messages.
    const auto names = [](const char* place) { return ThrowsMessage<AssetError>(HasSubstr(place)); };
    EXPECT_THAT(
        [] {
            CharacterCatalogue({"people", R"([{"index": 1, "name": "Jiro", "role": "Cook"}])"});
        },
        names("people.json, entry 1 (\"Jiro\")"));
    EXPECT_THAT(
        [] {
            Item::readCatalogue({"things", R"([{"title": "Hat", "ID": "12"}])"});
        },
        names("things.json, entry 1 (\"Hat\")"));
    // Text that breaks off cannot be split into entries, so only the file is named.
    EXPECT_THAT([] { AchievementDetails::readAll({"deeds", "[{"}); }, names("deeds.json"));
    // The entry is whole, but its goals run 2, then 1; steps must rise.
    EXPECT_THAT(
        [] {
            AchievementDetails::readAll({"deeds", R"([{"id": 1, "achievementName": "Slayer", "classOfKilled": "None",
                "roleOfKilled": "Pawn", "inOneGame": false,
                "achievementSteps": [{"description": "Two", "goal": 2, "expReward": 5},
                                     {"description": "One", "goal": 1, "expReward": 5}]}])"});
        },
        names("deeds.json, entry 1 (\"Slayer\")"));
}

} // namespace
} // namespace kestrava
