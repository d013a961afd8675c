// Online searches while a stranger fills the room service from one address, and against a player whose game has died.
#include "match/chess_board_script.h"
#include "online/network_manager.h"
#include "online_journey.h"
#include "player/player_data.h"
#include "support/room_flood.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using namespace std::chrono_literals;
using State = RoomClient::State;

class OnlineCrowd : public OnlineJourney {
protected:
    // A room at the beach on "Bullet 5", as the game makes it for a player of the Shimazu.
    static wire::RoomOptions gameRoom() {
        return {.playerTimeToLive = wire::unlimited,
                .emptyRoomTimeToLive = wire::unlimited,
                .properties = {{"C0", {std::int32_t{1}}}, {"C1", {std::int32_t{2}}}, {"C6", {std::int32_t{1}}}},
                .lobbyKeys = {"C1", "C0", "C6"}};
    }

    // Waits while the flood goes on.
    void waitWith(RoomFlood& flood, const std::function<bool()>& condition) {
        waitUntil(
            {kenji, aiko}, [&] { return flood.serviceFor(5ms), condition(); }, patience);
    }

    static Ref<NetworkManager> kenjisSearch() { return findComponent<NetworkManager>(); }
};

// It makes rooms as fast as the service takes them and leaves each with its seat kept, so that each lives on for
// minutes; the service takes only so many from one address.
TEST_F(OnlineCrowd, PlayersMeetWhileAnotherAddressHoldsAllTheRoomsItMay) {
    RoomFlood flood("127.0.0.2", server.roomsPort(), {.options = gameRoom()});
    // Long enough to fill the whole service, were one address allowed to.
    flood.serviceFor(5s);
    EXPECT_EQ(flood.roomsMade(), 64);
    startBoth();
    for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");
    const int refusedBefore = flood.refused(wire::Refusal::AddressFull);

    search(*kenji, "Bullet 5");
    waitWith(flood, [&] { return kenjisSearch()->client().state() == State::InRoom; });
    search(*aiko, "Bullet 5");
    waitWith(flood, [&] { return kenji->sees("Aiko") && aiko->sees("Kenji"); });
    EXPECT_GT(flood.refused(wire::Refusal::AddressFull), refusedBefore);
    EXPECT_EQ(flood.roomsMade(), 64);
    lookFromAbove();
    play({true, "e2", "e4"});
}

// Other players on the same network have taken all that the service gives one address.
TEST_F(OnlineCrowd, ASearcherIsToldWhenTheServiceCannotTakeARoomAndSearchesOn) {
    RoomFlood neighbours("127.0.0.1", server.roomsPort(), {.connections = 32, .options = gameRoom()});
    neighbours.serviceFor(3s);
    ASSERT_EQ(neighbours.roomsMade(), 64);
    startKenjiAlone();
    openBattle(*kenji, "Beach");
    search(*kenji, "Bullet 5");
    kenji->waitFor("The server holds as many rooms as it allows from your network. Still trying…", patience);
    EXPECT_TRUE(kenji->sees("Searching…"));
    EXPECT_TRUE(kenji->sees("Looking for an opponent"));
    EXPECT_TRUE(kenjisSearch()->searching());
}

// Aiko's game dies while she waits in her room. Kenji, who searches a little later, makes a room of his own rather
// than sit down facing nobody; Aiko, back, finds him.
TEST_F(OnlineCrowd, ARoomWhoseCreatorsGameHasDiedIsNotJoined) {
    startBoth();
    for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");
    search(*aiko, "Bullet 5");
    aiko->waitFor("Searching…", patience);
    stepBoth(1s);
    aikos->kill();
    kenji->wait(30); // three seconds, as the game runs ten times as fast here

    search(*kenji, "Bullet 5");
    const Ref<NetworkManager> network = kenjisSearch();
    kenji->waitUntil([&] { return network->client().state() == State::InRoom; }, patience);
    kenji->wait(50);
    EXPECT_EQ(network->client().room()->players.size(), 1u);
    EXPECT_FALSE(network->matchSetUp());
    EXPECT_TRUE(kenji->sees("Searching…"));

    restartAiko();
    aikoSetsOutAgain("Beach", "Bullet 5");
    meet();
    waitForBoth("Your move", "Opponent's move");
}

// Nobody has fought yet when Aiko's game dies: Kenji need not wait out the minute, and it counts for nobody.
TEST_F(OnlineCrowd, AnOpponentLostBeforeTheFirstMoveNeedNotBeWaitedFor) {
    startBoth();
    for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");
    pairUp("Bullet 5");
    aikos->kill();
    kenji->waitFor("Your opponent's line is lost before the first move", patience);
    EXPECT_TRUE(kenji->sees("Try again"));
    kenji->tap("Try again");
    kenji->waitFor("Prepare for battle", patience);
    EXPECT_TRUE(PlayerData::Account->History.empty());

    restartAiko();
    openBattle(*aiko, "Beach");
    searchInTurn("Bullet 5");
    meet();
    waitForBoth("Your move", "Opponent's move");
}

} // namespace
} // namespace kestrava
