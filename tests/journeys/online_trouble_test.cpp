// Online battles over lines that break, against a server that dies, and against a peer that cheats.
#include "backend/error_controller_ui.h"
#include "chess/board.h"
#include "match/battle_judge.h"
#include "match/chess_board_script.h"
#include "match/global_events.h"
#include "match/modes_controller.h"
#include "online/network_manager.h"
#include "online_journey.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/realtime/remote_call_view.h"
#include "platform/ui/text.h"
#include "player/player_data.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

namespace kestrava {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class OnlineTrouble : public OnlineJourney {
protected:
    // Game seconds for a wait of a minute and more in real time, however fast the game runs here.
    static constexpr float minuteAndMore = 20 * patience;

    void meetAtTheBeach(const std::string& clock = "Standard 10") {
        startBoth();
        for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");
        searchInTurn(clock);
        // Kenji's clock runs from the moment his match begins, so it is read then, whenever Aiko's begins.
        waitUntil(
            {kenji, aiko}, [&] { return kenji->sees("Aiko"); }, patience);
        EXPECT_TRUE(kenji->sees(clock == "Classic" ? "01:00" : "10:00"));
        meet();
        lookFromAbove();
    }

    static Ref<cgChessBoardScript> board() { return findComponent<cgChessBoardScript>(); }

    // A battle that has ended runs down no clock. The notice covers the rest of the screen.
    static void expectTheClockStandsStill(Game& game) {
        const Ref<Text> clock = board()->modesController->timer;
        const std::string before = clock->text;
        game.wait(2.5f);
        EXPECT_EQ(clock->text, before);
    }

    // Seconds on black's clock as Kenji's device shows it.
    static double blacksTimeAtKenjis() { return board()->modesController->timeLeft(false); }

    // Until Kenji has read in the room's stream that Aiko's side may move: her turn's time runs from then.
    void untilAikosTurnHasBegun() {
        waitUntil(
            {kenji, aiko},
            [&] {
                const Verdict* verdict = board()->onlineVerdict();
                return verdict && !verdict->whiteToMove && verdict->turnBegan;
            },
            patience);
    }

    // The clock as a player sees it.
    static std::string shownClock(Game& game) {
        const std::string screen = game.see();
        const auto label = screen.find("\" [Time]");
        if (label == std::string::npos) return {};
        const auto start = screen.rfind('"', label - 1);
        return screen.substr(start + 1, label - start - 1);
    }

    // What a closed game saved of the account's results, once it is closed.
    std::string aikosHistory() {
        aikos.reset();
        return savedHistory(aikosFolder.path()).value_or("");
    }

    // A room at the beach as the game makes it, for "Classic" or "Bullet 5".
    static wire::RoomOptions ourKindOfRoom(const std::string& clock = "Bullet 5") {
        const std::int32_t mode = clock == "Classic" ? 0 : 1;
        return {.playerTimeToLive = wire::unlimited,
                .emptyRoomTimeToLive = wire::unlimited,
                .properties = {{"C0", {std::int32_t{1}}}, {"C1", {std::int32_t{1}}}, {"C6", {mode}}},
                .lobbyKeys = {"C1", "C0", "C6"}};
    }

    // A client of the test's own opens a room at the beach, as the game would unless `options` differ.
    void openRogueRoom(RoomClient& rogue, const std::string& name, wire::Properties properties,
                       wire::RoomOptions options = ourKindOfRoom()) {
        rogue.settings = {.port = server.roomsPort(), .region = NetworkManager::region};
        rogue.playerProperties = std::move(properties);
        rogue.connect();
        untilRogue(rogue, [&] { return rogue.state() == RoomClient::State::Connected; });
        rogue.joinLobby(NetworkManager::sqlLobby);
        untilRogue(rogue, [&] { return rogue.state() == RoomClient::State::InLobby; });
        rogue.createRoom(name, NetworkManager::sqlLobby, std::move(options));
        untilRogue(rogue, [&] { return rogue.state() == RoomClient::State::InRoom; });
    }

    // Keeps every rogue's line alive meanwhile.
    void untilRogue(RoomClient& rogue, const std::function<bool()>& condition) {
        if (std::ranges::find(rogues, &rogue) == rogues.end()) rogues.push_back(&rogue);
        kenji->waitUntil(
            [&] {
                for (RoomClient* each : rogues) each->poll();
                return condition();
            },
            patience);
    }

    std::vector<RoomClient*> rogues;

