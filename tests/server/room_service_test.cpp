// The rooms' rules, without a network and on a clock of the test's own.
#include "rooms/room_service.h"
#include "wire/codec.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrava::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using testing::ElementsAre;
using testing::IsEmpty;

class RoomServiceTest : public testing::Test, private Transport {
protected:
    explicit RoomServiceTest(RoomLimits limits = {}) : service(*this, limits) {}

    ClientId arrive(const std::string& region = "eu", Address address = home) {
        service.connected(++lastClient, address);
        say(lastClient, Hello{.region = region});
        return lastClient;
    }

    Transport& transport() { return *this; }
    void say(ClientId client, const Request& request) { service.received(client, encodeRequest(request)); }
    void wait(std::chrono::milliseconds span) { service.advanceTo(now += span); }

    template <class Message>
    std::vector<Message> heard(ClientId client) {
        std::vector<Message> messages;
        for (const Notice& notice : notices[client]) {
            if (const auto* message = std::get_if<Message>(&notice)) messages.push_back(*message);
        }
        return messages;
    }

    Refusal refusalOf(ClientId client, const Request& request) {
        say(client, request);
        return std::get<Refused>(notices[client].back()).reason;
    }

    static RoomOptions inPlace(int place) {
        return {.playerTimeToLive = unlimited,
                .emptyRoomTimeToLive = unlimited,
                .properties = {{"C0", {place}}, {"private", {true}}},
                .lobbyKeys = {"C0"}};
    }

    ClientId create(const std::string& name, RoomOptions options = inPlace(1), const std::string& region = "eu",
                    Address address = home, Properties properties = {}) {
        const ClientId client = arrive(region, address);
        say(client, CreateRoom{name, "lobby", std::move(options), std::move(properties)});
        return client;
    }

    ClientId join(const std::string& name, Address address = home) {
        const ClientId client = arrive("eu", address);
        say(client, JoinRoom{name});
        return client;
    }

    std::optional<Refusal> lastRefusal(ClientId client) {
        const auto* refused = notices[client].empty() ? nullptr : std::get_if<Refused>(&notices[client].back());
        return refused ? std::optional(refused->reason) : std::nullopt;
    }

    std::vector<std::string> search(ClientId client) {
        say(client, JoinLobby{"lobby"});
        say(client, ListRooms{"C0 = 1"});
        std::vector<std::string> names;
        for (const auto& room : std::get<RoomList>(notices[client].back()).rooms) {
            EXPECT_FALSE(room.properties.contains("private"));
            names.push_back(room.name);
        }
        return names;
    }

    SeatTicket ticketOf(ClientId client) {
        const auto joined = heard<RoomJoined>(client).at(0);
        return {joined.room.name, joined.secret};
    }

    static constexpr Address home = 0x7f000001;

    RoomService service;
    std::set<ClientId> dropped;
    // How long ago each client was last heard from; a client not named here has just been.
    std::map<ClientId, std::chrono::milliseconds> silence;

private:
    void send(ClientId client, const Notice& notice) override { notices[client].push_back(notice); }
    void drop(ClientId client) override { dropped.insert(client); }
    std::chrono::milliseconds silenceOf(ClientId client) const override {
        const auto found = silence.find(client);
        return found == silence.end() ? 0ms : found->second;
    }

    std::map<ClientId, std::vector<Notice>> notices;
    ClientId lastClient = 0;
    Instant now;
};

