// The rules of the room service: who may do what, in which lobby and room. A client that sends rubbish or oversteps a
// bound is dropped; one whose request merely cannot be met is told why.
#pragma once

#include "rooms/hosted_room.h"
#include "rooms/lobby_filter.h"

#include <span>
#include <unordered_map>

namespace kestrava::server {

struct RoomLimits {
    std::size_t rooms = 8192;
    std::size_t roomsInList = 100;
    std::chrono::milliseconds emptyRoomTime = std::chrono::minutes(5);
    // How long a room in which nobody is present is held while a seat in it is kept for a player who is away, so that
    // the player can come back, even in another launch, and learn how the battle ended.
    std::chrono::milliseconds absentSeatTime = std::chrono::hours(1);
    // A client says hello as soon as it has connected; one that does not is dropped after this long.
    std::chrono::milliseconds greetingTime = std::chrono::seconds(5);
    // A request costs one credit, and one more for each full KiB.
    double creditsPerSecond = 200;
    double creditsInBurst = 2000;
};

class RoomService {
public:
    explicit RoomService(Transport& transport, RoomLimits limits = {});

    // Sets the time of what follows, and clears away what has expired. Call it often.
    void advanceTo(Instant time);

    void connected(ClientId id);
    void received(ClientId id, std::span<const std::uint8_t> packet);
    void disconnected(ClientId id);

    std::size_t roomCount() const { return rooms.size(); }

private:
    struct Lobby {
        std::string region;
        std::string name;
        bool operator==(const Lobby&) const = default;
    };

    struct Entry {
        Lobby lobby;
        // Counts rooms in order of creation.
        std::uint64_t ordinal = 0;
        HostedRoom room;
    };

    struct Search {
        LobbyFilter filter;
        // The newest room that existed when the list was sent.
        std::uint64_t lastOrdinal = 0;
    };

    struct Client {
        ClientId id = 0;
        Instant connectedAt;
        Instant creditedAt;
        double credits = 0;
        // None until the client has said hello.
        std::optional<std::string> region;
        std::optional<Lobby> lobby;
        std::optional<Search> search;
        // A room is never cleared away while a client sits in it.
        HostedRoom* room = nullptr;
    };

    // Each returns false when the client is to be dropped.
    bool handle(Client& client, wire::Hello& request);
    bool handle(Client& client, wire::JoinLobby& request);
    bool handle(Client& client, wire::ListRooms& request);
    bool handle(Client& client, wire::CreateRoom& request);
    bool handle(Client& client, wire::JoinRoom& request);
    bool handle(Client& client, wire::RejoinRoom& request);
    bool handle(Client& client, wire::LeaveRoom& request);
    bool handle(Client& client, wire::SetRoomOpen& request);
    bool handle(Client& client, wire::Call& request);

    bool charge(Client& client, std::size_t bytes);
    bool refuse(const Client& client, wire::Refusal reason);
    void drop(ClientId id);
    HostedRoom* findRoom(const std::string& name);
    // The joinable rooms of the client's lobby that fit the filter, oldest first.
    std::vector<const Entry*> roomsFitting(const Client& client, const LobbyFilter& filter) const;
    static void moveInto(Client& client, HostedRoom& room);

    Transport& transport;
    RoomLimits limits;
    std::unordered_map<ClientId, Client> clients;
    std::map<std::string, Entry> rooms;
    std::uint64_t lastOrdinal = 0;
    wire::Bytes boot;
    Instant now;
    Instant nextSweep;
};

} // namespace kestrava::server
