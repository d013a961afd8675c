// The game's side of the room service: connection, lobby, room, and the calls of the room.
//
// A request returns false when the client's state does not allow it; its outcome reaches the RoomListeners later.
//
// A lost line does not lose the seat. Until leaveRoom() the client remembers the room, takes calls, and after
// reconnectAndRejoin() every call of its own reaches the others once and every kept call of theirs reaches it once,
// all in order. Only the others' unkept calls of the time away are missed. When to reconnect is the game's choice.
#pragma once

#include "platform/core/component.h"
#include "platform/realtime/farewells.h"

#include <deque>
#include <functional>
#include <span>

namespace kestrava {

class RoomListener;

class RoomClient {
public:
    enum class State { Disconnected, Connecting, Connected, JoiningLobby, InLobby, JoiningRoom, Rejoining, InRoom };

    // The process's client, which the frame polls and resetWorld() resets. Any other is its owner's to poll.
    static RoomClient& shared();

    RoomClient() = default;
    RoomClient(const RoomClient&) = delete;

    // Read at each new connection.
    RoomServiceSettings settings;
    // What the others learn of this player, from the next room it creates or joins.
    wire::Properties playerProperties;

    State state() const { return currentState; }
    bool isConnected() const;
    // Why the client last entered Disconnected.
    DisconnectCause disconnectCause() const { return lastCause; }

    // Starts afresh in any state, leaving the room if there is one.
    void connect();
    // Only while disconnected. It keeps the seat for a later rejoin.
    bool reconnect();
    // Only with a seat that the client is not on, or on its way to.
    bool reconnectAndRejoin();
    // Takes a seat that this client never knew, as after another launch, and is sent the room's whole stream.
    void rejoinSeat(const std::string& room, wire::Bytes secret, int actor);
    // Leaves the room, keeping the seat reserved, and hangs up with the cause Requested.
    void disconnect();

    bool joinLobby(const std::string& name);
    // Answered by one onRoomList with the rooms that can be joined, oldest first.
    bool listRooms(const std::string& filter);
    bool createRoom(const std::string& name, const std::string& lobby, wire::RoomOptions options);
    bool joinRoom(const std::string& name);
    bool setRoomOpen(bool open);
    // Takes effect here at once, line or no line; calls already made still arrive. Also ends a search, at any step.
    void leaveRoom(bool keepSeat);
    // Whether the server has confirmed every leave; until then other players may still find the room.
    bool leavesConfirmed() const { return unconfirmedLeaves.empty(); }

    // The room as last known, also while the line is down; null when there is none.
    const wire::Room* room() const { return seat ? &seat->room : nullptr; }
    // 0 without a room.
    int localActor() const { return seat ? seat->actor : 0; }
    // What proves the right to this player's seat; empty without a room.
    wire::Bytes seatSecret() const { return seat ? seat->secret : wire::Bytes(); }
    // Null when the room has no such player.
    const wire::Player* player(int actor) const;
    // The calls of the room up to this serial were made before this player first came in, and kept for latecomers.
    std::int32_t arrivalSerial() const { return seat ? seat->arrivalSerial : 0; }

    // Of the service that the client last reached; empty before.
    const wire::Bytes& serviceBoot() const { return boot; }
    // The room's kept calls and the service's own entries, in order: every one that this player has seen, its own
    // calls included once the service has sent them back. Empty without a room.
    std::span<const wire::CallRelayed> stream() const;
    // The room's time now, as estimated from the stamps that have come in, in milliseconds since the room was made.
    // It runs on while the line is down. None before the room has been joined.
    std::optional<std::int64_t> roomTime() const;

    // For RemoteCallView. Sending throws std::length_error when the call is too large.
    bool sendCall(const std::string& name, wire::Values arguments, bool kept);
    const wire::CallRelayed* nextCall() const;
    wire::CallRelayed takeCall();

    void addListener(Ref<RoomListener> listener);
    void removeListener(Ref<RoomListener> listener);

    void poll();
    // Hangs up without telling the listeners, and forgets everything but the settings.
    void reset();

private:
    struct Seat {
        wire::Room room;
        int actor = 0;
        wire::Bytes secret;
        std::int32_t arrivalSerial = 0;
        std::int32_t lastCallNumber = 0;
        std::int32_t lastSerial = 0;
        std::vector<wire::Call> unconfirmedCalls;
        std::deque<wire::CallRelayed> arrivedCalls;
        std::vector<wire::CallRelayed> stream;
        // The largest difference yet between a stamp and the real time at which it came in.
        std::optional<std::int64_t> clockOffset;
    };

    void sampleClock(std::int32_t stamp);

    void openLink(State state);
    void closeLink(DisconnectCause cause);
    void dropLink();
    void giveUpSeat(bool keepSeat);
    bool askForRoom(const wire::Request& request);
    void enter(State state);
    void tell(const std::function<void(RoomListener&)>& news);

    // In room_client_notices.cpp.
    void handle(wire::Welcome& notice);
    void handle(wire::LobbyJoined& notice);
    void handle(wire::RoomList& notice);
    void handle(wire::RoomJoined& notice);
    void handle(wire::RoomLeft& notice);
    void handle(wire::Refused& notice);
    void handle(wire::PlayerEntered& notice);
    void handle(wire::PlayerLeft& notice);
    void handle(wire::PlayerReturned& notice);
    void handle(wire::RoomOpenChanged& notice);
    void handle(wire::CallRelayed& notice);
    void handle(wire::CallConfirmed& notice);
    void setActive(int actor, bool active);

    State currentState = State::Disconnected;
    DisconnectCause lastCause = DisconnectCause::None;
    // Where a refused creation or join leads back to.
    State stateBeforeJoining = State::Connected;
    // The search was ended while a creation or join was on its way.
    bool joinAbandoned = false;
    std::unique_ptr<Link> link;
    std::optional<Seat> seat;
    wire::Bytes boot;
    // Sent over the link and not yet answered.
    std::vector<wire::LeaveRoom> unconfirmedLeaves;
    Farewells farewells;
    std::vector<Ref<RoomListener>> listeners;
};

} // namespace kestrava