TEST_F(RoomServiceTest, ListsOnlyRoomsThatFitAndCanBeJoinedOldestFirst) {
    create("older");
    create("another place", inPlace(2));
    create("another region", inPlace(1), "us");
    say(arrive(), CreateRoom{"another lobby", "elsewhere", inPlace(1)});
    RoomOptions hidden = inPlace(1);
    hidden.visible = false;
    create("hidden", hidden);
    say(create("closed"), SetRoomOpen{false});
    service.disconnected(create("deserted"));
    create("full");
    join("full");
    RoomOptions roomy = inPlace(1);
    roomy.maxPlayers = 8;
    roomy.playerTimeToLive = 30000;
    create("newer", roomy);

    const ClientId seeker = arrive();
    EXPECT_THAT(search(seeker), ElementsAre("older", "newer"));
    // With its options, so that a searcher can pass over a room that is not of the kind it wants.
    const RoomListing newer = heard<RoomList>(seeker).back().rooms.at(1);
    EXPECT_EQ(newer.maxPlayers, 8);
    EXPECT_EQ(newer.playerTimeToLive, 30000);
    EXPECT_EQ(newer.emptyRoomTimeToLive, unlimited);
    for (const char* name : {"closed", "deserted", "full"})
        EXPECT_EQ(refusalOf(seeker, JoinRoom{name}), Refusal::RoomClosed) << name;
    EXPECT_EQ(refusalOf(seeker, JoinRoom{"none"}), Refusal::NoSuchRoom);
    EXPECT_EQ(refusalOf(seeker, CreateRoom{"older", "lobby"}), Refusal::NameTaken);
    EXPECT_EQ(refusalOf(seeker, CreateRoom{"huge", "lobby", {.maxPlayers = 1000}}), Refusal::Invalid);
    EXPECT_EQ(refusalOf(seeker, ListRooms{"C0 = 1; --"}), Refusal::Invalid);
}

TEST_F(RoomServiceTest, ACreatorWhoseListIsOutdatedMustLookAgainButMayThenPassTheRoomOver) {
    const ClientId seeker = arrive();
    EXPECT_THAT(search(seeker), IsEmpty());
    create("first");
    EXPECT_EQ(refusalOf(seeker, CreateRoom{"second", "lobby", inPlace(1)}), Refusal::ListOutdated);
    EXPECT_THAT(search(seeker), ElementsAre("first"));
    say(seeker, CreateRoom{"second", "lobby", inPlace(1)});
    EXPECT_EQ(heard<RoomJoined>(seeker).size(), 1u);
}

// And learns which of them were made before it came in.
TEST_F(RoomServiceTest, ALateJoinerGetsTheKeptCallsOnly) {
    const ClientId creator = create("room");
    EXPECT_EQ(heard<RoomJoined>(creator).at(0).lastSerial, 0);
    say(creator, Call{1, true, "kept"});
    say(creator, Call{2, false, "unkept"});
    const ClientId joiner = join("room");
    EXPECT_EQ(heard<RoomJoined>(joiner).at(0).lastSerial, 2);
    const auto calls = heard<CallRelayed>(joiner);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "kept");
    EXPECT_EQ(calls[0].sender, 1);
    // The sender hears its kept call back, and so learns its serial and stamp; the unkept one it does not.
    const auto echoed = heard<CallRelayed>(creator);
    ASSERT_EQ(echoed.size(), 1u);
    EXPECT_EQ(echoed[0].serial, calls[0].serial);
}

// Every entry of a room's stream carries the room's time, and the service writes into it, as sender 0, whose line is
// lost, back or given up. A returning player reads all it missed, its own calls and its own return included.
TEST_F(RoomServiceTest, TheStreamIsStampedAndTellsWhoseLineIsLostBackOrGivenUp) {
    const ClientId white = create("room");
    const ClientId black = join("room");
    wait(1500ms);
    say(black, Call{1, true, "move"});
    ASSERT_EQ(heard<CallRelayed>(black).size(), 1u);
    EXPECT_EQ(heard<CallRelayed>(black)[0].stamp, 1500);
    EXPECT_EQ(heard<CallRelayed>(white)[0].stamp, 1500);
    EXPECT_EQ(heard<RoomJoined>(black).at(0).stamp, 0);

    wait(500ms);
    service.disconnected(black);
    wait(1s);
    const ClientId returning = arrive();
    say(returning, RejoinRoom{ticketOf(black)});
    EXPECT_EQ(heard<RoomJoined>(returning).at(0).stamp, 3000);
    wait(1s);
    say(returning, LeaveRoom{ticketOf(black), false});

    struct Entry {
        std::int32_t sender;
        std::string name;
        std::int32_t stamp;
        bool operator==(const Entry&) const = default;
    };
    const auto entries = [&](ClientId client) {
        std::vector<Entry> seen;
        for (const auto& call : heard<CallRelayed>(client)) {
            if (call.sender == serviceActor) {
                EXPECT_EQ(call.arguments, (Values{{std::int32_t{2}}}));
            }
            seen.push_back({call.sender, call.name, call.stamp});
        }
        return seen;
    };
    EXPECT_THAT(entries(white), ElementsAre(Entry{2, "move", 1500}, Entry{0, lineLostEntry, 2000},
                                            Entry{0, lineBackEntry, 3000}, Entry{0, seatGivenUpEntry, 4000}));
    EXPECT_THAT(entries(returning),
                ElementsAre(Entry{2, "move", 1500}, Entry{0, lineLostEntry, 2000}, Entry{0, lineBackEntry, 3000}));
}