    // Kenji, in this process, against a client of the test's own, which plays white. `beforeKenjiComes` runs once the
    // rogue waits in its room.
    void meetRogue(RoomClient& rogue, wire::Properties properties, const std::string& clock = "Bullet 5",
                   const std::function<void()>& beforeKenjiComes = {}) {
        startKenjiAlone();
        openBattle(*kenji, "Beach");
        openRogueRoom(rogue, "rogue", std::move(properties), ourKindOfRoom(clock));
        if (beforeKenjiComes) beforeKenjiComes();
        search(*kenji, clock);
        untilRogue(rogue, [&] { return kenji->sees("Opponent's move"); });
        kenji->tap("View");
    }
};

// Counts those who come into a rogue's room.
class Doorkeeper : public RoomListener {
public:
    explicit Doorkeeper(RoomClient& client) : RoomListener(client) {}
    int newcomers = 0;

private:
    void onPlayerEntered(int) override { ++newcomers; }
};

// The rogue hears Kenji's calls: those that carry the match, leaving out those that only tell the time.
void listenTo(RoomClient& rogue, std::vector<std::string>& heard) {
    while (rogue.nextCall()) {
        std::string name = rogue.takeCall().name;
        if (name != turnBeginsCall && name != claimTimeCall) heard.push_back(std::move(name));
    }
}

wire::Values simpleMove(std::uint8_t from, std::uint8_t to) {
    using Byte = std::uint8_t;
    return {{Byte{0}}, {from}, {Byte{0}}, {false}, {Byte{1}}, {to}, {std::int32_t{0}}, {std::int32_t{-1}}};
}

// Squares count from a8.
constexpr std::uint8_t e7 = 12, d5 = 27, e5 = 28, e4 = 36, c3 = 42, f3 = 45, e2 = 52, b1 = 57, g1 = 62;

// The lines break at seeded moments: in cinematics, between a promotion and its choice, and as moves are sent.
TEST_F(OnlineTrouble, CutLinesLeaveBothBoardsAlikeAndEachResultRecordedOnce) {
    std::mt19937 draw(20261229);
    meetAtTheBeach();
    int cuts = 0;
    betweenTaps = [&] {
        if (std::bernoulli_distribution(0.6)(draw)) {
            UdpRelay& line = std::bernoulli_distribution(0.5)(draw) ? kenjisLine : aikosLine;
            line.cut();
            stepBoth(std::chrono::milliseconds(std::uniform_int_distribution(300, 3000)(draw)));
            line.restore();
            ++cuts;
        }
    };
    const std::vector<Move> moves{
        {true, "e2", "e4"},  {false, "d7", "d5"}, {true, "e4", "e5"},  {false, "f7", "f5"},         {true, "e5", "f6"},
        {false, "b8", "c6"}, {true, "f6", "g7"},  {false, "c8", "d7"}, {true, "g7", "h8", "Queen"}, {false, "e7", "e6"},
        {true, "g1", "f3"},  {false, "d8", "e7"}, {true, "f1", "e2"},  {false, "e8", "a8"},         {true, "e1", "h1"},
    };
    for (const Move& move : moves) play(move);
    betweenTaps = [] {};
    // A line may be found lost up to twice its silence limit after it was cut. Then wait until both are back and
    // nothing covers the board.
    stepBoth(std::chrono::milliseconds(2 * options.silenceLimit + 400));
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    waitUntil(
        {kenji, aiko},
        [&] { return !network->tryingToReconnect() && kenji->sees("Opponent's move") && aiko->sees("Your move"); },
        patience);
    EXPECT_GE(cuts, 4);

    const std::string log = moveLog(*kenji);
    EXPECT_EQ(log,
              "text \"1. e4 d5  2. e5 f5  3. exf6 Nc6  4. fxg7 Bd7  5. gxh8=Q e6  6. Nf3 Qe7  7. Be2 O-O-O  8. O-O \"");
    EXPECT_EQ(moveLog(*aiko), log);

    aiko->tap("Menu");
    aiko->tap("Concede");
    aiko->tap("Yield");
    waitForBoth("Your opponent conceded", "You conceded");
    kenji->wait(2);
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
    aikos.reset();
    EXPECT_EQ(savedHistory(aikosFolder.path()).value_or(""), "\"[1]\"");
}

// Leaving is no way out of a battle: it is lost, and the player who stayed has won it.
TEST_F(OnlineTrouble, APlayerWhoWalksAwayLosesAndTheOtherWins) {
    meetAtTheBeach();
    play({true, "e2", "e4"});
    aiko->tap("Menu");
    aiko->tap("Exit");
    EXPECT_TRUE(aiko->sees("Online, it counts as a defeat."));
    aiko->tap("Leave");
    kenji->waitFor("Black left the battle", patience);
    expectTheClockStandsStill(*kenji);
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
    EXPECT_EQ(aikosHistory(), "\"[1]\"");
}

// Before the first move nobody has fought: the player who leaves is told that it calls the battle off, not that it is
// lost, and neither books a result.
TEST_F(OnlineTrouble, APlayerWhoLeavesBeforeTheFirstMoveIsToldItCallsTheBattleOff) {
    meetAtTheBeach();
    aiko->tap("Menu");
    aiko->tap("Exit");
    EXPECT_TRUE(aiko->sees("Nobody has moved yet: it is called off"));
    EXPECT_FALSE(aiko->sees("counts as a defeat"));
    aiko->tap("Leave");
    kenji->waitFor("The battle is called off and counts for neither of you", patience);
    EXPECT_TRUE(PlayerData::Account->History.empty());
    EXPECT_EQ(aikosHistory(), "\"[]\"");
}

// The notice of the leave went down with the line: the room's stream, read again as the line is back, tells it.
TEST_F(OnlineTrouble, AnOpponentWhoWalksAwayWhileTheLineIsDownLosesOnceItIsBack) {
    meetAtTheBeach();
    play({true, "e2", "e4"});
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    kenjisLine.cut();
    kenji->waitUntil([&] { return network->tryingToReconnect(); }, patience);
    aiko->tap("Menu");
    aiko->tap("Exit");
    aiko->tap("Leave");
    aiko->waitFor("Battle", patience);
    kenjisLine.restore();
    kenji->waitFor("Black left the battle", patience);
    EXPECT_FALSE(network->tryingToReconnect());
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
    EXPECT_EQ(aikosHistory(), "\"[1]\"");
}

// Kenji's line is down for so long that the server too counts him gone, and Aiko, finding no room she may enter, makes
// her own. Kenji, back in his, must not wait there for ever while she waits in hers.
TEST_F(OnlineTrouble, ASearcherWhoseLineDropsWhileWaitingAloneStillMeetsWhoeverSearchedMeanwhile) {
    startBoth();
    for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");
    kenjiWaitsInHisRoom("Bullet 5");
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    kenjisLine.cut();
    // The server's silence limit is far longer than the game's.
    stepBoth(22s);
    EXPECT_TRUE(network->tryingToReconnect());
    search(*aiko, "Bullet 5");
    stepBoth(2s);
    kenjisLine.restore();
    // Kenji joins Aiko's room, so she plays white.
    meet();
    waitForBoth("Opponent's move", "Your move");
    for (Game* game : {kenji, aiko}) game->tap("View");
    play({false, "e2", "e4"});
    play({true, "e7", "e5"});
    EXPECT_FALSE(network->tryingToReconnect());
}

// A server that restarts has forgotten the room Kenji waited in: he makes another, and Aiko finds it.
TEST_F(OnlineTrouble, ASearcherWhoseRoomIsGoneWhenHeReturnsSearchesOn) {
    startBoth();
    for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");
    kenjiWaitsInHisRoom("Bullet 5");
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    server.kill();
    kenji->waitUntil([&] { return network->tryingToReconnect(); }, patience);
    server.restart();
    kenji->waitUntil([&] { return network->client().state() == RoomClient::State::InRoom; }, patience);
    EXPECT_FALSE(network->tryingToReconnect());
    EXPECT_FALSE(kenji->sees("The battle could not be resumed"));
    EXPECT_TRUE(kenji->sees("Looking for an opponent"));
    search(*aiko, "Bullet 5");
    meet();
    lookFromAbove();
    play({true, "e2", "e4"});
}

TEST_F(OnlineTrouble, ASearchWithoutAServerSaysSoGivesUpAndMayBeTriedAgain) {
    startKenjiAlone();
    openBattle(*kenji, "Beach");
    server.kill();
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    network->reconnectLimit = 3s;
    search(*kenji, "Bullet 5");
    kenji->waitFor("Connecting to the server…", patience);
    EXPECT_FALSE(kenji->sees("Searching…"));
    kenji->waitFor("The server cannot be reached", patience);
    EXPECT_FALSE(kenji->sees("Looking for an opponent"));

    server.restart();
    kenji->tap("Try again");
    kenji->waitFor("Searching…", patience);
    kenji->waitUntil([&] { return network->client().state() == RoomClient::State::InRoom; }, patience);
    kenji->tap("Cancel");
    kenji->waitFor("Prepare for battle", patience);
}

// Nobody can tell how the battle ends while the server is away, so nothing is booked.
TEST_F(OnlineTrouble, ADeadServerIsToldAndLeavesTheProfileAsItWas) {
    meetAtTheBeach();
    play({true, "e2", "e4"});
    findComponent<NetworkManager>()->reconnectLimit = 3s;
    server.kill();
    waitForBoth("Be back within", "Be back within", patience);
    // Kenji's game says sooner than Aiko's that the battle is lost unless it ended before, and both still try.
    waitForBoth("The battle is lost, unless it ended before", "Be back within", patience);
    for (Game* game : {kenji, aiko}) {
        game->tap("Main menu");
        game->waitFor("Battle", patience);
    }
    EXPECT_TRUE(PlayerData::Account->History.empty());
    aikos.reset();
    EXPECT_EQ(savedHistory(aikosFolder.path()).value_or(""), "\"[]\"");
}

// The opponent is a client of our own that plays white and breaks every rule it can.
TEST_F(OnlineTrouble, AHostilePeerAndRubbishChangeNothing) {
    RoomClient rogue;
    meetRogue(rogue, {{"C1", {std::int32_t{1}}},
                      {"C2", {std::string("all of them")}},
                      {"C3", {wire::Values{{wire::CustomValue{255, {'{', '!'}}}}}},
                      {"C4", {std::string(300, 'x')}},
                      {"C5", {std::string("{\"broken")}},
                      {"C7", {std::int32_t{-40}}}});
    const auto until = [&](const std::function<bool()>& condition) { untilRogue(rogue, condition); };
    EXPECT_EQ(EnemyData::PlayerName, std::string(32, 'x'));
    EXPECT_EQ(EnemyData::ColorIndex, static_cast<int>(ClanName::SATOSHI));

    const std::vector<std::pair<std::string, wire::Values>> cheats{
        {"start", {{wire::None{}}, {std::int32_t{1}}}},  // a match of two players at one device
        {"RPC_makeSimpleMove", simpleMove(e7, e5)},      // black's pawn
        {"RPC_makeSimpleMove", simpleMove(e2, e5)},      // three squares
        {"RPC_makeSimpleMove", simpleMove(200, e4)},     // off the board
        {"RPC_makeSimpleMove", {{std::string("e2e4")}}}, // of another type
        {"SetPromotionIndex", {{std::int32_t{9}}}},
        {"SetPromotionChoosing", {{e2}, {e4}}},
        {"SetFatalityData", {{std::int32_t{99}}, {std::int32_t{1000}}}},
        {"RPC_OpenOfferDrawScreen", {}}, // no offer was made
        {"RPC_OpenOfferDrawRefused", {}},
        {"Explode", {}},
    };
    for (const auto& [name, arguments] : cheats) rogue.sendCall(name, arguments, true);
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(e2, e4), true);
    // Once the game is under way, a start would wipe it out.
    rogue.sendCall("start", {{wire::None{}}, {std::int32_t{5}}}, true);
    until([&] { return kenji->sees("Your move") && !board()->remoteCallView->hasWaitingCalls(); });

