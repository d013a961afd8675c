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

    // A player who waits in an open room and has not been heard from for this long, not even in answer to the line's
    // keep-alive, has lost the line as far as newcomers are concerned: the service hangs up on it, so that nobody
    // joins a room whose creator is gone. A living game is heard from twice a second.
    std::chrono::milliseconds waitingSilence = std::chrono::seconds(2);

    // What one network address may hold at once, for as long as the rooms live, deserted ones included: the rooms it
    // made, the seats it took (kept ones too), and the bytes of their player properties, options and kept calls, as
    // they are held in memory (or on the wire, where that is more).
    std::size_t roomsPerAddress = 64;
    std::size_t seatsPerAddress = 128;
    std::size_t bytesPerAddress = 2 * 1024 * 1024;
    // What all addresses together may hold. New rooms and seats are refused once three quarters are taken, so that
    // the matches under way can still keep their calls.
    std::size_t bytes = 256 * 1024 * 1024;

    // The bounds of one address for a server that takes that many connections from it.
    static RoomLimits forConnectionsPerAddress(std::size_t connections);
};

// What one network address holds in the rooms.
struct AddressShare {
    std::size_t rooms = 0;
    std::size_t seats = 0;
    std::size_t bytes = 0;

    AddressShare& operator+=(const AddressShare& other);
    AddressShare& operator-=(const AddressShare& other);
    bool operator==(const AddressShare&) const = default;
};

class RoomService {
public:
    explicit RoomService(Transport& transport, RoomLimits limits = {});

    // Sets the time of what follows, and clears away what has expired. Call it often.
    void advanceTo(Instant time);

    void connected(ClientId id, Address address);
    void received(ClientId id, std::span<const std::uint8_t> packet);
    void disconnected(ClientId id);

    std::size_t roomCount() const { return rooms.size(); }

    // What the address holds now. A seat counts against the address that took it for as long as its room lives,
    // also while the seat is only kept for an absent player, and so do the calls kept for it.
    AddressShare shareOf(Address address) const;
    // Whether the address may take one more seat of that many bytes now: whoever would keep a room alive longer for
    // an absent player asks this of that player's address.
    bool mayHoldMore(Address address, std::size_t bytes = 0) const;

private:
    struct Lobby {
        std::string region;
        std::string name;
        bool operator==(const Lobby&) const = default;
    };

    struct SeatOwner {
        Address address = 0;
        std::size_t propertyBytes = 0;
        std::size_t keptBytes = 0;
    };

    struct Entry {
        Lobby lobby;
        // Counts rooms in order of creation.
        std::uint64_t ordinal = 0;
        HostedRoom room;
        Address creator = 0;
        std::size_t optionBytes = 0;
        // By actor number.
        std::map<std::int32_t, SeatOwner> owners;
        // What the room counts against each address, as last settled.
        std::vector<std::pair<Address, AddressShare>> charged;
    };

    struct Search {
        LobbyFilter filter;
        // The newest room that existed when the list was sent.
        std::uint64_t lastOrdinal = 0;
    };

    struct Client {
        ClientId id = 0;
        Address address = 0;
        Instant connectedAt;
        Instant creditedAt;
        double credits = 0;
        // None until the client has said hello.
        std::optional<std::string> region;
        std::optional<Lobby> lobby;
        std::optional<Search> search;
        // A room is never cleared away while a client sits in it.
        Entry* room = nullptr;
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
    // Why the client may not take a seat of that many bytes, if it may not.
    std::optional<wire::Refusal> crowded(const Client& client, std::size_t bytes, bool newRoom) const;
    // Whether a call may be kept for that seat; a call that is not kept, or was relayed before, always may.
    bool mayKeep(const Entry& entry, const HostedRoom::Seat& seat, const wire::Call& call) const;
    // Relays a client's call if it may be kept. False when it oversteps a bound.
    bool relay(Entry& entry, HostedRoom::Seat& seat, const wire::Call& call);
    bool relayAll(Entry& entry, HostedRoom::Seat& seat, const std::vector<wire::Call>& calls);
    // Counts what the room holds now against the addresses of its creator and its seats.
    void settle(Entry& entry);
    void uncharge(Entry& entry);
    // Hangs up on whoever waits in the open room and has not been heard from for too long.
    void hangUpOnSilentWaiters(Entry& entry);
    void drop(ClientId id);
    Entry* findRoom(const std::string& name);
    // The joinable rooms of the client's lobby that fit the filter, oldest first.
    std::vector<const Entry*> roomsFitting(const Client& client, const LobbyFilter& filter) const;
    static void moveInto(Client& client, Entry& room);

    Transport& transport;
    RoomLimits limits;
    std::unordered_map<ClientId, Client> clients;
    std::map<std::string, Entry> rooms;
    std::unordered_map<Address, AddressShare> shares;
    AddressShare total;
    std::uint64_t lastOrdinal = 0;
    wire::Bytes boot;
    Instant now;
    Instant nextSweep;
};

} // namespace kestrava::server