// So that a player who is away, even until another launch, can still learn how the battle ended.
TEST_F(RoomServiceTest, ARoomWithCallsAndASeatKeptForAnAbsentPlayerIsHeldLonger) {
    const ClientId white = create("room");
    const ClientId black = join("room");
    say(white, Call{1, true, "move"});
    service.disconnected(black);
    say(white, LeaveRoom{ticketOf(white), false});
    wait(30min);
    EXPECT_EQ(service.roomCount(), 1u);
    wait(31min);
    EXPECT_EQ(service.roomCount(), 0u);
}

TEST_F(RoomServiceTest, EachStartOfTheServiceHasItsOwnBoot) {
    const ClientId here = arrive();
    RoomService other(transport());
    EXPECT_EQ(heard<Welcome>(here).at(0).boot.size(), 8u);
    other.connected(100, home);
    other.received(100, encodeRequest(Hello{.region = "eu"}));
    EXPECT_NE(heard<Welcome>(100).at(0).boot, heard<Welcome>(here).at(0).boot);
}

TEST_F(RoomServiceTest, ASeatAnswersOnlyToItsSecret) {
    const ClientId white = create("room");
    const ClientId black = join("room");
    service.disconnected(black);
    EXPECT_TRUE(heard<PlayerLeft>(white).at(0).seatKept);

    const ClientId thief = arrive();
    SeatTicket guessed = ticketOf(black);
    guessed.secret[0] ^= 1;
    EXPECT_EQ(refusalOf(thief, RejoinRoom{guessed}), Refusal::NoSuchSeat);
    EXPECT_EQ(refusalOf(thief, RejoinRoom{{"room", {}}}), Refusal::NoSuchSeat);
    say(thief, LeaveRoom{guessed, false, {Call{1, true, "concede"}}});
    say(thief, Call{1, true, "concede"});
    for (const auto& call : heard<CallRelayed>(white)) EXPECT_EQ(call.sender, serviceActor);

    const ClientId returning = arrive();
    say(returning, RejoinRoom{ticketOf(black)});
    EXPECT_EQ(heard<RoomJoined>(returning).at(0).actor, 2);
    EXPECT_EQ(heard<PlayerReturned>(white).size(), 1u);
}

TEST_F(RoomServiceTest, ARejoinTakesOverFromALineNotYetKnownToBeDead) {
    const ClientId white = create("room");
    const ClientId black = join("room");
    const ClientId returning = arrive();
    say(returning, RejoinRoom{ticketOf(black)});
    EXPECT_THAT(dropped, ElementsAre(black));
    service.disconnected(black);
    say(white, Call{1, false, "move"});
    EXPECT_EQ(heard<CallRelayed>(returning).size(), 1u);
    EXPECT_THAT(heard<PlayerLeft>(white), IsEmpty());
}

TEST_F(RoomServiceTest, ARoomIsDroppedAWhileAfterItsLastPlayerHasGone) {
    const ClientId white = create("room");
    service.disconnected(join("room"));
    wait(1h);
    say(white, LeaveRoom{ticketOf(white), true});
    wait(4min);
    EXPECT_EQ(service.roomCount(), 1u);
    wait(2min);
    EXPECT_EQ(service.roomCount(), 0u);
}