    ASSERT_EQ(board()->GetMoves().size(), 1U);
    EXPECT_EQ(board()->GetMoves()[0]->from, e2);
    EXPECT_EQ(board()->Mode, cgChessBoardScript::BoardMode::Multiplayer);
    EXPECT_FALSE(board()->gameEnded());

    // Rubbish at the server's door, from a stranger and from the rogue itself.
    const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in door{
        .sin_family = AF_INET, .sin_port = htons(server.roomsPort()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (int packet = 0; packet < 200; ++packet) {
        const std::string rubbish(static_cast<std::size_t>(1 + packet * 7 % 1400), static_cast<char>(packet));
        sendto(stranger, rubbish.data(), rubbish.size(), 0, reinterpret_cast<const sockaddr*>(&door), sizeof door);
    }
    close(stranger);
    kenji->tap("e7");
    kenji->tap("e5");
    std::vector<std::string> heard;
    until([&] {
        listenTo(rogue, heard);
        return kenji->sees("Opponent's move") && heard.size() == 2;
    });
    EXPECT_THAT(heard, ElementsAre("start", "RPC_makeSimpleMove"));
    EXPECT_TRUE(PlayerData::Account->History.empty());
    EXPECT_EQ(PlayerData::Account->PlayerStats, PlayerStats{});
}

// Kenji's capture plays its cinematic while the reply is already there: the reply waits for the end of that turn.
TEST_F(OnlineTrouble, AMoveThatArrivesDuringTheTurnBeforeItWaitsForItsEnd) {
    RoomClient rogue;
    meetRogue(rogue, {{"C1", {std::int32_t{1}}}});
    const auto until = [&](const std::function<bool()>& condition) { untilRogue(rogue, condition); };
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(e2, e4), true);
    until([&] { return kenji->sees("Your move"); });
    kenji->tap("d7");
    kenji->tap("d5");
    until([&] { return kenji->sees("Opponent's move"); });
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(b1, c3), true);
    until([&] { return kenji->sees("Your move"); });

