#include "online/network_manager.h"

#include "match/modes_controller.h"
#include "platform/realtime/values.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

wire::RoomListing listing(std::string name, wire::Properties properties, bool open = true, bool visible = true) {
    return {.name = std::move(name), .visible = visible, .open = open, .properties = std::move(properties)};
}

wire::Properties roomOf(int scene, int clan, int mode) {
    return {{"C0", toValue(scene)}, {"C1", toValue(clan)}, {"C6", toValue(mode)}};
}

// A Minamoto player (clan 0) looks for a match in scene 2 on clock 2.
TEST(RoomChoice, TakesTheFirstRoomOfAnotherClanForThePlaceAndTheClock) {
    struct Case {
        const char* what;
        std::vector<wire::RoomListing> rooms;
        std::optional<std::string> chosen;
    };
    const std::vector<Case> cases{
        {"nothing open", {}, std::nullopt},
        {"of the same clan", {listing("same", roomOf(2, 0, 2))}, std::nullopt},
        {"at another place", {listing("elsewhere", roomOf(3, 1, 2))}, std::nullopt},
        {"on another clock", {listing("slower", roomOf(2, 1, 4))}, std::nullopt},
        {"full", {listing("closed", roomOf(2, 1, 2), false)}, std::nullopt},
        {"hidden", {listing("hidden", roomOf(2, 1, 2), true, false)}, std::nullopt},
        {"without a clan", {listing("bare", {{"C0", toValue(2)}, {"C6", toValue(2)}})}, std::nullopt},
        {"with a clan in words",
         {listing("words", {{"C0", toValue(2)}, {"C1", toValue(std::string("1"))}, {"C6", toValue(2)}})},
         std::nullopt},
        {"the first that fits",
         {listing("same", roomOf(2, 0, 2)), listing("first", roomOf(2, 2, 2)), listing("second", roomOf(2, 1, 2))},
         "first"},
    };
    for (const Case& each : cases) EXPECT_EQ(chooseRoom(each.rooms, 2, 0, 2), each.chosen) << each.what;
}

TEST(RoomChoice, FiltersTheLobbyByPlaceAndClock) {
    NetworkManager network;
    network.SetRoomsSearchingOptions(3);
    ModesController::CurrentMode = ModesController::Mode::Standard30;
    EXPECT_EQ(network.SqlLobbyFilter(), "C0 = 3 AND C6 = 4");
    ModesController::CurrentMode = ModesController::Mode::Classic;
}

wire::Room roomWith(bool opponentActive, int playerTimeToLive = wire::unlimited) {
    return {.name = "room",
            .options = {.playerTimeToLive = playerTimeToLive, .emptyRoomTimeToLive = wire::unlimited},
            .players = {{.actor = 1}, {.actor = 2, .active = opponentActive}}};
}

TEST(Rejoin, RejoinsWhileTheOpponentIsThereOrTheRoomOutlivesItsPlayers) {
    EXPECT_TRUE(rejoinRather(roomWith(true), 1, 0, false));
    EXPECT_FALSE(rejoinRather(roomWith(false), 1, 0, false));
    EXPECT_TRUE(rejoinRather(roomWith(false), 1, 0, true));
    EXPECT_TRUE(rejoinRather({.options = {.playerTimeToLive = -1, .emptyRoomTimeToLive = 5}, .players = {{.actor = 1}}},
                             1, 0, false));
    // A seat kept for less than the time needed to come back is not worth the try.
    EXPECT_FALSE(rejoinRather(roomWith(true, 1000), 1, 2000, true));
    EXPECT_TRUE(rejoinRather(roomWith(true, 1000), 1, 500, false));
}

} // namespace
} // namespace kestrava
