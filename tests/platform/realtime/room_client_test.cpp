// Players in one process, each with a line of their own to the real server.
#include "platform/realtime/remote_call_view.h"
#include "platform/realtime/room_listener.h"
#include "support/local_server.h"
#include "support/network_test.h"
#include "support/udp_relay.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace kestrava {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using State = RoomClient::State;

// Searches as a game does: joins the first room listed or makes one, and tries again when refused.
class Seeker : public RoomListener {
public:
    explicit Seeker(RoomClient& client) : RoomListener(client) {}

    // Used both as the filter of the search and as the property of a room that is made, so seekers
    // with the same number find each other.
    int place = 1;
    bool searches = true; // lists rooms, and joins or makes one, once in the lobby
    bool rejoinsByItself = false;
    std::vector<std::string> news;

private:
    // The client's callbacks arrive through this poll. A test that disables the seeker therefore
    // holds back the answers.
    void onFrame() override { client().poll(); }
    void onConnected() override { client().joinLobby("lobby"); }
    void onLobbyJoined() override {
        if (searches) client().listRooms("C0 = " + std::to_string(place));
    }
    // Asks for the list again, as the room may have filled or the name been taken since. Does
    // nothing for a seeker that does not search.
    void onRefused(wire::Refusal) override { onLobbyJoined(); }
    void onRejoinRefused(wire::Refusal) override { news.push_back("rejoin refused"); }
    void onPlayerEntered(int) override { news.push_back("entered"); }
    void onPlayerLeft(int) override { news.push_back("left"); }
    void onPlayerReturned(int) override { news.push_back("returned"); }

    // Calls back into the client from its own callback, so the state Disconnected may be over
    // before a test can see it.
    void onDisconnected(DisconnectCause) override {
        if (rejoinsByItself) client().reconnectAndRejoin();
    }

    void onRoomList(const std::vector<wire::RoomListing>& rooms) override {
        // Shared by the seekers of the whole process, so that two of them never ask for the same
        // name.
        static int roomCount = 0;
        if (!rooms.empty()) {
            client().joinRoom(rooms.front().name);
            return;
        }
        // C0 is named among the lobby keys because the search filters by it. The unlimited times
        // keep the room and a lost player's place for as long as a test needs to come back.
        client().createRoom("room " + std::to_string(++roomCount), "lobby",
                            {.playerTimeToLive = wire::unlimited,
                             .emptyRoomTimeToLive = wire::unlimited,
                             .properties = {{"C0", toValue(place)}},
                             .lobbyKeys = {"C0"}});
    }
};

// One participant: a relay of its own, so that its line can be cut without touching the other's,
// the client behind it, and a scene object that polls and receives calls. The receivers capture
// this, so a player must stay where it was built.
struct Player {
    explicit Player(std::uint16_t serverPort) : line(serverPort) {
        // Long enough that a loaded machine does not count as a lost line; a cut one is still found soon.
        client.settings = {.port = line.port(), .silenceLimit = 3s};
        const auto object = SceneObject::create("Player");
        seeker = object->add<Seeker>(client);
        view = object->add<RemoteCallView>(client);
        // The last function is asked before a move is run; while it says no, the move waits in the
        // queue. Skips have no such condition.
        view->receive<int>(
            "move", [this](int, int number) { moves.push_back(number); }, [this] { return readyForMoves; });
        view->receive<int>("skip", [this](int, int number) { moves.push_back(-number); });
    }

    // Runs on the sender too and is kept for players who come back.
    void move(int number) { view->send("move", Audience::All, Keeping::Kept, number); }
    // Goes to the other player alone and is not kept, so one who is away misses it.
    void skip(int number) { view->send("skip", Audience::Others, Keeping::Unkept, number); }
    // The state is tested first because there is no room to ask outside InRoom.
    bool isInFullRoom() const { return client.state() == State::InRoom && client.room()->isFull(); }