    kenji->tap("d5");
    kenji->tap("e4");
    ASSERT_TRUE(board()->turnUnderWay());
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(c3, e4), true);
    until([&] { return board()->remoteCallView->hasWaitingCalls(); });
    EXPECT_TRUE(board()->turnUnderWay());
    EXPECT_EQ(board()->GetMoves().size(), 4U);

    until([&] { return kenji->sees("Your move") && board()->GetMoves().size() == 5; });
    EXPECT_EQ(board()->liveBoard().squares.at(e4), chess::codeOf(chess::knight, true));
    EXPECT_EQ(board()->liveBoard().squares.at(d5), chess::empty);
    EXPECT_FALSE(board()->turnUnderWay());
}

// A peer that offers a draw on every frame: one offer shows at a time, one refused does not come back before the
// peer's next move, and none keeps Kenji from moving; an offer left open may still be accepted later.
TEST_F(OnlineTrouble, AFloodOfDrawOffersNeverKeepsThePlayerFromMoving) {
    constexpr std::uint8_t d2 = 51, d4 = 35;
    RoomClient rogue;
    meetRogue(rogue, {{"C1", {std::int32_t{1}}}});
    std::vector<std::string> heard;
    const auto floodUntil = [&](const std::function<bool()>& condition) {
        untilRogue(rogue, [&] {
            while (rogue.nextCall()) heard.push_back(rogue.takeCall().name);
            rogue.sendCall("RPC_OfferDraw", {}, true);
            return condition();
        });
    };
    const auto floodFor = [&](double seconds) {
        const double end = GameClock::unscaledNow() + seconds;
        floodUntil([&] { return GameClock::unscaledNow() >= end; });
    };
    const auto refusals = [&] { return std::ranges::count(heard, "RPC_OpenOfferDrawRefused"); };

    rogue.sendCall("RPC_makeSimpleMove", simpleMove(e2, e4), true);
    floodUntil([&] { return kenji->sees("Your move") && kenji->sees("Draw offered"); });
    kenji->tap("Refuse");
    floodFor(2);
    EXPECT_FALSE(kenji->sees("Draw offered")) << "refused until the opponent has moved";
    kenji->tap("e7");
    kenji->tap("e5");
    floodUntil([&] { return kenji->sees("Opponent's move"); });
    floodFor(1);
    EXPECT_FALSE(kenji->sees("Draw offered"));
    EXPECT_EQ(refusals(), 1);

    // The peer moves, and its offer counts again; Kenji plays on with it open.
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(d2, d4), true);
    floodUntil([&] { return kenji->sees("Your move") && kenji->sees("Draw offered"); });
    kenji->tap("d7");
    kenji->tap("d5");
    floodUntil([&] { return kenji->sees("Opponent's move"); });
    ASSERT_EQ(board()->GetMoves().size(), 4U);
    EXPECT_FALSE(board()->gameEnded());
    EXPECT_TRUE(kenji->sees("Draw offered")) << "still open, for him to answer";
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(std::ranges::count(heard, "RPC_makeSimpleMove"), 2);

    kenji->tap("Accept");
    floodUntil([&] { return kenji->sees("Drawn by agreement"); });
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Tie));
}

