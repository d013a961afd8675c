// What a game and the room service say to each other. Each message is one reliable, ordered packet: the index of its
// type in Request or Notice, then its fields() in order. docs/server.md tells how they fit together.
#pragma once

#include "wire/value.h"

#include <tuple>

namespace kestrava::wire {

inline constexpr std::int32_t protocolVersion = 3;
inline constexpr std::uint16_t defaultAccountsPort = 7443;
inline constexpr std::uint16_t defaultRoomsPort = 7444;
inline constexpr std::size_t maxRequestBytes = 256 * 1024;
inline constexpr std::size_t maxCallBytes = 1024;
inline constexpr std::size_t maxNameLength = 64;
inline constexpr std::int32_t maxPlayersInRoom = 8;
inline constexpr std::int32_t unlimited = -1;
// The sender of the entries that the service writes into a room's calls of its own.
inline constexpr std::int32_t serviceActor = 0;
// Those entries, each with the actor number of the seat as its one argument.
inline constexpr const char* lineLostEntry = "PlayerLineLost";
inline constexpr const char* lineBackEntry = "PlayerLineBack";
inline constexpr const char* seatGivenUpEntry = "PlayerLeftSeat";

// Names a record's fields, in their order on the wire.
#define WIRE_FIELDS(...)                                                                                               \
    auto fields() {                                                                                                    \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto fields() const {                                                                                              \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

struct RoomOptions {
    std::int32_t maxPlayers = 2;
    bool visible = true;
    bool open = true;
    // Milliseconds for which an inactive player's seat is reserved, or `unlimited`.
    std::int32_t playerTimeToLive = 0;
    // Milliseconds for which a room outlives its last active player. The service caps it, `unlimited` included.
    std::int32_t emptyRoomTimeToLive = 0;
    Properties properties;
    // The properties that the lobby shows and filters by.
    std::vector<std::string> lobbyKeys;
    WIRE_FIELDS(maxPlayers, visible, open, playerTimeToLive, emptyRoomTimeToLive, properties, lobbyKeys)
};

struct Player {
    // From 1, the room's creator, in order of arrival; never used twice in a room.
    std::int32_t actor = 0;
    bool active = true;
    Properties properties;
    WIRE_FIELDS(actor, active, properties)
};

struct Room {
    std::string name;
    RoomOptions options;
    // In order of arrival, inactive ones included.
    std::vector<Player> players;
    WIRE_FIELDS(name, options, players)

    bool isFull() const { return std::ssize(players) >= options.maxPlayers; }
};

// A room as the lobby shows it: its options, with only the properties that the lobby shows.
struct RoomListing {
    std::string name;
    bool visible = true;
    bool open = true;
    std::int32_t maxPlayers = 2;
    std::int32_t playerTimeToLive = 0;
    std::int32_t emptyRoomTimeToLive = 0;
    Properties properties;
    WIRE_FIELDS(name, visible, open, maxPlayers, playerTimeToLive, emptyRoomTimeToLive, properties)
};

// Proves the right to a seat.
struct SeatTicket {
    std::string room;
    Bytes secret;
    WIRE_FIELDS(room, secret)
};

struct Call {
    // Counts the sender's calls in this room from 1. The service takes each number once.
    std::int32_t number = 0;
    bool kept = false;
    std::string name;
    Values arguments;
    WIRE_FIELDS(number, kept, name, arguments)
};

// Requests, from a game to the service.

struct Hello {
    std::int32_t version = protocolVersion;
    // Lobbies of different regions are apart.
    std::string region;
    WIRE_FIELDS(version, region)
};

struct JoinLobby {
    std::string name;
    WIRE_FIELDS(name)
};

struct ListRooms {
    std::string filter;
    WIRE_FIELDS(filter)
};

struct CreateRoom {
    std::string name;
    std::string lobby;
    RoomOptions options;
    Properties playerProperties;
    WIRE_FIELDS(name, lobby, options, playerProperties)
};

struct JoinRoom {
    std::string name;
    Properties playerProperties;
    WIRE_FIELDS(name, playerProperties)
};

struct RejoinRoom {
    SeatTicket ticket;
    // The serial of the last call received: only later ones are delivered again.
    std::int32_t lastSerial = 0;
    std::vector<Call> unconfirmedCalls;
    WIRE_FIELDS(ticket, lastSerial, unconfirmedCalls)
};

// Valid on any connection, so that a player's last calls arrive even if the line broke as they were made.
struct LeaveRoom {
    SeatTicket ticket;
    bool keepSeat = false;
    std::vector<Call> unconfirmedCalls;
    WIRE_FIELDS(ticket, keepSeat, unconfirmedCalls)
};

struct SetRoomOpen {
    bool open = true;
    WIRE_FIELDS(open)
};

using Request =
    std::variant<Hello, JoinLobby, ListRooms, CreateRoom, JoinRoom, RejoinRoom, LeaveRoom, SetRoomOpen, Call>;

// Notices, from the service to a game.

struct Welcome {
    // Drawn at each start of the service: a room known from another boot is lost.
    Bytes boot;
    WIRE_FIELDS(boot)
};

struct LobbyJoined {
    WIRE_FIELDS()
};

struct RoomList {
    std::vector<RoomListing> rooms;
    WIRE_FIELDS(rooms)
};

struct RoomJoined {
    Room room;
    std::int32_t actor = 0;
    Bytes secret;
    // The serial of the room's last call so far. A newcomer is then sent the kept calls up to it, which were all made
    // before it came in; a returning player, those that it missed.
    std::int32_t lastSerial = 0;
    // The room's time now, in milliseconds since it was made.
    std::int32_t stamp = 0;
    WIRE_FIELDS(room, actor, secret, lastSerial, stamp)
};

struct RoomLeft {
    std::string room;
    WIRE_FIELDS(room)
};

enum class Refusal : std::uint8_t {
    Invalid,
    NoSuchRoom,
    RoomClosed,
    NameTaken,
    // A room that fits the creator's last filter has appeared since that list was sent: look again.
    ListOutdated,
    NoSuchSeat,
    ServiceFull,
    // The requester's network address holds as many rooms, seats or kept calls as the service allows one address.
    AddressFull,
};

// The answer to a ListRooms, CreateRoom, JoinRoom or RejoinRoom that was not carried out.
struct Refused {
    Refusal reason = Refusal::Invalid;
    WIRE_FIELDS(reason)
};

struct PlayerEntered {
    Player player;
    WIRE_FIELDS(player)
};

struct PlayerLeft {
    std::int32_t actor = 0;
    bool seatKept = false;
    WIRE_FIELDS(actor, seatKept)
};

struct PlayerReturned {
    std::int32_t actor = 0;
    WIRE_FIELDS(actor)
};

struct RoomOpenChanged {
    bool open = true;
    WIRE_FIELDS(open)
};

// A call, or an entry of the service's own (sender `serviceActor`). A kept call is sent back to its sender too: that
// tells the sender its serial and stamp.
struct CallRelayed {
    // Counts all calls of the room from 1.
    std::int32_t serial = 0;
    // Stamped by the service.
    std::int32_t sender = 0;
    std::string name;
    Values arguments;
    // The room's time as the service relayed it, in milliseconds since the room was made.
    std::int32_t stamp = 0;
    // The room keeps it: it is part of the room's stream, which a returning player reads again.
    bool kept = false;
    WIRE_FIELDS(serial, sender, name, arguments, stamp, kept)
};

// The service has the sender's calls up to this number.
struct CallConfirmed {
    std::int32_t number = 0;
    WIRE_FIELDS(number)
};

using Notice = std::variant<Welcome, LobbyJoined, RoomList, RoomJoined, RoomLeft, Refused, PlayerEntered, PlayerLeft,
                            PlayerReturned, RoomOpenChanged, CallRelayed, CallConfirmed>;

#undef WIRE_FIELDS

} // namespace kestrava::wire
