/*
 * Checks the rules by which a player picks a room from the lobby, accepts it once inside, and
 * decides whether to go back to one. The first two rules are run over tables that start from a
 * room which passes and mostly change one thing at a time, so a failing row points at a single
 * rule. Scene, clan and mode travel as the properties C0, C1 and C6, and the same three keys run
 * through the listing, the joined room and the lobby filter. The rooms are plain values built in
 * memory; only the filter test touches shared state, the static current mode.
 */
#include "online/network_manager.h"

#include "match/modes_controller.h"
#include "platform/realtime/values.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

// As the lobby shows a room that the game made.
wire::RoomListing listing(std::string name, wire::Properties properties, bool open = true, bool visible = true) {
    // The room size is left at the listing's own default, which the fitting row relies on and the
    // rows for eight players and for one override. Both times to live are unlimited here, so a row
    // about seats or empty rooms has to shorten them itself.
    return {.name = std::move(name),
            .visible = visible,
            .open = open,
            .playerTimeToLive = wire::unlimited,
            .emptyRoomTimeToLive = wire::unlimited,
            .properties = std::move(properties)};
}

// Each number is wrapped by toValue, which keeps its type on the wire. That type counts: a clan
// sent as the string "1" is refused further down, although the number 1 is accepted.
wire::Properties roomOf(int scene, int clan, int mode) {
    return {{"C0", toValue(scene)}, {"C1", toValue(clan)}, {"C6", toValue(mode)}};
}

// The room is taken by value, so the change lands on a copy and the shared fitting room stays as
// it was for the rows after it.
wire::RoomListing changed(wire::RoomListing room, const std::function<void(wire::RoomListing&)>& change) {
    change(room);
    return room;
}

// A Minamoto player (clan 0) looks for a match in scene 2 on clock 2.
TEST(RoomChoice, TakesTheFirstRoomMadeAsTheGameMakesThemByAnotherClanForThePlaceAndTheClock) {
    // An empty optional in the last field means that no room may be chosen.
    struct Case {
        const char* what;
        std::vector<wire::RoomListing> rooms;
        std::optional<std::string> chosen;
    };
    // Scene 2, clan 1, clock 2. It fits a clan 0 player because the place and the clock are equal
    // and the clan differs; clan 2 would do as well, as the last row shows.
    const wire::RoomListing fit = listing("fit", roomOf(2, 1, 2));
    const std::vector<Case> cases{
        {"nothing open", {}, std::nullopt},
        {"one that fits", {fit}, "fit"},
        {"of the same clan", {listing("same", roomOf(2, 0, 2))}, std::nullopt},
        {"at another place", {listing("elsewhere", roomOf(3, 1, 2))}, std::nullopt},
        {"on another clock", {listing("slower", roomOf(2, 1, 4))}, std::nullopt},
        {"full", {listing("closed", roomOf(2, 1, 2), false)}, std::nullopt},
        {"hidden", {listing("hidden", roomOf(2, 1, 2), true, false)}, std::nullopt},
        {"without a clan", {listing("bare", {{"C0", toValue(2)}, {"C6", toValue(2)}})}, std::nullopt},
        {"with a clan in words",
         {listing("words", {{"C0", toValue(2)}, {"C1", toValue(std::string("1"))}, {"C6", toValue(2)}})},
         std::nullopt},
        {"with room for eight", {changed(fit, [](auto& room) { room.maxPlayers = 8; })}, std::nullopt},
        {"for one", {changed(fit, [](auto& room) { room.maxPlayers = 1; })}, std::nullopt},
        {"whose seats are not kept", {changed(fit, [](auto& room) { room.playerTimeToLive = 0; })}, std::nullopt},
        {"kept a while only", {changed(fit, [](auto& room) { room.playerTimeToLive = 60000; })}, std::nullopt},
        {"dropped once empty", {changed(fit, [](auto& room) { room.emptyRoomTimeToLive = 0; })}, std::nullopt},
        {"showing a fourth property",
         {changed(fit, [](auto& room) { room.properties.emplace("C7", toValue(1)); })},
         std::nullopt},
        {"the first that fits",
         {listing("same", roomOf(2, 0, 2)), listing("first", roomOf(2, 2, 2)), listing("second", roomOf(2, 1, 2))},
         "first"},
    };
    // The clan is the argument 0 between two 2s. Since place and clock are both 2 here, this table
    // cannot tell whether those two have been swapped. The text after the check names the row that
    // failed, and the loop goes on to the others.
    for (const Case& each : cases) EXPECT_EQ(chooseRoom(each.rooms, 2, 0, 2), each.chosen) << each.what;

    // Both rooms fit, so only the names passed as the last argument decide. With "left" excluded
    // the choice moves on to "next"; with both excluded nothing is left, and the search does not
    // fall back to an excluded room.
    const std::vector<wire::RoomListing> two{listing("left", roomOf(2, 1, 2)), listing("next", roomOf(2, 2, 2))};
    EXPECT_EQ(chooseRoom(two, 2, 0, 2, {"left"}), "next");
    EXPECT_EQ(chooseRoom(two, 2, 0, 2, {"left", "next"}), std::nullopt);
}

