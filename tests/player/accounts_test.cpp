/*
 * Checks how accounts are written to the settings store, read back, and changed by the running
 * game. The value tests turn dates, statistics and histories into text and back; the others seed
 * accounts into the data folder, may damage what was stored, then start the game and drive it by
 * taps. Seeding comes before the start, because the game loads its accounts then. Characters
 * belong to one shared catalogue, so their progress in memory has to be replaced when the current
 * account changes.
 */
#include "backend/operations.h"
#include "backend/token_manager.h"
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/menu.h"
#include "driver/seeded_profile.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/square_script.h"
#include "platform/core/scene_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "player/account_values.h"
#include "player/accounts.h"
#include "player/character_catalogue.h"
#include "player/player_data.h"
#include "screens/army_controller.h"
#include "screens/character_display.h"
#include "screens/reward.h"
#include "shell/scene_changer.h"
#include "shell/start_up.h"
#include "support/scripted_server.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrava {
namespace {

using namespace std::chrono_literals;
using enum BattleResult;

TEST(AccountValues, HaveTheirStoredForms) {
    // The count is in steps of 100 nanoseconds from the start of year 1: 730119 days times
    // 864000000000 steps.
    EXPECT_EQ(writeDate(Date(2000y / 1 / 1)), "630822816000000000");
    EXPECT_EQ(writeDate(zeroDate), "0");
    EXPECT_EQ(readDate("630822816000000000"), Date(2000y / 1 / 1));
    // This is the number above plus 4611686018427387904, which is 2 to the 62nd; the reader drops
    // that bit and gets the same date.
    EXPECT_EQ(readDate("5242508834427387904"), Date(2000y / 1 / 1)); // of another kind

    const PlayerStats stats{3, 1, 0, 2, 4, 1, 9, 14, 3480, 1320};
    EXPECT_EQ(writeStats(stats), R"({"totalGamesWon":3,"totalGamesLost":1,"totalGamesTie":0,"totalChecks":2,)"
                                 R"("totalFirstBlood":4,"totalQueenKills":1,"totalPawnKills":9,"totalKills":14,)"
                                 R"("totalPlayTime":3480,"longestBattle":1320})");
    EXPECT_EQ(readStats(writeStats(stats)), stats);
    EXPECT_EQ(writeHistory({Win, Lose, Win, Tie}), "[0,1,0,2]");
    EXPECT_EQ(writeHistory({}), "[]");
    EXPECT_EQ(readHistory("[2,0]"), std::vector({Tie, Win}));
}

TEST(AccountValues, ReadNonsenseAsNothing) {
    // Each text goes to all three readers, so valid JSON of another shape counts as nonsense too.
    // Large numbers must not wrap: 4294967297 is 2 to the 32nd plus 1 and would turn into 1 kill
    // in 32 bits.
    for (const char* text : {"", "12x", "{", "[7]", R"({"totalKills":"many"})", R"({"totalGamesWon":1e300})",
                             R"({"totalKills":4294967297})", R"({"totalPlayTime":18446744073709551615})"}) {
        EXPECT_EQ(readDate(text), zeroDate) << text;
        EXPECT_EQ(readStats(text), PlayerStats()) << text;
        EXPECT_TRUE(readHistory(text).empty()) << text;
    }
}

class AccountStore : public Journey {
protected:
    void seed(Account account) { seedAccount(dataFolder.path(), std::move(account)); }
    Game& startOnWhatIsStored() {
        // Tests change single keys after seeding, and the save puts those changes into the file
        // before the game starts.
        SettingsStore::save();
        return start();
    }
    // The pointer from find is followed unchecked, so character 101 has to stay in the catalogue.
    // The object is shared: what a test adds to its progress stays there until other progress is
    // loaded over it.
    static Character& pawn() { return *CharacterCatalogue::shipped().find(101); }
};

TEST_F(AccountStore, IsWipedOnTheFirstRunOnly) {
    seed({.PlayerName = "Kenji"});
    // Without the marker the start counts as the first run and wipes the accounts; it then sets
    // the marker, so the next start leaves them alone.
    SettingsStore::remove(FirstRunCleaner::markerKey);
    startOnWhatIsStored();
    EXPECT_EQ(Accounts::GetAccountCount(), 0);
    EXPECT_TRUE(SettingsStore::has(FirstRunCleaner::markerKey));
}

TEST_F(AccountStore, WritesItsKeysAndNoTokenInTheClear) {
    // The account index ends the plain keys and stands before "Index" in the lists: place 15 in
    // the army of account 2 is ArmyCharacter2Index15.
    seed({.AccountIndex = 2, .ColorIndex = 1, .PlayerName = "Kenji", .Id = 7, .AccessToken = "open-sesame"});
    EXPECT_EQ(SettingsStore::getString("PlayerName2"), "Kenji");
    EXPECT_EQ(SettingsStore::getString("Clan2"), "SATOSHI");
    EXPECT_EQ(SettingsStore::getInt("AccountIndex2"), 2);
    EXPECT_EQ(SettingsStore::getInt("Id2"), 7);
    EXPECT_EQ(SettingsStore::getInt("ArmyCharacter2Index15"), 216);
    EXPECT_EQ(SettingsStore::getInt("AvailableCharacter2Index0"), 201);
    EXPECT_EQ(TokenManager::Decrypt(SettingsStore::getString("AccessToken2")), "open-sesame");
    EXPECT_EQ(DataFolder::read(SettingsStore::fileName)->find("open-sesame"), std::string::npos);
}

TEST_F(AccountStore, LoadsWhatIsLeftOfADamagedAccount) {
    seed({.PlayerName = "Kenji"});
    seed({.AccountIndex = 2, .PlayerName = "Tomoe"});
    // The list is read up to its first gap: with entry 2 gone, entries 0 and 1 are left, hence the
    // size of 2 below.
    SettingsStore::remove("AvailableCharacter2Index2");
    // The index then comes from the slot whose keys are read, 2, and not from the account's place
    // in the list, which is 1.
    SettingsStore::remove("AccountIndex2");
    SettingsStore::setString("AccessToken2", "plain");
    startOnWhatIsStored();

    ASSERT_EQ(Accounts::GetAccountCount(), 2);
    EXPECT_EQ(PlayerData::Account, Accounts::GetAccount(0));
    const Account& damaged = *Accounts::GetAccount(1);
    EXPECT_EQ(damaged.AccountIndex, 2);
    EXPECT_TRUE(damaged.Army);
    EXPECT_EQ(damaged.AvailableCharacters.size(), 2);
    EXPECT_EQ(damaged.AccessToken, "plain");
}

// A place of the army that cannot be read takes the first free character of its role, and the account owns every
// character that its army holds.
TEST_F(AccountStore, RepairsAnArmyThatCannotBeReadFromTheAccountsCharacters) {
    const auto key = [](int account, int place) { return fmt::format("ArmyCharacter{}Index{}", account, place); };
    for (int account = 0; account < Accounts::MaxAccountCount; ++account)
        seed({.AccountIndex = account, .PlayerName = fmt::format("Player {}", account)});
    // Taken before the damage. All accounts are seeded with the same clan, so every repaired army
    // must match this one, place by place.
    const std::vector<int> seeded = [&] {
        std::vector<int> indexes;
        for (int place = 0; place < Army::size; ++place) indexes.push_back(SettingsStore::getInt(key(0, place)));
        return indexes;
    }();
    SettingsStore::remove(key(0, Army::rook2)); // a key missing, and the owned list with it
    for (int place = 0; place < 32; ++place) SettingsStore::remove(fmt::format("AvailableCharacter0Index{}", place));
    SettingsStore::setString(key(1, 3), "seven");         // no whole number
    SettingsStore::setInt(key(2, Army::king), 99999);     // no such character
    // The king's own place still holds him, so place 0 has to be filled anew. Those of its role
    // who stand elsewhere are taken, and the first one free is the seeded character.
    SettingsStore::setInt(key(3, 0), seeded[Army::king]); // of another role, and standing twice
    Game& game = startOnWhatIsStored();

    for (int account = 0; account < Accounts::MaxAccountCount; ++account) {
        const Account& loaded = *Accounts::GetAccount(account);
        ASSERT_TRUE(loaded.Army) << account;
        std::vector<int> indexes;
        for (const Character* member : loaded.Army->GetCharacters()) {
            indexes.push_back(member->index);
            // Exactly one: a repair may neither leave a member out of the owned list nor add it
            // twice.
            EXPECT_EQ(std::ranges::count(loaded.AvailableCharacters, member), 1) << account;
        }
        EXPECT_EQ(indexes, seeded) << account;
    }
    EXPECT_EQ(Accounts::GetAccount(0)->AvailableCharacters,
              CharacterCatalogue::shipped().startingRoster(ClanName::MINAMOTO)); // as the army editor gives it

    // The battle fields that army.
    game.tap("Battle");
    game.tap("Beach");
    game.tap("To battle");
    game.waitUntil([] { return SceneChanger::Instance->currentScene() == SceneName::GameBeach; });
    beginBattle(game, "Two players");
    int onH1 = -1;
    for (const auto& square : findComponents<cgSquareScript>()) {
        if (square->uniqueName == "h1" && square->holder()->figure)
            onH1 = square->holder()->figure->thisCharacter->index;
    }
    EXPECT_EQ(onH1, seeded[Army::rook2]);
}

// Should an army still be missing, the menu says so and opens no battle.
TEST_F(AccountStore, OpensNoBattleWithoutAnArmyAndSaysWhy) {
    seed({.PlayerName = "Kenji"});
    Game& game = start();
    // Emptied after the start, because loading would have repaired the army.
    PlayerData::Army.reset();
    game.tap("Battle");
    EXPECT_TRUE(game.sees("Army not ready"));
    EXPECT_FALSE(game.sees("To battle"));
    game.tap("Open army");
    EXPECT_TRUE(game.sees("Formation"));
}

TEST_F(AccountStore, KeepsTheProgressOfClanmatesApart) {
    seed({.PlayerName = "Kenji"});
    seed({.AccountIndex = 2, .PlayerName = "Tomoe"});
    pawn().AddExperience(2600, false);
    // Writes level 3 for account 2 only, while the shared pawn also keeps it in memory. Account 0
    // is current after the start, so level 1 shows that its own progress was loaded over that.
    pawn().saveProgress(2);
    Game& game = start();
    EXPECT_EQ(pawn().characterProgress.Level, 1);

    const Ref<Accounts> accounts = findComponent<Accounts>();
    accounts->switchTo(Accounts::GetAccount(1));
    EXPECT_EQ(pawn().characterProgress.Level, 3);

    game.tap("Switch account");
    game.tap("New account");
    makeAccount(game, "Goro");
    // The new account takes the free index 1, between 0 and 2, yet goes to the end of the list:
    // GetAccount(1) is still Tomoe.
    EXPECT_EQ(PlayerData::Account->AccountIndex, 1);
    EXPECT_EQ(pawn().characterProgress.Level, 1);
    accounts->switchTo(Accounts::GetAccount(1));
    EXPECT_EQ(pawn().characterProgress.Level, 3);
}

TEST_F(AccountStore, GivesAHiredWarriorAFreshStartWhateverAClanmateLeftInMemory) {
    seed({.PlayerName = "Kenji"});
    seed({.AccountIndex = 1, .PlayerName = "Tomoe"});
    Game& game = start();
    // As if Kenji had hired and trained every warrior for sale before Tomoe takes the field.
    for (Character* veteran : CharacterCatalogue::shipped().toBuy(ClanName::MINAMOTO)) {
        // Changes memory only; nothing is saved, so whatever the recruit still showed of it would
        // come from the shared objects.
        veteran->AddExperience(2600, false);
        veteran->characterProgress.CurStrength = 99;
    }
    findComponent<Accounts>()->switchTo(Accounts::GetAccount(1));
    game.tap("Army");
    game.tap("Recruit");
    const auto editor = findComponent<ArmyController>();
    ASSERT_FALSE(editor->charactersToBuyDisplay.empty());
    Character& recruit = *editor->charactersToBuyDisplay.front()->GetCharacter();
    game.tap(recruit.characterName);
    game.tap("Hire");

    ASSERT_EQ(PlayerData::Account->AvailableCharacters.back(), &recruit);
    EXPECT_EQ(recruit.characterProgress.Level, 1);
    EXPECT_EQ(recruit.characterProgress.Experience, 0);
    EXPECT_EQ(recruit.characterProgress.TotalStatPoints, 0);
    EXPECT_EQ(recruit.characterProgress.CurStrength, recruit.characterStats.Strength);
    const std::string stored = CharacterProgress::fileNameFor(1, recruit.index);
    EXPECT_EQ(CharacterProgress::getCharacterProgress(stored).Experience, 0);
}

TEST_F(AccountStore, PaysARewardCardOnceAndKeepsWhatItPaid) {
    seed({.PlayerName = "Kenji"});
    Character& king = *CharacterCatalogue::shipped().startingRoster(ClanName::MINAMOTO).at(Army::king);
    king.characterProgress.expRewardsToBeClaimed = {100};
    king.saveProgress(0);
    Game& game = start();
    game.tap("Army");
    game.tap("Character");
    ASSERT_TRUE(game.sees(king.characterName));
    game.tap("Collect");
    // The first tap takes the card away, so a second finds nothing to press. The direct call after
    // it claims with no reward left and must pay nothing.
    EXPECT_THROW(game.tap("Collect"), GameError);
    findComponent<Reward>()->ClaimReward();

    EXPECT_EQ(king.characterProgress.Experience, 100);
    EXPECT_TRUE(king.characterProgress.expRewardsToBeClaimed.empty());
    const CharacterProgress stored =
        CharacterProgress::getCharacterProgress(CharacterProgress::fileNameFor(0, king.index));
    EXPECT_EQ(stored.Experience, 100);
    EXPECT_TRUE(stored.expRewardsToBeClaimed.empty());
}

// Claims beyond what a file holds stop at its largest number, so that they are read back and not taken for damage.
TEST_F(AccountStore, HoldsHugeRewardsWithinWhatItStoresAndReadsThemBack) {
    seed({.PlayerName = "Kenji"});
    Character& king = *CharacterCatalogue::shipped().startingRoster(ClanName::MINAMOTO).at(Army::king);
    constexpr int huge = CharacterProgress::largestNumber;
    king.characterProgress.expRewardsToBeClaimed = {huge, huge, huge};
    king.characterProgress.statPointRewardsToBeClaimed = {huge, huge, huge};
    king.characterProgress.masteryPointRewardsToBeClaimed = {huge, huge, huge};
    king.saveProgress(0);
    Game& game = start();
    game.tap("Army");
    game.tap("Character");
    // Three rewards of three kinds make nine cards, and each further claim has to stop at the
    // limit instead of adding up past it.
    for (int card = 0; card < 9; ++card) game.tap("Collect");

    const auto expectHeld = [&](const CharacterProgress& progress) {
        EXPECT_EQ(progress.Experience, huge);
        EXPECT_EQ(progress.Level, CharacterProgress::highestLevel);
        EXPECT_EQ(progress.TotalStatPoints, huge);
        EXPECT_EQ(progress.TotalWeaponMasteryPoints, huge);
        EXPECT_TRUE(progress.statPointRewardsToBeClaimed.empty());
    };
    expectHeld(king.characterProgress);
    EXPECT_TRUE(game.sees(fmt::format("{}", huge)));
    expectHeld(CharacterProgress::getCharacterProgress(CharacterProgress::fileNameFor(0, king.index)));
}

TEST_F(AccountStore, GivesAFormsAccountNoPartInTheServer) {
    seed({.PlayerName = "Goro"});
    seed({.AccountIndex = 1, .PlayerName = "Kenji", .Id = 7, .AccessToken = "access", .RefreshToken = "refresh"});
    Game& game = start();
    findComponent<Accounts>()->switchTo(Accounts::GetAccount(1));
    game.tap("Switch account");
    game.tap("New account");
    makeAccount(game, "Tomoe");
    EXPECT_EQ(PlayerData::Account->Id, 0);
    EXPECT_EQ(TokenManager::AccessToken(), "");

    // The first pair names the tokens that were traded in, the second their successors. They go to
    // the account that holds the old pair, Kenji's, though Tomoe's is current, and reach both
    // memory and the store.
    RefreshTokenOperation::refreshed().raise({{"access", "refresh"}, {"access2", "refresh2"}});
    EXPECT_EQ(PlayerData::Account->RefreshToken, "");
    EXPECT_EQ(Accounts::GetAccount(1)->RefreshToken, "refresh2");
    EXPECT_EQ(TokenManager::Decrypt(SettingsStore::getString("RefreshToken1")), "refresh2");
}

TEST_F(AccountStore, ClearsTheClanOfADeletedAccountAndDeletesItWhateverTheServerSays) {
    ScriptedServer server;
    options.server = server.address();
    options.trustedCertificate = server.certificate();
    options.speed = 1;
    seed({.PlayerName = "Goro"});
    seed({.AccountIndex = 1, .PlayerName = "Kenji", .Id = 7, .AccessToken = "access", .RefreshToken = "refresh"});
    Game& game = start();
    const Ref<Accounts> accounts = findComponent<Accounts>();
    accounts->switchTo(Accounts::GetAccount(1));

    // Answers are given in order: the clan record for the first request, an error for the second.
    // The deletion goes through in spite of the error.
    server.play({{200, R"({"id":3,"userId":"7","clan":"0"})"}, {500, ""}});
    accounts->DeleteAccount();
    game.waitUntil([] { return PlayerData::PlayerName == "Goro"; });
    EXPECT_FALSE(SettingsStore::has("PlayerName1"));
    // Goro has no server id, so this deletion sends nothing and the count of requests stays at 2.
    accounts->DeleteAccount();
    game.waitUntil([] { return !PlayerData::Account; });
    EXPECT_EQ(PlayerData::ColorIndex, -1);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].target, "/api/clans/clan?userid=7");
    EXPECT_EQ(requests[1].method, "PUT");
    // The fetched record goes back unchanged but for the clan, which turns from 0 into -1.
    EXPECT_EQ(requests[1].body, R"({"id":3,"userId":"7","clan":"-1"})");
}

} // namespace
} // namespace kestrava
