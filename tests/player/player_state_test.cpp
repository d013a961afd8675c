/*
 * Checks the player's shared state and the small texts drawn from it. PlayerData is static, so
 * each test sets the fields it relies on before reading them, and the account test walks one
 * account through switching, forgetting and switching back. The remaining checks turn plain values
 * into names, minutes and hour texts, with inputs on both sides of each limit.
 */
#include "chess/move.h"
#include "match/battle_analytics.h"
#include "player/account.h"
#include "player/character.h"
#include "player/character_catalogue.h"
#include "player/player_data.h"
#include "player/profile_views.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

using PlayerState = SceneTest;

struct Listener : Component {};

TEST_F(PlayerState, ClansClassesAndWeaponsShowTheirNames) {
    // Only 0 to 2 name a clan; -1 and 3 lie just outside on either side and must both read
    // Undefined.
    for (const auto& [colour, clan] :
         {std::pair{-1, "Undefined"}, {0, "MINAMOTO"}, {1, "SATOSHI"}, {2, "SHIMAZU"}, {3, "Undefined"}}) {
        PlayerData::ColorIndex = colour;
        EXPECT_EQ(PlayerData::Clan(), clan) << colour;
    }
    using Characters::ClassNameParser;
    // The expected texts are display names, not enumerators: ROOK_Heavy reads Hatamoto, and the
    // underscore of Yumi_Bow becomes a space.
    EXPECT_EQ(ClassNameParser::GetDescriptionFromEnum(Characters::Class::ROOK_Heavy), "Hatamoto");
    EXPECT_EQ(ClassNameParser::GetDescriptionFromEnum(Characters::Class::KING_Luxury), "Great Damiyo");
    EXPECT_EQ(ClassNameParser::GetDescriptionFromEnum(Characters::Weapon::Katana), "Katana");
    EXPECT_EQ(ClassNameParser::GetDescriptionFromEnum(Characters::Weapon::Yumi_Bow), "Yumi Bow");
}

TEST_F(PlayerState, ASwitchTakesTheAccountButLeavesTheAvatarAndUnknownIndexesAreSkipped) {
    // Differs from the account's AvatarId of 3, so the last check can tell a kept avatar from a
    // copied one.
    PlayerData::avatarId = 7;
    const auto account = std::make_shared<Account>(
        Account{.ColorIndex = 2, .PlayerName = "Tomoe", .Email = "t@example.com", .Id = 12, .AvatarId = 3});
    PlayerData::SwitchAccount(account);
    EXPECT_EQ(PlayerData::Account, account);
    EXPECT_EQ(PlayerData::PlayerName, "Tomoe");
    EXPECT_EQ(PlayerData::email, "t@example.com");
    EXPECT_EQ(PlayerData::ColorIndex, 2);
    EXPECT_EQ(PlayerData::id, 12);
    EXPECT_EQ(PlayerData::avatarId, 7);

    Character* pawn = CharacterCatalogue::shipped().find(101);
    ASSERT_TRUE(pawn);
    // Index 99 has no character and is dropped, while the repeated 101 yields the same pointer
    // twice.
    EXPECT_EQ(Character::GetCharactersByIndexes({101, 99, 101}), std::vector({pawn, pawn}));

    int added = 0;
    PlayerData::CharacterAdded.add(make<Listener>(), [&] { ++added; });
    step();
    // Without an account the addition is still announced, but the forgotten account's list stays
    // empty. After switching back, the same call appends to it.
    PlayerData::forgetAccount();
    PlayerData::AddNewCharacter(pawn);
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(account->AvailableCharacters.empty());
    PlayerData::SwitchAccount(account);
    PlayerData::AddNewCharacter(pawn);
    EXPECT_EQ(account->AvailableCharacters, std::vector({pawn}));
}

TEST_F(PlayerState, ABattleLastsFromItsFirstMoveToItsLastInWholeMinutes) {
    const auto movesAt = [](const std::vector<std::string>& times) {
        MoveList moves;
        for (const std::string& time : times) moves.emplace_back(std::make_shared<cgSimpleMove>(8, 16, 0))->time = time;
        return moves;
    };
    // From 10:05 to 10:47 is 42 minutes, and 42 * 60 = 2520. A last time earlier than the first
    // gives 0 instead of wrapping past midnight, as do an unreadable time, hour 24 and fewer than
    // two moves.
    const std::pair<std::vector<std::string>, std::int64_t> cases[] = {{{"10:05", "10:30", "10:47"}, 2520},
                                                                       {{"23:50", "00:10"}, 0},
                                                                       {{"9:5x", "10:00"}, 0},
                                                                       {{"10:00", "24:00"}, 0},
                                                                       {{}, 0},
                                                                       {{"10:00"}, 0}};
    for (const auto& [times, seconds] : cases) {
        EXPECT_EQ(BattleAnalytics::EstimateBattleDurationInSeconds(movesAt(times)), seconds) << times.size();
    }
    // Leftover seconds are cut off, not rounded: 59 gives 0M, and 3720 is one hour and two
    // minutes.
    for (const auto& [seconds, text] : {std::pair{3720, "1H 2M"}, {59, "0H 0M"}, {5400, "1H 30M"}, {0, "0H 0M"}}) {
        EXPECT_EQ(PlayerStatsView::SecondsToString(seconds), text);
    }
}

} // namespace
} // namespace kestrava