// Kenji's own offer, once refused, is not sent again before his next move: the opponent would drop it, and Kenji
// would wait for an answer that never comes.
TEST_F(OnlineTrouble, AnOfferRefusedIsMadeAgainOnlyAfterItsMakerHasMoved) {
    RoomClient rogue;
    meetRogue(rogue, {{"C1", {std::int32_t{1}}}});
    std::vector<std::string> heard;
    const auto until = [&](const std::function<bool()>& condition) {
        untilRogue(rogue, [&] {
            listenTo(rogue, heard);
            return condition();
        });
    };
    const auto offers = [&] { return std::ranges::count(heard, "RPC_OfferDraw"); };
    // An offer that would be dropped is not made, and Kenji is told why.
    const auto told = std::make_shared<std::vector<std::string>>();
    ErrorControllerUI::Instance()->asked.add([told](const std::string& text, ErrorColor) { told->push_back(text); });
    const auto offer = [&] {
        kenji->tap("Menu");
        kenji->tap("Offer draw");
        kenji->tap("Offer");
    };
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(e2, e4), true);
    until([&] { return kenji->sees("Your move"); });
    offer();
    until([&] { return offers() == 1; });
    offer(); // still open
    EXPECT_THAT(*told, ElementsAre("Your offer of a draw waits for your opponent's answer."));
    rogue.sendCall("RPC_OpenOfferDrawRefused", {}, true);
    until([&] { return kenji->sees("Your opponent fights on"); });
    kenji->tap("Back to battle");
    offer();
    EXPECT_THAT(*told, ElementsAre(HasSubstr("waits"), "You may offer a draw again after your next move."));
    kenji->tap("e7");
    kenji->tap("e5");
    until([&] { return kenji->sees("Opponent's move"); });
    EXPECT_EQ(offers(), 1);
    offer();
    until([&] { return offers() == 2; });
    EXPECT_THAT(heard, ElementsAre("start", "RPC_OfferDraw", "RPC_makeSimpleMove", "RPC_OfferDraw"));
}

// Kenji moves on a line that has just died, and his opponent replies while he is away: each move counts once.
TEST_F(OnlineTrouble, MovesMadeAcrossALostLineArriveOnce) {
    RoomClient rogue;
    meetRogue(rogue, {{"C1", {std::int32_t{1}}}});
    std::vector<std::string> heard;
    const auto listen = [&] {
        rogue.poll();
        listenTo(rogue, heard);
    };
    const auto until = [&](const std::function<bool()>& condition) {
        kenji->waitUntil([&] { return listen(), condition(); }, patience);
    };
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(e2, e4), true);
    until([&] { return kenji->sees("Your move"); });

    kenjisLine.cut();
    kenji->tap("e7");
    kenji->tap("e5");
    until([&] { return findComponent<NetworkManager>()->tryingToReconnect(); });
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(g1, f3), true);
    for (const auto end = std::chrono::steady_clock::now() + 1s; std::chrono::steady_clock::now() < end;) {
        kenji->wait(0.05f);
        listen();
    }
    EXPECT_THAT(heard, ElementsAre("start"));
    kenjisLine.restore();

    until([&] { return board()->GetMoves().size() == 3 && kenji->sees("Your move") && heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre("start", "RPC_makeSimpleMove"));
    EXPECT_EQ(board()->GetMoves()[1]->to, e5);
    EXPECT_EQ(board()->GetMoves()[2]->to, f3);
    kenji->wait(2);
    listen();
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(board()->GetMoves().size(), 3U);
}