TEST_F(RoomServiceTest, ASeatWithATimeToLiveIsFreedAndItsNumberNotUsedAgain) {
    const ClientId white = create("room", {.playerTimeToLive = 1000});
    service.disconnected(join("room"));
    wait(1s);
    EXPECT_FALSE(heard<PlayerLeft>(white).back().seatKept);
    EXPECT_EQ(heard<RoomJoined>(join("room")).at(0).actor, 3);
}

TEST_F(RoomServiceTest, DropsWhoeverOverstepsAndNobodyElse) {
    const Values large{{std::string(900, 'x')}};
    const std::pair<const char*, std::function<void(ClientId)>> offences[] = {
        {"rubbish",
         [&](ClientId client) {
             service.received(client, Bytes{200, 1, 2});
         }},
        {"a second hello", [&](ClientId client) { say(client, Hello{}); }},
        {"a huge call",
         [&](ClientId client) {
             say(client, Call{1, false, std::string(2000, 'x')});
         }},
        {"a flood",
         [&](ClientId client) {
             for (int number = 1; number < 3000; ++number) say(client, Call{number, false, "tap"});
         }},
        {"too much to keep",
         [&](ClientId client) {
             for (int number = 1; number < 400; ++number) say(client, Call{number, true, "move", large});
         }},
    };
    for (const auto& [name, offend] : offences) {
        dropped.clear();
        const ClientId victim = create(name);
        const ClientId offender = join(name);
        offend(offender);
        say(victim, Call{1, true, "move", large});
        EXPECT_THAT(dropped, ElementsAre(offender)) << name;
        EXPECT_EQ(heard<PlayerLeft>(victim).size(), 1u) << name;
    }
}

TEST_F(RoomServiceTest, DropsWhoeverDoesNotGreetProperly) {
    for (const ClientId client : {101, 102, 103}) service.connected(client, home);
    say(101, JoinLobby{"lobby"});
    say(102, Hello{.version = protocolVersion + 1});
    EXPECT_THAT(dropped, ElementsAre(101, 102));
    arrive();
    wait(4s);
    EXPECT_THAT(dropped, ElementsAre(101, 102));
    wait(1s);
    EXPECT_THAT(dropped, ElementsAre(101, 102, 103));
}

// A player whose game has died looks alive to the line for a while; a newcomer must not wait in its room for it.
TEST_F(RoomServiceTest, AWaitingRoomWhoseCreatorHasFallenSilentIsNeitherListedNorJoined) {
    const ClientId lively = create("lively");
    const ClientId gone = create("gone");
    const ClientId sudden = create("sudden");
    const ClientId white = create("in a match");
    join("in a match");
    silence = {{lively, 1900ms}, {gone, 2s}, {white, 1min}};
    wait(250ms);
    EXPECT_THAT(dropped, ElementsAre(gone));
    const ClientId seeker = arrive();
    EXPECT_THAT(search(seeker), ElementsAre("lively", "sudden"));

    // Between two sweeps the service looks again as the room is entered.
    silence[sudden] = 3s;
    EXPECT_EQ(refusalOf(seeker, JoinRoom{"sudden"}), Refusal::RoomClosed);
    EXPECT_THAT(dropped, ElementsAre(gone, sudden));

    // A creator that was only slow takes its seat again, and its room is offered as before.
    const ClientId back = arrive();
    say(back, RejoinRoom{ticketOf(gone)});
    EXPECT_EQ(heard<RoomJoined>(back).size(), 1u);
    EXPECT_THAT(search(seeker), ElementsAre("lively", "gone"));
    say(seeker, JoinRoom{"gone"});
    EXPECT_EQ(heard<PlayerEntered>(back).size(), 1u);
}

class BoundedRoomServiceTest : public RoomServiceTest {
protected:
    static constexpr Address stranger = 0x7f000002;
    static constexpr std::size_t addressBytes = 16 * 1024;

    BoundedRoomServiceTest()
        : RoomServiceTest({.rooms = 8,
                           .roomsPerAddress = 2,
                           .seatsPerAddress = 3,
                           .bytesPerAddress = addressBytes,
                           .bytes = 64 * 1024}) {}

    static Properties weighing(std::size_t bytes) { return {{"C2", {std::string(bytes, 'x')}}}; }
};

