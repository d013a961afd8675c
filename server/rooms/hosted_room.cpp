/*
 * Runs a room as one numbered stream of calls shared by its seats. admit and readmit put a client
 * on a seat and greet it with the room's state, then with the kept calls it has not seen. relay
 * and note add to the stream, and tellOthers passes each addition to the other seats that have a
 * client. vacate takes the client off and either keeps the seat for a return or erases it. Actor
 * numbers and serials start at 1 and are not used twice.
 */
#include "rooms/hosted_room.h"

#include "wire/codec.h"

#include <sodium.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace kestrava::server {
namespace {

constexpr std::size_t secretBytes = 16;
// Every newcomer brings a fresh allowance of kept calls, so their number is bounded too.
constexpr std::int32_t maxArrivals = 32;
// Actors are numbered from 1, so tellOthers leaves nobody out when given this.
constexpr std::int32_t nobody = 0;

} // namespace

// The listing reads from `options`, which is filled first because the class declares it first; the
// two declarations must keep that order.
HostedRoom::HostedRoom(Transport& transport, std::string name, wire::RoomOptions roomOptions, Instant madeAt)
    : transport(transport),
      options(std::move(roomOptions)),
      lobbyListing{.name = std::move(name),
                   .visible = options.visible,
                   .open = options.open,
                   .maxPlayers = options.maxPlayers,
                   .playerTimeToLive = options.playerTimeToLive,
                   .emptyRoomTimeToLive = options.emptyRoomTimeToLive},
      madeAt(madeAt) {
    for (const auto& key : options.lobbyKeys) {
        if (const auto found = options.properties.find(key); found != options.properties.end())
            lobbyListing.properties.insert(*found);
    }
}

// Leaving does not lower lastActor, so after 32 arrivals the room takes no newcomers even with
// seats free. Returning players do not pass through here.
bool HostedRoom::isJoinable() const {
    return options.open && std::ssize(seats) < options.maxPlayers && lastActor < maxArrivals && !isDeserted();
}

bool HostedRoom::isDeserted() const {
    return std::ranges::none_of(seats, [](const Seat& seat) { return seat.client.has_value(); });
}

HostedRoom::Seat* HostedRoom::seatOf(ClientId client) {
    const auto found = std::ranges::find_if(seats, [&](const Seat& seat) { return seat.client == client; });
    return found == seats.end() ? nullptr : &*found;
}

HostedRoom::Seat* HostedRoom::seatWithSecret(const wire::Bytes& secret) {
    // Checked first, because the comparison reads 16 bytes from both sides.
    if (secret.size() != secretBytes) return nullptr;
    const auto found = std::ranges::find_if(
        seats, [&](const Seat& seat) { return sodium_memcmp(seat.secret.data(), secret.data(), secretBytes) == 0; });
    return found == seats.end() ? nullptr : &*found;
}

// The seat joins the list before greet runs, so the newcomer finds itself among the players; 0
// makes greet send all kept calls. Adding a seat may move the others, so a Seat pointer taken
// earlier must not be used afterwards.
void HostedRoom::admit(ClientId client, wire::Properties properties, Instant now) {
    Seat& seat = seats.emplace_back(Seat{.player = {.actor = ++lastActor, .properties = std::move(properties)},
                                         .secret = wire::Bytes(secretBytes),
                                         .client = client});
    randombytes_buf(seat.secret.data(), seat.secret.size());
    greet(seat, 0, now);
    tellOthers(seat.player.actor, wire::PlayerEntered{seat.player});
}

void HostedRoom::readmit(Seat& seat, ClientId client, std::int32_t lastSerialSeen, Instant now) {
    seat.client = client;
    // A seat whose old line was never vacated is still active: its client is swapped without an
    // entry or a notice to the others.
    const bool wasActive = std::exchange(seat.player.active, true);
    // Written first, so that the returning player reads it in the stream too.
    if (!wasActive) note(seat, wire::lineBackEntry, now);
    greet(seat, lastSerialSeen, now);
    if (!wasActive) tellOthers(seat.player.actor, wire::PlayerReturned{seat.player.actor});
}

void HostedRoom::greet(const Seat& seat, std::int32_t lastSerialSeen, Instant now) {
    wire::Room room{.name = lobbyListing.name, .options = options};
    for (const Seat& each : seats) room.players.push_back(each.player);
    transport.send(*seat.client,
                   wire::RoomJoined{std::move(room), seat.player.actor, seat.secret, lastSerial, stampAt(now)});

    for (const auto& call : keptCalls) {
        if (call.serial > lastSerialSeen) transport.send(*seat.client, call);
    }
}

