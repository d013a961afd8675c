// One room on the server: its seats and the calls it keeps. It relays calls without understanding them, stamped with
// the room's time, and writes into the kept calls, as entries of its own, when a seat's line is lost, back, or given
// up.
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

    HostedRoom(Transport& transport, std::string name, wire::RoomOptions options, Instant madeAt = {});

    const wire::RoomListing& listing() const { return lobbyListing; }
    // A room in which nobody is present takes no newcomers: they would wait for an opponent who may never return.
    bool isJoinable() const;

    // In order of arrival, kept ones included.
    const std::vector<Seat>& seatList() const { return seats; }
    Seat* seatOf(ClientId client);
    Seat* seatWithSecret(const wire::Bytes& secret);

    void admit(ClientId client, wire::Properties properties, Instant now);
    // Puts the client on the seat and sends it the kept calls after `lastSerialSeen`, its own included.
    void readmit(Seat& seat, ClientId client, std::int32_t lastSerialSeen, Instant now);
    // Invalidates `seat` unless it is kept.
    void vacate(Seat& seat, bool keepSeat, Instant now);
    void setOpen(bool open);

    // Relays a call unless its number has been taken before; a kept one goes back to its sender too. False when it is
    // beyond the bounds.
    bool relay(Seat& sender, const wire::Call& call, Instant now);

    // Frees the seats whose time is up, and tells whether the room's own is. While a seat is kept for a player who is
    // away, a room in which nobody is present lasts `absentSeatTime`, so that the player can still learn how the
    // battle ended; otherwise `longestEmptyTime`.
    bool expire(Instant now, std::chrono::milliseconds longestEmptyTime,
                std::chrono::milliseconds absentSeatTime = std::chrono::milliseconds(0));

private:
    void greet(const Seat& seat, std::int32_t lastSerialSeen, Instant now);
    std::int32_t stampAt(Instant now) const;
    // Writes an entry of the service's own about that seat, charged to the seat's allowance.
    void note(Seat& seat, const char* entry, Instant now);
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
    Instant madeAt;
    // A player has made a kept call: a battle may have been fought here.
    bool holdsCalls = false;
};

} // namespace kestrava::server