TEST_F(BoundedRoomServiceTest, OneAddressHoldsOnlyItsShareOfRoomsAndSeatsDesertedOnesIncluded) {
    const ClientId left = create("left", inPlace(1), "eu", stranger);
    say(left, LeaveRoom{ticketOf(left), true});
    const ClientId waiting = create("waiting", inPlace(1), "eu", stranger);
    EXPECT_EQ(service.shareOf(stranger).rooms, 2u);
    EXPECT_EQ(lastRefusal(create("third", inPlace(1), "eu", stranger)), Refusal::AddressFull);

    // Anybody else is served as before, and the same player may still join somebody else's room.
    const ClientId host = create("home's");
    const ClientId guest = join("home's", stranger);
    EXPECT_EQ(service.shareOf(stranger).seats, 3u);
    create("another");
    EXPECT_EQ(lastRefusal(join("another", stranger)), Refusal::AddressFull);
    EXPECT_THAT(heard<RoomJoined>(join("another")), testing::SizeIs(1));

    // A deserted room counts until it is dropped, and then nothing is left counted.
    wait(5min);
    EXPECT_EQ(service.shareOf(stranger).rooms, 1u);
    service.disconnected(create("third again", inPlace(1), "eu", stranger));
    for (const ClientId each : {waiting, guest, host}) service.disconnected(each);
    wait(6min);
    EXPECT_EQ(service.shareOf(stranger), AddressShare{});
}

TEST_F(BoundedRoomServiceTest, WhatOneAddressKeepsIsBoundedAndItsOwnOverstepCostsOnlyIt) {
    const Values large{{std::string(900, 'x')}};
    const ClientId white = create("room", inPlace(1), "eu", stranger);
    const ClientId black = join("room");
    int number = 0;
    while (!dropped.contains(white) && number < 100) say(white, Call{++number, true, "move", large});
    EXPECT_TRUE(dropped.contains(white));
    EXPECT_GT(number, 10);
    EXPECT_LE(service.shareOf(stranger).bytes, addressBytes);
    // The kept seat goes on counting, and the opponent keeps its own moves.
    EXPECT_TRUE(heard<PlayerLeft>(black).at(0).seatKept);
    say(black, Call{1, true, "move", large});
    EXPECT_EQ(heard<CallConfirmed>(black).size(), 1u);

    // Many small values weigh what they take in memory, not what they take on the wire.
    const ClientId thrifty = create("thrifty", inPlace(1), "eu", stranger + 2);
    join("thrifty");
    say(thrifty, Call{1, true, "move", Values(450)});
    EXPECT_LT(encodeRequest(Call{1, true, "move", Values(450)}).size(), addressBytes / 16);
    EXPECT_TRUE(dropped.contains(thrifty));

    // Player properties weigh too, a room's own as well as each seat's.
    EXPECT_EQ(lastRefusal(create("heavy", inPlace(1), "eu", stranger + 1, weighing(addressBytes))),
              Refusal::AddressFull);
    EXPECT_EQ(lastRefusal(join("room", stranger)), Refusal::RoomClosed);
}

TEST_F(BoundedRoomServiceTest, ServiceTakesNoNewSeatOnceMostOfItsBytesAreHeld) {
    std::vector<ClientId> creators;
    for (Address address = 10; address < 14; ++address)
        creators.push_back(create(std::to_string(address), inPlace(1), "eu", address, weighing(11 * 1024)));
    EXPECT_EQ(lastRefusal(create("one more", inPlace(1), "eu", 20, weighing(4 * 1024))), Refusal::ServiceFull);
    say(join("10", 21), JoinRoom{"10", weighing(4 * 1024)});
    EXPECT_EQ(lastRefusal(join("11", 21)), std::nullopt);
    // The matches under way may still keep their calls, beyond what would take a new seat.
    const ClientId white = arrive("eu", 10);
    say(white, RejoinRoom{ticketOf(creators[0])});
    for (int number = 1; number <= 4; ++number) say(white, Call{number, true, "move", {{std::string(900, 'x')}}});
    EXPECT_FALSE(dropped.contains(white));
}

} // namespace
} // namespace kestrava::server