// Rooms that look right in the lobby, but that the game would not make: one for eight, one that hides a fourth
// property, and one whose creator is of Kenji's own clan though the room names another. Kenji passes them all over,
// waits in a room of his own, and meets Aiko there.
TEST_F(OnlineTrouble, ASearcherJoinsOnlyARoomThatTheGameWouldMake) {
    startBoth();
    for (Game* game : {kenji, aiko}) openBattle(*game, "Beach");
    RoomClient forEight, hiding, misnamed;
    const wire::Properties satoshi{{"C1", {std::int32_t{1}}}};
    wire::RoomOptions eight = ourKindOfRoom();
    eight.maxPlayers = 8;
    openRogueRoom(forEight, "for eight", satoshi, eight);
    wire::RoomOptions hidden = ourKindOfRoom();
    hidden.properties.emplace("C9", wire::Value{std::int32_t{0}});
    openRogueRoom(hiding, "hiding", satoshi, hidden);
    openRogueRoom(misnamed, "misnamed", {{"C1", {std::int32_t{0}}}});
    const Ref<SceneObject> doors = SceneObject::create("Doors");
    // Its keepers go before the rogues they follow.
    const struct Closing {
        Ref<SceneObject> doors;
        ~Closing() {
            if (doors) doors->destroyNow();
        }
    } closing{doors};
    const Ref<Doorkeeper> eightsDoor = doors->add<Doorkeeper>(forEight);
    const Ref<Doorkeeper> hidingsDoor = doors->add<Doorkeeper>(hiding);
    const Ref<Doorkeeper> misnamedsDoor = doors->add<Doorkeeper>(misnamed);
    search(*kenji, "Bullet 5");
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    const auto inOwnRoom = [&] {
        const wire::Room* room = network->client().room();
        return room && room->players.size() == 1 && room->name.size() == 36;
    };
    untilRogue(forEight, inOwnRoom);
    const auto later = std::chrono::steady_clock::now() + 1s;
    untilRogue(forEight, [&] { return std::chrono::steady_clock::now() > later; });
    EXPECT_TRUE(inOwnRoom());
    for (const RoomClient* rogue : rogues) EXPECT_EQ(rogue->state(), RoomClient::State::InRoom);
    EXPECT_EQ(eightsDoor->newcomers, 0);
    // The other two show what they are only inside: they saw him come in, and go.
    EXPECT_EQ(hidingsDoor->newcomers, 1);
    EXPECT_EQ(misnamedsDoor->newcomers, 1);
    EXPECT_EQ(hiding.room()->players.size(), 1U);
    EXPECT_EQ(misnamed.room()->players.size(), 1U);
    EXPECT_TRUE(kenji->sees("Searching…"));
    EXPECT_FALSE(kenji->sees("Your move") || kenji->sees("Opponent's move"));

    search(*aiko, "Bullet 5");
    meet();
    lookFromAbove();
    play({true, "e2", "e4"});
}

// The rogue keeps a start, a draw offer, an accepted draw and a concession in its room for whoever joins: all of it
// was said before Kenji came in, and counts for nothing. In the match, a concession counts, once.
TEST_F(OnlineTrouble, OnlyTheSeatedOpponentsCallsAtTheirMomentCount) {
    RoomClient rogue;
    meetRogue(rogue, {{"C1", {std::int32_t{1}}}}, "Bullet 5", [&] {
        rogue.sendCall("start", {{wire::None{}}, {std::int32_t{5}}}, true);
        for (const char* call : {"RPC_OfferDraw", "RPC_OpenOfferDrawScreen", "RPC_OpenVictoryScreen"})
            rogue.sendCall(call, {}, true);
    });
    const auto until = [&](const std::function<bool()>& condition) { untilRogue(rogue, condition); };
    until([&] { return !board()->remoteCallView->hasWaitingCalls(); });
    kenji->wait(1);
    EXPECT_FALSE(board()->gameEnded());
    EXPECT_FALSE(kenji->sees("Draw offered"));
    EXPECT_TRUE(kenji->sees("Opponent's move"));

    rogue.sendCall("RPC_makeSimpleMove", simpleMove(e2, e4), true);
    until([&] { return kenji->sees("Your move"); });
    // A draw is accepted only after an offer.
    rogue.sendCall("RPC_OpenOfferDrawScreen", {}, true);
    kenji->tap("e7");
    kenji->tap("e5");
    until([&] { return kenji->sees("Opponent's move") && !board()->remoteCallView->hasWaitingCalls(); });
    EXPECT_FALSE(board()->gameEnded());
    EXPECT_TRUE(PlayerData::Account->History.empty());

    rogue.sendCall("RPC_OpenVictoryScreen", {}, true);
    until([&] { return kenji->sees("Your opponent conceded"); });
    kenji->wait(1);
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
    EXPECT_EQ(PlayerData::Account->PlayerStats.totalGamesWon, 1);
}