    // Declared before the client, so that the client is destroyed first and its line is still
    // there until then.
    UdpRelay line;
    RoomClient client;
    Ref<Seeker> seeker;
    Ref<RemoteCallView> view;
    bool readyForMoves = true;
    // Skips are noted as negative numbers.
    std::vector<int> moves;
};

class RoomClientTest : public NetworkTest {
protected:
    // The seekers and views hold references to the clients, which go with the fixture's members
    // and so before the base class. Their objects must be gone by then.
    void TearDown() override {
        white.seeker->object().destroyNow();
        black.seeker->object().destroyNow();
    }

    // White goes first and is in its room before black begins to search, which makes white actor 1
    // and black actor 2.
    void meet() {
        white.client.connect();
        ASSERT_TRUE(reaches(white, State::InRoom));
        black.client.connect();
        ASSERT_TRUE(stepUntilHeard([&] { return white.isInFullRoom() && black.isInFullRoom(); }));
    }

    static bool reaches(Player& player, State state) {
        return stepUntilHeard([&] { return player.client.state() == state; });
    }
    static bool hears(Player& player, int move) {
        return stepUntilHeard([&] { return std::ranges::count(player.moves, move) > 0; });
    }
    // The line is mended first, as the attempt to reconnect travels over it.
    static bool rejoins(Player& player) {
        player.line.restore();
        return player.client.reconnectAndRejoin() && reaches(player, State::InRoom);
    }

    // Declared before the players, whose initialisers ask it for its port.
    LocalServer server;
    Player white{server.roomsPort()};
    Player black{server.roomsPort()};
};

struct Banner {
    std::uint8_t colour = 0;
    bool operator==(const Banner&) const = default;
};

