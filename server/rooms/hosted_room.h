// One room on the server: its seats and the calls it keeps. It relays calls without understanding them.
#pragma once

#include "rooms/transport.h"

namespace kestrava::server {

class HostedRoom {
public:
    struct Seat {
        wire::Player player;
        wire::Bytes secret;
        // None while the player is inactive.
        std::optional<ClientId> client;
        Instant vacatedAt;
        std::int32_t lastCallNumber = 0;
        std::size_t keptBytes = 0;
    };

    // Each seat has its own allowance, so that a flood cannot use up the opponent's. A long game needs a tenth of it.
    static constexpr std::size_t maxKeptBytesPerSeat = 256 * 1024;

    HostedRoom(Transport& transport, std::string name, wire::RoomOptions options);

    const wire::RoomListing& listing() const { return lobbyListing; }
    // A room in which nobody is present takes no newcomers: they would wait for an opponent who may never return.
    bool isJoinable() const;

    // In order of arrival, kept ones included.
    const std::vector<Seat>& seatList() const { return seats; }
    Seat* seatOf(ClientId client);
    Seat* seatWithSecret(const wire::Bytes& secret);

    void admit(ClientId client, wire::Properties properties);
    // Puts the client on the seat and sends it the others' kept calls after `lastSerialSeen`.
    void readmit(Seat& seat, ClientId client, std::int32_t lastSerialSeen);
    // Invalidates `seat` unless it is kept.
    void vacate(Seat& seat, bool keepSeat, Instant now);
    void setOpen(bool open);

    // Relays a call unless its number has been taken before. False when it is beyond the bounds.
    bool relay(Seat& sender, const wire::Call& call);

    // Frees the seats whose time is up, and tells whether the room's own is.
    bool expire(Instant now, std::chrono::milliseconds longestEmptyTime);

private:
    void greet(const Seat& seat, std::int32_t lastSerialSeen);
    void tellOthers(std::int32_t actor, const wire::Notice& notice);
    bool isDeserted() const;

    Transport& transport;
    wire::RoomOptions options;
    wire::RoomListing lobbyListing;
    std::vector<Seat> seats;
    std::vector<wire::CallRelayed> keptCalls;
    std::int32_t lastActor = 0;
    std::int32_t lastSerial = 0;
    Instant lastVacatedAt;
};

} // namespace kestrava::server