// Kenji waits alone in his room: whatever would end a game ends none, and the search goes on.
TEST_F(OnlineTrouble, AMatchThatNeverBeganRecordsNoResult) {
    startKenjiAlone();
    openBattle(*kenji, "Beach");
    kenjiWaitsInHisRoom("Bullet 5");
    GlobalEvents::TimeIsOut.raise();
    EXPECT_FALSE(board()->endBattle(BattleResult::Win));
    kenji->wait(1);
    EXPECT_FALSE(board()->gameEnded());
    EXPECT_TRUE(kenji->sees("Searching…"));
    EXPECT_TRUE(PlayerData::Account->History.empty());
    EXPECT_EQ(PlayerData::Account->PlayerStats, PlayerStats{});
}

// The opponent goes away on Kenji's turn but keeps the seat, as after a lost line. Kenji's own clock runs on, and he
// moves; then the opponent's runs, and after a minute away they have lost.
TEST_F(OnlineTrouble, AnOpponentWhoStaysAwayForAMinuteLosesAndTheClocksRunMeanwhile) {
    RoomClient rogue;
    meetRogue(rogue, {{"C1", {std::int32_t{1}}}}, "Bullet 5");
    const auto until = [&](const std::function<bool()>& condition) {
        kenji->waitUntil([&] { return rogue.poll(), condition(); }, minuteAndMore);
    };
    rogue.sendCall("start", {{wire::None{}}, {std::int32_t{5}}}, true);
    rogue.sendCall("RPC_makeSimpleMove", simpleMove(e2, e4), true);
    until([&] { return kenji->sees("Your move"); });
    rogue.leaveRoom(true);
    until([&] { return kenji->sees("Your opponent's line is lost"); });
    EXPECT_TRUE(kenji->sees("They lose the battle in 0:5"));
    const Ref<ModesController> clock = board()->modesController;
    const double before = clock->timeLeft(false);
    const auto later = std::chrono::steady_clock::now() + 1500ms;
    until([&] { return std::chrono::steady_clock::now() > later; });
    EXPECT_LT(clock->timeLeft(false), before - 1); // his own, in real time however fast the game runs here

    kenji->tap("e7");
    kenji->tap("e5");
    until([&] { return board()->GetMoves().size() == 2 && !board()->turnUnderWay(); });
    until([&] { return kenji->sees("White did not come back in time"); });
    EXPECT_TRUE(board()->gameEnded());
    expectTheClockStandsStill(*kenji);
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
}

// Aiko's line is cut on Kenji's turn: his clock runs on, and nothing is lost by either; when she is back the battle
// goes on.
TEST_F(OnlineTrouble, AnOpponentWhoseLineIsLostOnMyTurnCostsMeNothing) {
    meetAtTheBeach();
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    const Ref<ModesController> clock = board()->modesController;
    aikosLine.cut();
    waitUntil(
        {kenji, aiko}, [&] { return kenji->sees("Your opponent's line is lost"); }, patience);
    // Nobody has moved yet: the notice also offers a way out that costs nothing.
    EXPECT_TRUE(kenji->sees("They lose in"));
    EXPECT_TRUE(kenji->sees("Try again"));
    EXPECT_TRUE(network->waitingForPlayer());
    const double left = clock->timeLeft(true);
    play({true, "e2", "e4"});
    EXPECT_LT(clock->timeLeft(true), left);

    aikosLine.restore();
    waitUntil(
        {kenji, aiko}, [&] { return !network->waitingForPlayer() && aiko->sees("Your move"); }, patience);
    EXPECT_FALSE(kenji->sees("Your opponent's line is lost"));
    play({false, "e7", "e5"});
    EXPECT_FALSE(board()->gameEnded());
    EXPECT_TRUE(PlayerData::Account->History.empty());
}

// Aiko cuts her own line on her own turn, for 20 s: her clock runs on as if she were there, on both devices, and her
// move afterwards counts, 20 s later in her minute.
TEST_F(OnlineTrouble, AMoverWhoCutsTheirLineForTwentySecondsSpendsThem) {
    meetAtTheBeach("Classic");
    play({true, "e2", "e4"});
    untilAikosTurnHasBegun();
    const double before = blacksTimeAtKenjis();
    aikosLine.cut();
    stepBoth(20s);
    EXPECT_NEAR(blacksTimeAtKenjis(), before - 20, 1.5);
    aikosLine.restore();
    const Ref<NetworkManager> network = findComponent<NetworkManager>();
    waitUntil(
        {kenji, aiko}, [&] { return !network->waitingForPlayer() && aiko->sees("Your move"); }, patience);
    // Both show her the same clock.
    const int seconds = static_cast<int>(std::ceil(blacksTimeAtKenjis()));
    EXPECT_LE(seconds, 40);
    const std::string hers = shownClock(*aiko);
    EXPECT_TRUE(hers == ModesController::CalculateTime(seconds) || hers == ModesController::CalculateTime(seconds - 1))
        << hers << " at hers, " << seconds << " s at Kenji's";
    play({false, "e7", "e5"});
    EXPECT_EQ(board()->GetMoves().size(), 2U);
    EXPECT_FALSE(board()->gameEnded());
}