// Milliseconds since the room was made, held between 0 and 2147483647, which is reached after
// about 24.8 days and then stays.
std::int32_t HostedRoom::stampAt(Instant now) const {
    const auto time = std::chrono::duration_cast<std::chrono::milliseconds>(now - madeAt).count();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(time, 0, std::numeric_limits<std::int32_t>::max()));
}

void HostedRoom::note(Seat& seat, const char* entry, Instant now) {
    wire::CallRelayed noted{lastSerial + 1, wire::serviceActor, entry, {{seat.player.actor}}, stampAt(now), true};
    const std::size_t size = wire::encodeNotice(noted).size();
    // An entry that does not fit is dropped silently, before the serial moves; the seat change
    // that caused it still goes ahead.
    if (seat.keptBytes + size > maxKeptBytesPerSeat || lastSerial == std::numeric_limits<std::int32_t>::max()) return;
    ++lastSerial;
    seat.keptBytes += size;
    tellOthers(seat.player.actor, noted);
    keptCalls.push_back(std::move(noted));
}

// keepSeat is only a wish: with playerTimeToLive at 0 the seat is given up. Asking to keep a seat
// that is already empty changes nothing, so its waiting time does not start again.
void HostedRoom::vacate(Seat& seat, bool keepSeat, Instant now) {
    // Copied, because `seat` no longer names this seat once erase_if has run.
    const std::int32_t actor = seat.player.actor;
    keepSeat = keepSeat && options.playerTimeToLive != 0;
    if (keepSeat && !seat.client) return;

    // Giving up a seat that was already empty leaves lastVacatedAt alone, so a seat freed by
    // expire does not lengthen the room's life.
    if (seat.client) lastVacatedAt = seat.vacatedAt = now;
    seat.client.reset();
    seat.player.active = false;
    if (keepSeat) {
        note(seat, wire::lineLostEntry, now);
    } else {
        // The entry outlives the seat, for whoever returns to the room.
        note(seat, wire::seatGivenUpEntry, now);
        std::erase_if(seats, [&](const Seat& each) { return each.player.actor == actor; });
    }
    tellOthers(actor, wire::PlayerLeft{actor, keepSeat});
}

void HostedRoom::setOpen(bool open) {
    if (options.open == open) return;
    options.open = lobbyListing.open = open;
    tellOthers(nobody, wire::RoomOpenChanged{open});
}

bool HostedRoom::relay(Seat& sender, const wire::Call& call, Instant now) {
    if (call.number <= sender.lastCallNumber) return true;
    const std::size_t size = wire::encodeRequest(call).size();
    if (size > wire::maxCallBytes || (call.kept && sender.keptBytes + size > maxKeptBytesPerSeat)) return false;
    if (lastSerial == std::numeric_limits<std::int32_t>::max()) return false;

    // Set only after the checks, so a refused call does not use up its number.
    sender.lastCallNumber = call.number;
    wire::CallRelayed relayed{++lastSerial, sender.player.actor, call.name, call.arguments, stampAt(now), call.kept};
    tellOthers(relayed.sender, relayed);
    if (call.kept) {
        if (sender.client) transport.send(*sender.client, relayed);
        holdsCalls = true;
        sender.keptBytes += size;
        keptCalls.push_back(std::move(relayed));
    }
    return true;
}

bool HostedRoom::expire(Instant now, std::chrono::milliseconds longestEmptyTime,
                        std::chrono::milliseconds absentSeatTime) {
    using std::chrono::milliseconds;
    if (options.playerTimeToLive > 0) {
        // Backwards, because vacate erases the seat at `index` and moves only those already
        // visited.
        for (auto index = std::ssize(seats) - 1; index >= 0; --index) {
            Seat& seat = seats[index];
            if (!seat.client && now - seat.vacatedAt >= milliseconds(options.playerTimeToLive))
                vacate(seat, false, now);
        }
    }
    if (options.emptyRoomTimeToLive >= 0)
        longestEmptyTime = std::min(longestEmptyTime, milliseconds(options.emptyRoomTimeToLive));
    // A room with calls and a seat still kept holds a battle whose absent player has yet to learn its end.
    if (holdsCalls && !seats.empty()) longestEmptyTime = std::max(longestEmptyTime, absentSeatTime);
    // Nobody can enter a room that has no seat left to retake.
    return seats.empty() || (isDeserted() && now - lastVacatedAt >= longestEmptyTime);
}

void HostedRoom::tellOthers(std::int32_t actor, const wire::Notice& notice) {
    for (const Seat& seat : seats) {
        if (seat.client && seat.player.actor != actor) transport.send(*seat.client, notice);
    }
}

} // namespace kestrava::server