// The room as a Minamoto player (clan 0, actor 2) finds it on joining, in scene 2 on clock 2.
wire::Room joinedRoom() {
    // Actor 1 is the creator and carries clan 1, the same clan as the room's C1. Actor 2 is the
    // joining player and has no properties yet, so its clan has to come from the argument of the
    // check and not from the room.
    return {.name = "room",
            .options = {.maxPlayers = 2,
                        .playerTimeToLive = wire::unlimited,
                        .emptyRoomTimeToLive = wire::unlimited,
                        .properties = roomOf(2, 1, 2),
                        .lobbyKeys = {"C1", "C0", "C6"}},
            .players = {{.actor = 1, .properties = {{"C1", toValue(1)}}}, {.actor = 2}}};
}

TEST(RoomChoice, AJoinedRoomMustHoldWhatItsListingPromised) {
    // Here each change edits the room in place, unlike the copying helper used for the listings.
    struct Case {
        const char* what;
        std::function<void(wire::Room&)> change;
        bool fits;
    };
    const std::vector<Case> cases{
        {"as the game makes it", [](wire::Room&) {}, true},
        {"with the lobby's keys in another order",
         [](wire::Room& room) {
             // The same three keys in another order still pass, so the keys must be compared as a
             // set. Showing fewer of them fails, as the row with the clan only proves.
             room.options.lobbyKeys = {"C6", "C1", "C0"};
         },
         true},
        {"with room for eight", [](wire::Room& room) { room.options.maxPlayers = 8; }, false},
        {"hidden", [](wire::Room& room) { room.options.visible = false; }, false},
        {"with seats kept a while only", [](wire::Room& room) { room.options.playerTimeToLive = 1000; }, false},
        {"with a property that the lobby does not show",
         [](wire::Room& room) { room.options.properties.emplace("C9", toValue(0)); }, false},
        {"showing the clan only", [](wire::Room& room) { room.options.lobbyKeys = {"C1"}; }, false},
        {"of another place", [](wire::Room& room) { room.options.properties["C0"] = toValue(3); }, false},
        {"whose creator is of another clan than the room says",
         [](wire::Room& room) { room.players[0].properties["C1"] = toValue(0); }, false},
        {"whose creator names no clan", [](wire::Room& room) { room.players[0].properties.clear(); }, false},
        {"with a third player", [](wire::Room& room) { room.players.push_back({.actor = 3}); }, false},
        {"with nobody else", [](wire::Room& room) { room.players.erase(room.players.begin()); }, false},
    };
    for (const Case& each : cases) {
        // The room is built anew for each row, because the changes would otherwise add up and one
        // broken room would make the later rows fail for the wrong reason.
        wire::Room room = joinedRoom();
        each.change(room);
        // The 0 is the player's clan and the 2s are its actor number, scene and clock. As those
        // three are equal, the table does not show a mix-up among them.
        EXPECT_EQ(fitsTheMatch(room, 2, 2, 0, 2), each.fits) << each.what;
    }
}

// The filter draws on two sources: the scene set on the manager and the static current mode, where
// Standard30 is written as 4. The mode outlives the test, so it is put back to Classic at the end;
// a failed EXPECT does not stop the test, and the reset still runs.
TEST(RoomChoice, FiltersTheLobbyByPlaceAndClock) {
    NetworkManager network;
    network.SetRoomsSearchingOptions(3);
    ModesController::CurrentMode = ModesController::Mode::Standard30;
    EXPECT_EQ(network.SqlLobbyFilter(), "C0 = 3 AND C6 = 4");
    ModesController::CurrentMode = ModesController::Mode::Classic;
}

// Actor 1 is the player who may return and actor 2 the opponent. An inactive opponent is still
// listed, which is not the same as a room without one.
wire::Room roomWith(bool opponentActive, int playerTimeToLive = wire::unlimited) {
    return {.name = "room",
            .options = {.playerTimeToLive = playerTimeToLive, .emptyRoomTimeToLive = wire::unlimited},
            .players = {{.actor = 1}, {.actor = 2, .active = opponentActive}}};
}

TEST(Rejoin, RejoinsWhileTheOpponentIsThereOrTheRoomOutlivesItsPlayers) {
    // In the first three checks the seat is unlimited. An absent opponent turns the answer to no,
    // and the last argument turns it back to yes.
    EXPECT_TRUE(rejoinRather(roomWith(true), 1, 0, false));
    EXPECT_FALSE(rejoinRather(roomWith(false), 1, 0, false));
    EXPECT_TRUE(rejoinRather(roomWith(false), 1, 0, true));
    // Here the player is the only one listed and the room has a time to live of its own once
    // empty. That is enough for a yes even with the last argument false.
    EXPECT_TRUE(rejoinRather({.options = {.playerTimeToLive = -1, .emptyRoomTimeToLive = 5}, .players = {{.actor = 1}}},
                             1, 0, false));
    // A seat kept for less than the time needed to come back is not worth the try.
    EXPECT_FALSE(rejoinRather(roomWith(true, 1000), 1, 2000, true));
    // The seat is kept for 1000 and coming back takes 500, so there is time left. With 2000
    // needed, the line above says no although the opponent is there and the last argument is true.
    EXPECT_TRUE(rejoinRather(roomWith(true, 1000), 1, 500, false));
}

} // namespace
} // namespace kestrava