// For 75 s: her minute is over while she is away. Kenji wins on time there and then; she learns it, and books the
// loss, as soon as she is back.
TEST_F(OnlineTrouble, AMoverWhoCutsTheirLineForLongerThanTheirTimeLosesOnBothDevices) {
    meetAtTheBeach("Classic");
    play({true, "e2", "e4"});
    untilAikosTurnHasBegun();
    aikosLine.cut();
    const auto cutAt = std::chrono::steady_clock::now();
    waitUntil(
        {kenji, aiko}, [&] { return kenji->sees("Black ran out of time"); }, minuteAndMore);
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
    stepBoth(std::chrono::duration_cast<std::chrono::milliseconds>(75s - (std::chrono::steady_clock::now() - cutAt)));
    EXPECT_TRUE(aiko->sees("The connection is lost"));
    aikosLine.restore();
    waitUntil(
        {kenji, aiko}, [&] { return aiko->sees("Black ran out of time"); }, patience);
    EXPECT_EQ(board()->GetMoves().size(), 1U);
    EXPECT_EQ(aikosHistory(), "\"[1]\"");
}

// A device that hangs on its own turn for 7 s with 5 s left, then moves at once, has lost on time on both devices,
// and the clocks of one side read alike on both after a shorter stall.
TEST_F(OnlineTrouble, AStalledMoverLosesOnTimeOnBothDevices) {
    meetAtTheBeach("Classic");
    play({true, "e2", "e4"});
    untilAikosTurnHasBegun();
    waitUntil(
        {kenji, aiko}, [&] { return blacksTimeAtKenjis() <= 20; }, minuteAndMore);
    // Only Kenji's game runs meanwhile.
    for (const auto end = std::chrono::steady_clock::now() + 4s; std::chrono::steady_clock::now() < end;)
        kenji->wait(0.05f);
    aiko->wait(0.1f);
    const int seconds = static_cast<int>(std::ceil(blacksTimeAtKenjis()));
    const std::string hers = shownClock(*aiko);
    EXPECT_TRUE(hers == ModesController::CalculateTime(seconds) || hers == ModesController::CalculateTime(seconds - 1))
        << hers << " at hers, " << seconds << " s at Kenji's";

    waitUntil(
        {kenji, aiko}, [&] { return blacksTimeAtKenjis() <= 5; }, minuteAndMore);
    for (const auto end = std::chrono::steady_clock::now() + 7s; std::chrono::steady_clock::now() < end;)
        kenji->wait(0.05f);
    EXPECT_TRUE(kenji->sees("Black ran out of time"));
    aiko->tap("e7");
    aiko->tap("e5");
    waitUntil(
        {kenji, aiko}, [&] { return aiko->sees("Black ran out of time"); }, patience);
    EXPECT_EQ(board()->GetMoves().size(), 1U);
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
    EXPECT_EQ(aikosHistory(), "\"[1]\"");
}

// Aiko's line is down on her turn and she closes the game: her battle is lost, and when she starts the game again the
// room tells her so.
TEST_F(OnlineTrouble, APlayerWhoClosesTheGameOnALostLineLearnsTheResultAtTheNextLaunch) {
    meetAtTheBeach("Classic");
    play({true, "e2", "e4"});
    untilAikosTurnHasBegun();
    aikosLine.cut();
    waitUntil(
        {kenji, aiko}, [&] { return aiko->sees("The connection is lost"); }, patience);
    aikos.reset();
    kenji->waitFor("Black ran out of time", minuteAndMore);
    EXPECT_THAT(PlayerData::Account->History, ElementsAre(BattleResult::Win));
    EXPECT_EQ(savedHistory(aikosFolder.path()).value_or(""), "\"[]\"");

    aikosLine.restore();
    relaunchAiko();
    aiko->waitFor("Your last online battle was lost", patience);
    EXPECT_EQ(aikosHistory(), "\"[1]\"");
    // Booked once: the next launch has nothing left to settle.
    relaunchAiko();
    aiko->waitFor("Battle", patience);
    aiko->wait(3);
    EXPECT_EQ(aikosHistory(), "\"[1]\"");
}

// The server starts again while both are in the battle: it has lost the room, and the battle counts for neither, on
// the device that was there and on the one that comes back in a later launch.
TEST_F(OnlineTrouble, OnlyABattleThatTheServerLostCountsForNeither) {
    meetAtTheBeach();
    play({true, "e2", "e4"});
    aikosLine.cut();
    waitUntil(
        {kenji, aiko}, [&] { return aiko->sees("The connection is lost"); }, patience);
    aikos.reset();
    server.restart();
    kenji->waitFor("It counts for neither of you", minuteAndMore);
    EXPECT_TRUE(PlayerData::Account->History.empty());

    aikosLine.restore();
    relaunchAiko();
    aiko->waitFor("Your last online battle was lost by the server", patience);
    EXPECT_EQ(aikosHistory(), "\"[]\"");
}

} // namespace
} // namespace kestrava
