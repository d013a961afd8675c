/*
 * Carries out clients' requests on the rooms and answers through the transport. received charges
 * and decodes a packet and hands it to the matching handle; false from there drops the client,
 * while refuse answers and keeps it. Time moves only in advanceTo, so whatever happens between two
 * calls of it shares one `now`. What rooms, seats and kept calls cost is charged to network
 * addresses: settle brings a room's charges up to date after a change, and crowded and mayKeep
 * weigh new demands against the sums.
 */
#include "rooms/room_service.h"

#include "wire/codec.h"

#include <sodium.h>

#include <algorithm>
#include <utility>

namespace kestrava::server {
namespace {

using wire::Refusal;

// Expired rooms and clients that never said Hello may therefore outstay their time by about this
// much.
constexpr auto sweepInterval = std::chrono::milliseconds(250);
// Room properties go to everybody who searches, so they are held far below the size of a request.
constexpr std::size_t maxRoomOptionsBytes = 1024;

bool isName(const std::string& name) {
    return !name.empty() && name.size() <= wire::maxNameLength;
}

// What a value holds in memory beyond its own size. A value of one byte on the wire takes dozens here, so what an
// address holds is weighed by this, or by its size on the wire where that is more.
std::size_t heapBytes(const wire::Value& value) {
    // A value that is no string, custom value or list adds nothing here. A list of three integers
    // gives 3 * sizeof(wire::Value), and nested lists are followed to the end.
    if (const auto* text = value.as<std::string>()) return text->size();
    if (const auto* custom = value.as<wire::CustomValue>()) return custom->bytes.size();
    std::size_t bytes = 0;
    if (const auto* list = value.as<wire::Values>()) {
        for (const wire::Value& each : *list) bytes += sizeof(wire::Value) + heapBytes(each);
    }
    return bytes;
}

std::size_t weightOf(const wire::Values& values) {
    std::size_t bytes = 0;
    for (const wire::Value& value : values) bytes += sizeof(wire::Value) + heapBytes(value);
    return bytes;
}

std::size_t weightOf(const wire::Properties& properties) {
    // A node of the map beside each key and value.
    constexpr std::size_t nodeBytes = 48;
    // With these terms, a property C0 holding an integer weighs 48 + sizeof(key) + 2 +
    // sizeof(value).
    std::size_t bytes = 0;
    for (const auto& [key, value] : properties)
        bytes += nodeBytes + sizeof(key) + key.size() + sizeof(value) + heapBytes(value);
    return bytes;
}

std::size_t bytesOf(const wire::Properties& properties) {
    const std::size_t encoded = wire::encodeRequest(wire::JoinRoom{.playerProperties = properties}).size();
    return std::max(encoded, weightOf(properties));
}

std::size_t bytesOf(const wire::RoomOptions& options) {
    const std::size_t encoded = wire::encodeRequest(wire::CreateRoom{.options = options}).size();
    // Twice, because the room may hold each property in its options and again in its lobby
    // listing.
    return std::max(encoded, sizeof(HostedRoom) + 2 * weightOf(options.properties));
}

// As kept by the room.
std::size_t bytesOf(const wire::Call& call) {
    const std::size_t encoded = wire::encodeRequest(call).size();
    return std::max(encoded, sizeof(wire::CallRelayed) + call.name.size() + weightOf(call.arguments));
}

// Negative times to live have a meaning in HostedRoom::expire: such a seat is not freed by time,
// and such an empty room gets no shorter time than the service's own.
bool isSound(const wire::RoomOptions& options) {
    return options.maxPlayers >= 1 && options.maxPlayers <= wire::maxPlayersInRoom &&
           options.playerTimeToLive >= wire::unlimited && options.emptyRoomTimeToLive >= wire::unlimited &&
           wire::encodeRequest(wire::CreateRoom{.options = options}).size() <= maxRoomOptionsBytes;
}

} // namespace

AddressShare& AddressShare::operator+=(const AddressShare& other) {
    rooms += other.rooms;
    seats += other.seats;
    bytes += other.bytes;
    return *this;
}

// Expects a share that was added before; uncharge takes away exactly what settle recorded.
AddressShare& AddressShare::operator-=(const AddressShare& other) {
    rooms -= other.rooms;
    seats -= other.seats;
    bytes -= other.bytes;
    return *this;
}

// For 10 connections: 10 rooms, 20 seats and 327680 bytes, the last held to what the whole service
// may use.
RoomLimits RoomLimits::forConnectionsPerAddress(std::size_t connections) {
    RoomLimits limits;
    limits.roomsPerAddress = connections;
    // A player takes a seat in a room of its own or of another's, and may have one kept from the match before.
    limits.seatsPerAddress = 2 * connections;
    limits.bytesPerAddress = std::min(connections * 32 * 1024, limits.bytes);
    return limits;
}

// `boot` is drawn once per service and goes out in each Welcome, so it stays the same for as long
// as this object lives.
RoomService::RoomService(Transport& transport, RoomLimits limits) : transport(transport), limits(limits), boot(8) {
    randombytes_buf(boot.data(), boot.size());
}

// The time is set on each call, even when no sweep is due, because the handlers read `now`.
void RoomService::advanceTo(Instant time) {
    now = time;
    if (now < nextSweep) return;
    nextSweep = now + sweepInterval;

    // Comes before the expiry, so that a room which loses its last seat here can go in the same
    // sweep.
    for (auto& [name, entry] : rooms) hangUpOnSilentWaiters(entry);
    for (auto entry = rooms.begin(); entry != rooms.end();) {
        if (entry->second.room.expire(now, limits.emptyRoomTime, limits.absentSeatTime)) {
            // The charges are recorded in the entry, so they must be given back before it is
            // erased. No client still points at it, as expire is true only when no seat has a
            // client.
            uncharge(entry->second);
            entry = rooms.erase(entry);
        } else {
            // expire may have freed seats even though the room stays.
            settle(entry->second);
            ++entry;
        }
    }

    // Collected first, because drop removes from `clients`, which the loop is walking.
    std::vector<ClientId> mute;
    for (const auto& [id, client] : clients) {
        if (!client.region && now - client.connectedAt >= limits.greetingTime) mute.push_back(id);
    }
    for (const ClientId id : mute) drop(id);
}

// A new client starts with a full burst of credits.
void RoomService::connected(ClientId id, Address address) {
    clients[id] = {
        .id = id, .address = address, .connectedAt = now, .creditedAt = now, .credits = limits.creditsInBurst};
}

// The size and the credits are checked before decoding, so a packet that cannot be decoded is paid
// for as well. A set region marks a client that has said Hello: a first request of another kind
// and a second Hello both end in a drop.
void RoomService::received(ClientId id, std::span<const std::uint8_t> packet) {
    const auto found = clients.find(id);
    if (found == clients.end()) return;
    Client& client = found->second;

    if (packet.size() > wire::maxRequestBytes || !charge(client, packet.size())) return drop(id);
    auto request = wire::decodeRequest(packet);
    // Hello comes first, and only first.
    if (!request || std::holds_alternative<wire::Hello>(*request) == client.region.has_value()) return drop(id);
    if (!std::visit([&](auto& message) { return handle(client, message); }, *request)) drop(id);
}

// Does nothing for an id that is already gone. A client whose `room` was cleared beforehand leaves
// its seat untouched, which RejoinRoom and LeaveRoom rely on.
void RoomService::disconnected(ClientId id) {
    const auto client = clients.extract(id);
    if (Entry* entry = client ? client.mapped().room : nullptr) {
        // seatOf finds a seat here, because `room` is set only while the client sits in that room.
        // The seat is still given up if the room's playerTimeToLive is 0.
        entry->room.vacate(*entry->room.seatOf(id), true, now);
        settle(*entry);
    }
}

bool RoomService::handle(Client& client, wire::Hello& request) {
    if (request.version != wire::protocolVersion || request.region.size() > wire::maxNameLength) return false;
    client.region = request.region;
    transport.send(client.id, wire::Welcome{boot});
    return true;
}

bool RoomService::handle(Client& client, wire::JoinLobby& request) {
    if (client.room || !isName(request.name)) return false;
    // The region is part of the lobby, so the same name in two regions means two lobbies. The old
    // search goes, as it was made in the lobby before.
    client.lobby = Lobby{*client.region, request.name};
    client.search.reset();
    transport.send(client.id, wire::LobbyJoined{});
    return true;
}

bool RoomService::handle(Client& client, wire::ListRooms& request) {
    const auto filter = LobbyFilter::parse(request.filter);
    if (!filter || !client.lobby) return refuse(client, Refusal::Invalid);
    // Remembers the newest room made so far, whether it fits or not, for CreateRoom to tell which
    // rooms came after the search.
    client.search = Search{*filter, lastOrdinal};

    wire::RoomList list;
    // Oldest rooms first, so the newest are left out when the list is full.
    for (const Entry* entry : roomsFitting(client, *filter)) {
        if (list.rooms.size() < limits.roomsInList) list.rooms.push_back(entry->room.listing());
    }
    transport.send(client.id, list);
    return true;
}

bool RoomService::handle(Client& client, wire::CreateRoom& request) {
    if (client.room || !isName(request.name) || !isName(request.lobby) || !isSound(request.options))
        return refuse(client, Refusal::Invalid);
    if (rooms.contains(request.name)) return refuse(client, Refusal::NameTaken);
    // Both sizes are taken before the options and the properties are moved into the room.
    const std::size_t optionBytes = bytesOf(request.options);
    const std::size_t propertyBytes = bytesOf(request.playerProperties);
    if (const auto why = crowded(client, optionBytes + propertyBytes, true)) return refuse(client, *why);
    // Else two players who were both shown an empty lobby would each wait in a room of their own.
    if (client.search) {
        // The last one fitting is the newest. If the search was made at ordinal 7 and room 8 fits
        // it, the client is told to list again; a room up to 7 that has become joinable since does
        // not count. The search stays as it was, so only a new ListRooms gets past this.
        const auto fitting = roomsFitting(client, client.search->filter);
        if (!fitting.empty() && fitting.back()->ordinal > client.search->lastOrdinal)
            return refuse(client, Refusal::ListOutdated);
    }

    Entry& entry = rooms
                       .emplace(request.name, Entry{.lobby = {*client.region, request.lobby},
                                                    .ordinal = ++lastOrdinal,
                                                    .room = {transport, request.name, std::move(request.options), now},
                                                    .creator = client.address,
                                                    .optionBytes = optionBytes})
                       .first->second;
    moveInto(client, entry);
    entry.room.admit(client.id, std::move(request.playerProperties), now);
    // Must come after admit, which gives out the actor number, and before settle, which would
    // otherwise charge the seat to a blank owner.
    entry.owners[entry.room.seatOf(client.id)->player.actor] = {client.address, propertyBytes};
    settle(entry);
    return true;
}

bool RoomService::handle(Client& client, wire::JoinRoom& request) {
    if (client.room) return refuse(client, Refusal::Invalid);
    Entry* entry = findRoom(request.name);
    if (!entry) return refuse(client, Refusal::NoSuchRoom);
    // Done before isJoinable, so that the newcomer does not meet a player whose line is dead. If
    // that was the only one present, the room now counts as closed. `entry` stays valid, as a drop
    // erases no room.
    hangUpOnSilentWaiters(*entry);
    if (!entry->room.isJoinable()) return refuse(client, Refusal::RoomClosed);
    const std::size_t propertyBytes = bytesOf(request.playerProperties);
    if (const auto why = crowded(client, propertyBytes, false)) return refuse(client, *why);
    moveInto(client, *entry);
    entry->room.admit(client.id, std::move(request.playerProperties), now);
    entry->owners[entry->room.seatOf(client.id)->player.actor] = {client.address, propertyBytes};
    settle(*entry);
    return true;
}

// Checks no limits for the seat itself, which is charged already and stays charged to the address
// that first took it.
bool RoomService::handle(Client& client, wire::RejoinRoom& request) {
    if (client.room) return refuse(client, Refusal::Invalid);
    Entry* entry = findRoom(request.ticket.room);
    if (!entry) return refuse(client, Refusal::NoSuchRoom);
    HostedRoom::Seat* seat = entry->room.seatWithSecret(request.ticket.secret);
    if (!seat) return refuse(client, Refusal::NoSuchSeat);

    // A player often notices a dead line before we do.
    if (seat->client) {
        // Cleared before the drop, or disconnected would vacate the seat, which could erase it
        // while `seat` points there. The seat stays active, so the others are not told of a
        // departure or a return.
        clients.at(*seat->client).room = nullptr;
        drop(*seat->client);
    }
    moveInto(client, *entry);
    entry->room.readmit(*seat, client.id, request.lastSerial, now);
    // Comes after readmit, so that kept calls go back to the player on the new line.
    if (!relayAll(*entry, *seat, request.unconfirmedCalls)) return false;
    // One number confirms them all: if the seat had taken 6 and the client sends 5, 6 and 7 again,
    // only 7 is relayed, and 7 is confirmed.
    transport.send(client.id, wire::CallConfirmed{seat->lastCallNumber});
    return true;
}

// Goes by the ticket and not by the client's own room, so a seat can be left over a new line. An
// unknown room or secret gets the same answer, and so does a request sent twice.
bool RoomService::handle(Client& client, wire::LeaveRoom& request) {
    Entry* entry = findRoom(request.ticket.room);
    if (HostedRoom::Seat* seat = entry ? entry->room.seatWithSecret(request.ticket.secret) : nullptr) {
        // A call beyond the bounds is lost, but does not hold the player in the room.
        relayAll(*entry, *seat, request.unconfirmedCalls);
        // Cleared before vacate, which empties seat->client and may erase the seat. `seat` must
        // not be used after that.
        if (seat->client) clients.at(*seat->client).room = nullptr;
        entry->room.vacate(*seat, request.keepSeat, now);
        settle(*entry);
    }
    transport.send(client.id, wire::RoomLeft{request.ticket.room});
    return true;
}

bool RoomService::handle(Client& client, wire::SetRoomOpen& request) {
    if (client.room) client.room->room.setOpen(request.open);
    return true;
}

bool RoomService::handle(Client& client, wire::Call& request) {
    // It may follow a rejoin that was refused.
    if (!client.room) return true;
    Entry& entry = *client.room;
    if (!relay(entry, *entry.room.seatOf(client.id), request)) return false;
    // A repeated call is confirmed again, since relay returns true for it.
    transport.send(client.id, wire::CallConfirmed{request.number});
    return true;
}

// Credits grow with time up to one burst, and each packet takes its cost. Packets handled between
// two calls of advanceTo earn nothing in between, as `now` stands still.
bool RoomService::charge(Client& client, std::size_t bytes) {
    const double earned = std::chrono::duration<double>(now - client.creditedAt).count() * limits.creditsPerSecond;
    client.creditedAt = now;
    // A packet of 2500 bytes costs 3 credits, one of 1023 costs 1.
    const std::size_t cost = 1 + bytes / 1024; // a credit, and one more for each whole kilobyte
    client.credits = std::min(client.credits + earned, limits.creditsInBurst) - static_cast<double>(cost);
    return client.credits >= 0;
}

// True, so that a handler can return this directly and the client stays connected.
bool RoomService::refuse(const Client& client, Refusal reason) {
    transport.send(client.id, wire::Refused{reason});
    return true;
}

// Calls disconnected itself, because RoomHost::drop closes the line without reporting it.
// References to this client are dead afterwards.
void RoomService::drop(ClientId id) {
    transport.drop(id);
    disconnected(id);
}

RoomService::Entry* RoomService::findRoom(const std::string& name) {
    const auto found = rooms.find(name);
    return found == rooms.end() ? nullptr : &found->second;
}

AddressShare RoomService::shareOf(Address address) const {
    const auto found = shares.find(address);
    return found == shares.end() ? AddressShare{} : found->second;
}

bool RoomService::mayHoldMore(Address address, std::size_t bytes) const {
    const AddressShare share = shareOf(address);
    // Strictly below for seats, as the one asked for is still to be added; the bytes already
    // include the new ones.
    return share.seats < limits.seatsPerAddress && share.bytes + bytes <= limits.bytesPerAddress;
}

std::optional<Refusal> RoomService::crowded(const Client& client, std::size_t bytes, bool newRoom) const {
    if ((newRoom && shareOf(client.address).rooms >= limits.roomsPerAddress) || !mayHoldMore(client.address, bytes))
        return Refusal::AddressFull;
    // New rooms and players may fill only three quarters of the memory: with 1000 bytes in all
    // they stop at 750. The rest is left to kept calls, which mayKeep measures against the full
    // limit.
    if ((newRoom && rooms.size() >= limits.rooms) || total.bytes + bytes > limits.bytes / 4 * 3)
        return Refusal::ServiceFull;
    return std::nullopt;
}

bool RoomService::mayKeep(const Entry& entry, const HostedRoom::Seat& seat, const wire::Call& call) const {
    // Neither kind adds to the kept calls, so no share is needed.
    if (!call.kept || call.number <= seat.lastCallNumber) return true;
    const std::size_t size = bytesOf(call);
    const auto owner = entry.owners.find(seat.player.actor);
    const AddressShare share = owner == entry.owners.end() ? AddressShare{} : shareOf(owner->second.address);
    return share.bytes + size <= limits.bytesPerAddress && total.bytes + size <= limits.bytes;
}

bool RoomService::relay(Entry& entry, HostedRoom::Seat& seat, const wire::Call& call) {
    // Read before the room relays the call, which raises lastCallNumber and would make it look
    // like a repeat.
    const bool kept = call.kept && call.number > seat.lastCallNumber;
    // The share is weighed first, because the room sends the call out as soon as it accepts it.
    if (!mayKeep(entry, seat, call) || !entry.room.relay(seat, call, now)) return false;
    if (!kept) return true;
    // Each call's bytes count before the next is weighed.
    entry.owners[seat.player.actor].keptBytes += bytesOf(call);
    settle(entry);
    return true;
}

// Stops at the first call that fails; those before it stay relayed.
bool RoomService::relayAll(Entry& entry, HostedRoom::Seat& seat, const std::vector<wire::Call>& calls) {
    return std::ranges::all_of(calls, [&](const wire::Call& call) { return relay(entry, seat, call); });
}

// Works out afresh what the room costs each address and replaces the recorded charges if they
// differ, so calling it again without a change does nothing.
void RoomService::settle(Entry& entry) {
    std::vector<std::pair<Address, AddressShare>> charges;
    const auto charge = [&](Address address, const AddressShare& share) {
        // An address that made the room and also has a seat in it gets one combined share: 1 room,
        // 1 seat and the bytes of both.
        const auto found = std::ranges::find(charges, address, &std::pair<Address, AddressShare>::first);
        (found == charges.end() ? charges.emplace_back(address, AddressShare{}).second : found->second) += share;
    };
    charge(entry.creator, {.rooms = 1, .bytes = entry.optionBytes});
    const auto& seats = entry.room.seatList();
    // A seat that was given up takes its owner record with it, so it is no longer charged.
    std::erase_if(entry.owners, [&](const auto& owner) {
        return std::ranges::none_of(seats, [&](const auto& seat) { return seat.player.actor == owner.first; });
    });
    for (const HostedRoom::Seat& seat : seats) {
        const SeatOwner& owner = entry.owners[seat.player.actor];
        charge(owner.address, {.seats = 1, .bytes = owner.propertyBytes + owner.keptBytes});
    }
    if (charges == entry.charged) return;
    // The old charges go out of the sums before the new ones come in, or the room would count
    // twice.
    uncharge(entry);
    for (const auto& [address, share] : charges) {
        shares[address] += share;
        total += share;
    }
    entry.charged = std::move(charges);
}

void RoomService::uncharge(Entry& entry) {
    // Empties the entry's record while reading it, so a second call takes nothing away twice.
    for (const auto& [address, share] : std::exchange(entry.charged, {})) {
        const auto found = shares.find(address);
        // An address that holds nothing more is removed; shareOf gives it an empty share from then
        // on.
        if ((found->second -= share) == AddressShare{}) shares.erase(found);
        total -= share;
    }
}

// Looks only at rooms a newcomer could enter. In a full or closed room a silent player is left to
// the transport's own time limit.
void RoomService::hangUpOnSilentWaiters(Entry& entry) {
    if (!entry.room.isJoinable()) return;
    // Collected first, because a drop may erase a seat from the list being walked.
    std::vector<ClientId> silent;
    for (const HostedRoom::Seat& seat : entry.room.seatList()) {
        if (seat.client && transport.silenceOf(*seat.client) >= limits.waitingSilence) silent.push_back(*seat.client);
    }
    for (const ClientId id : silent) drop(id);
}

std::vector<const RoomService::Entry*> RoomService::roomsFitting(const Client& client,
                                                                 const LobbyFilter& filter) const {
    std::vector<const Entry*> fitting;
    for (const auto& [name, entry] : rooms) {
        const auto& listing = entry.room.listing();
        // A client without a lobby equals no room's lobby, so nothing fits for it.
        if (entry.room.isJoinable() && listing.visible && entry.lobby == client.lobby &&
            filter.matches(listing.properties))
            fitting.push_back(&entry);
    }
    // In order of creation, which both ListRooms and the check for newer rooms in CreateRoom
    // depend on.
    std::ranges::sort(fitting, {}, &Entry::ordinal);
    return fitting;
}

// A client is either in a room or may have a lobby and a search, never both. Whoever takes it off
// its seat must clear `room` again, or remove the client.
void RoomService::moveInto(Client& client, Entry& room) {
    client.room = &room;
    client.lobby.reset();
    client.search.reset();
}

} // namespace kestrava::server