TEST_F(RoomClientTest, PlayersSeeEachOthersTypedProperties) {
    registerCustomType<Banner>(
        255, [](const Banner& banner) { return wire::Bytes{banner.colour}; },
        [](const wire::Bytes& bytes) { return Banner{bytes.at(0)}; });
    // More than a single UDP datagram can hold, so it has to be split on the way and joined again.
    const std::string longText(100'000, 'x');
    // The last two values cannot be read as banners: one has the right type code but no bytes, the
    // other a code that is not registered here.
    white.client.playerProperties = {{"army", toValue(std::vector{101, -2})},
                                     {"banners", toValue(std::vector<Banner>{{3}, {4}})},
                                     {"torn", {wire::CustomValue{255, {}}}},
                                     {"foreign", {wire::CustomValue{7, {1}}}}};
    black.client.playerProperties = {{"items", toValue(longText)}};
    black.client.settings.host = "localhost";
    meet();

    EXPECT_EQ(white.client.localActor(), 1);
    EXPECT_EQ(black.client.localActor(), 2);
    EXPECT_EQ(propertyAs<std::string>(white.client.player(2)->properties, "items"), longText);
    const auto& seen = black.client.player(1)->properties;
    EXPECT_EQ(propertyAs<std::vector<int>>(seen, "army"), (std::vector{101, -2}));
    EXPECT_EQ(propertyAs<std::vector<Banner>>(seen, "banners"), (std::vector<Banner>{{3}, {4}}));
    // The value is there but holds banners, and reading it as numbers gives nothing rather than a
    // conversion.
    EXPECT_FALSE(propertyAs<std::vector<int>>(seen, "banners"));
    // In turn a list of numbers, a banner without its byte, another type's code and a key that
    // does not exist.
    for (const char* key : {"army", "torn", "foreign", "missing"}) EXPECT_FALSE(propertyAs<Banner>(seen, key)) << key;
}

// Neither waits for the other, so both may find the list empty at first; they must still end in
// one room.
TEST_F(RoomClientTest, PlayersWhoSearchAtTheSameInstantMeet) {
    white.client.connect();
    black.client.connect();
    EXPECT_TRUE(stepUntilHeard([&] { return white.isInFullRoom() && black.isInFullRoom(); }));
}

TEST_F(RoomClientTest, ASearchEndedWhileTheRoomIsBeingMadeLeavesNoRoomBehind) {
    // Else the lobby might be left for a room of the seeker's own within one poll, before the test sees it.
    white.seeker->searches = false;
    white.client.connect();
    ASSERT_TRUE(reaches(white, State::InLobby));
    // Without polling, the request for the room and the leave are both made before any answer can
    // be heard.
    white.seeker->setEnabled(false);
    white.client.createRoom("left", "lobby", {.properties = {{"C0", toValue(1)}}, .lobbyKeys = {"C0"}});
    white.client.leaveRoom(true);
    white.seeker->searches = true;
    white.seeker->setEnabled(true);
    ASSERT_TRUE(reaches(white, State::Connected));
    EXPECT_EQ(white.client.room(), nullptr);
    // The leave and the other player's search travel on lines of their own, in either order.
    ASSERT_TRUE(stepUntilHeard([&] { return white.client.leavesConfirmed(); }));

    black.client.connect();
    ASSERT_TRUE(reaches(black, State::InRoom));
    // Being actor 1 means that black had to make its own room. Had the abandoned one still been
    // listed, black would have joined it as the second.
    EXPECT_EQ(black.client.localActor(), 1);
}

TEST_F(RoomClientTest, ACallToAllRunsAtOnceOnItsSenderAndNamesTheSenderElsewhere) {
    meet();
    std::vector<int> heard;
    for (Player* player : {&white, &black}) {
        player->view->receive<wire::None, std::int8_t, bool>("capture", [&](int sender, wire::None, int piece, bool) {
            heard.insert(heard.end(), {sender, piece});
        });
    }
    // The receiver declares a signed byte, so the 255 sent as an unsigned one is heard as -1.
    black.view->send("capture", Audience::All, Keeping::Kept, wire::None{}, std::uint8_t{255}, true);
    // No step lies between the call and this check: the sender runs its own call inside send().
    EXPECT_THAT(heard, ElementsAre(2, -1));
    ASSERT_TRUE(stepUntilHeard([&] { return heard.size() > 2; }));
    // The second pair comes from white, and it too names black, actor 2, as the sender.
    EXPECT_THAT(heard, ElementsAre(2, -1, 2, -1));
}

TEST_F(RoomClientTest, CallsThatDoNotFitAReceiverAreDropped) {
    meet();
    // An unknown name, then too few arguments, too many, and one of the wrong type.
    white.view->send("unknown", Audience::Others, Keeping::Kept, 1);
    white.view->send("move", Audience::Others, Keeping::Kept);
    white.view->send("move", Audience::Others, Keeping::Kept, 2, 3);
    white.view->send("move", Audience::Others, Keeping::Kept, std::uint8_t{4});
    white.move(5);
    // Calls arrive in order, so once the 5 is heard the four before it have been dealt with.
    ASSERT_TRUE(hears(black, 5));
    EXPECT_THAT(black.moves, ElementsAre(5));
}

TEST_F(RoomClientTest, ACallWaitsUntilItsReceiverIsReadyAndHoldsBackThoseBehindIt) {
    meet();
    black.readyForMoves = false;
    white.skip(1);
    // Black is not ready for this one. The skip sent after it needs no readiness but must wait
    // behind it, or the order would change.
    white.move(2);
    white.skip(3);
    white.client.leaveRoom(true);
    // The leave was sent after the calls, so by now they have reached black and are merely held
    // back.
    ASSERT_TRUE(stepUntilHeard([&] { return !black.client.player(1)->active; }));
    step();
    EXPECT_THAT(black.moves, ElementsAre(-1));
    black.readyForMoves = true;
    step();
    // The waiting calls are run although their sender has left in the meantime.
    EXPECT_THAT(black.moves, ElementsAre(-1, 2, -3));
}

TEST_F(RoomClientTest, ARejoinDeliversOnlyTheKeptCallsThatWereMissed) {
    meet();
    white.move(1);
    ASSERT_TRUE(hears(black, 1));
    black.move(2);
    ASSERT_TRUE(hears(white, 2));

    black.line.cut();
    // Not kept, so black must never hear it; the move after it is kept and must arrive upon the
    // rejoin.
    white.skip(9);
    white.move(3);
    ASSERT_TRUE(reaches(black, State::Disconnected));
    EXPECT_EQ(black.client.disconnectCause(), DisconnectCause::TimedOut);
    ASSERT_TRUE(rejoins(black));
    ASSERT_TRUE(hears(black, 3));
    EXPECT_THAT(black.moves, ElementsAre(1, 2, 3));
    // The return must not be announced to white as a second entering.
    EXPECT_EQ(std::ranges::count(white.seeker->news, "entered"), 1);
}

TEST_F(RoomClientTest, CallsMadeAroundADropArriveOnceWhetherOrNotTheServerHadThem) {
    meet();
    // The server still gets what white sends, but white hears no confirmation. White cannot know
    // that move 1 arrived and must not cause it to run twice.
    white.line.cutReplies();
    white.move(1);
    ASSERT_TRUE(hears(black, 1));
    white.line.cut();
    // Made on a line that is cut both ways, so the server cannot have it before the rejoin.
    white.skip(2);
    ASSERT_TRUE(reaches(white, State::Disconnected));
    // Made while disconnected; move 4 below is made while the rejoin is still under way. Both must
    // follow in order.
    white.move(3);
    white.line.restore();
    ASSERT_TRUE(white.client.reconnectAndRejoin());
    white.move(4);
    ASSERT_TRUE(hears(black, 4));
    EXPECT_THAT(black.moves, ElementsAre(1, -2, 3, 4));
    // The skip is absent because it goes to the others alone, and the echoes of white's own moves
    // do not run them again.
    EXPECT_THAT(white.moves, ElementsAre(1, 3, 4));
}

TEST_F(RoomClientTest, TheLastMoveArrivesThoughItsPlayerLeftWhileTheLineWasDown) {
    meet();
    white.line.cut();
    white.move(1);
    white.client.leaveRoom(true);
    // For the caller the room is gone at once, though the move and the leave are still to be
    // delivered.
    EXPECT_EQ(white.client.room(), nullptr);
    ASSERT_TRUE(reaches(white, State::Disconnected));
    // The test asks for no rejoin: the client itself has to hand over what is pending once the
    // line works again.
    white.line.restore();
    ASSERT_TRUE(hears(black, 1));
    ASSERT_TRUE(stepUntilHeard([&] { return !black.client.player(1)->active; }));
    EXPECT_THAT(black.moves, ElementsAre(1));
}

// Each player's copy of the room's stream holds the same entries with the same stamps: its own calls once, as the
// service sent them back (also one whose echo was lost with the line), and the service's word of the lost line. The
// room's time runs on while the line is down.
TEST_F(RoomClientTest, BothSidesReadOneStampedStreamThatTellsOfTheLostLine) {
    meet();
    white.move(1);
    ASSERT_TRUE(hears(black, 1));
    white.line.cutReplies();
    // Reaches black, but its echo to white is lost. White's stream must get the entry on the
    // rejoin, once.
    white.move(2);
    // Not kept, so it appears in neither stream.
    white.skip(3);
    ASSERT_TRUE(hears(black, 2));
    white.line.cut();
    ASSERT_TRUE(reaches(white, State::Disconnected));
    // Until the service too has found the line lost.
    ASSERT_TRUE(stepUntilHeard([&] { return std::ranges::count(black.seeker->news, "left") > 0; }));
    // Room time counts in milliseconds, so one second of waiting must add at least 1000.
    const std::int64_t before = white.client.roomTime().value();
    const auto later = std::chrono::steady_clock::now() + 1s;
    ASSERT_TRUE(stepUntilHeard([&] { return std::chrono::steady_clock::now() > later; }));
    EXPECT_GE(white.client.roomTime().value() - before, 1000);
    ASSERT_TRUE(rejoins(white));
    black.move(4);
    ASSERT_TRUE(hears(white, 4));
    // The last entry may reach the two players in different steps, so the streams are compared
    // once they are equally long.
    ASSERT_TRUE(stepUntilHeard([&] { return black.client.stream().size() == white.client.stream().size(); }));

    // Just the fields that must agree on both sides, with a comparison of their own.
    struct Entry {
        std::int32_t serial;
        int sender;
        std::string name;
        std::int32_t stamp;
        bool operator==(const Entry&) const = default;
    };
    const auto entries = [](const Player& player) {
        std::vector<Entry> seen;
        for (const auto& entry : player.client.stream())
            seen.push_back({entry.serial, entry.sender, entry.name, entry.stamp});
        return seen;
    };
    const auto ours = entries(white);
    EXPECT_EQ(ours, entries(black));
    std::vector<std::string> names;
    for (const Entry& entry : ours) names.push_back(entry.name);
    EXPECT_THAT(names, ElementsAre("move", "move", wire::lineLostEntry, wire::lineBackEntry, "move"));
    EXPECT_TRUE(std::ranges::is_sorted(ours, {}, &Entry::stamp));
    // Entries 2 and 3 are the loss and the return of the line, and the test waited a full second
    // between them.
    EXPECT_GE(ours[3].stamp - ours[2].stamp, 1000);
}

TEST_F(RoomClientTest, BothSidesEndEqualHoweverTheLinesAreCut) {
    meet();
    white.seeker->rejoinsByItself = black.seeker->rejoinsByItself = true;
    // A fixed seed gives the same cuts on each run, so a failure can be repeated.
    std::mt19937 chance(7);
    std::vector<int> game(40);
    std::iota(game.begin(), game.end(), 1);
    for (const int number : game) {
        // White makes the odd moves and black the even ones. Who loses the line is drawn
        // separately, so it may be the mover or the one who listens.
        Player& mover = number % 2 ? white : black;
        Player& unlucky = chance() % 2 ? white : black;
        const bool cuts = chance() % 8 == 0;
        if (cuts) chance() % 2 ? unlucky.line.cut() : unlucky.line.cutReplies();
        mover.move(number);
        // Waits for Rejoining, not Disconnected, because the seekers reconnect by themselves as
        // soon as they hear of the loss.
        ASSERT_TRUE(!cuts || reaches(unlucky, State::Rejoining));
        unlucky.line.restore();
        // Both must hear a number before the next is sent, so the two lists can be compared with
        // the game as it was played. A call run twice would make a list longer.
        ASSERT_TRUE(hears(white, number) && hears(black, number));
    }
    EXPECT_EQ(white.moves, game);
    EXPECT_EQ(black.moves, game);
}

TEST_F(RoomClientTest, ADeadServerIsUnreachableAndANewOneRefusesTheRejoin) {
    meet();
    server.kill();
    ASSERT_TRUE(reaches(white, State::Disconnected));
    // True means that the attempt has begun, not that it succeeded. It ends in Disconnected again,
    // now with a cause that tells a dead server from a lost line.
    ASSERT_TRUE(white.client.reconnectAndRejoin());
    ASSERT_TRUE(reaches(white, State::Disconnected));
    EXPECT_EQ(white.client.disconnectCause(), DisconnectCause::Unreachable);

    server.restart();
    ASSERT_TRUE(white.client.reconnectAndRejoin());
    // The new server does not know the room, so the client is connected but stands in no room.
    ASSERT_TRUE(reaches(white, State::Connected));
    EXPECT_EQ(white.seeker->news.back(), "rejoin refused");
    white.move(1);
    // Outside a room even a call to all does not run on its sender.
    EXPECT_THAT(white.moves, IsEmpty());
}

} // namespace
} // namespace kestrava
