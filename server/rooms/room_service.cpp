#include "rooms/room_service.h"

#include "wire/codec.h"

#include <sodium.h>

#include <algorithm>

namespace kestrava::server {
namespace {

using wire::Refusal;

constexpr auto sweepInterval = std::chrono::milliseconds(250);
// Room properties go to everybody who searches, so they are held far below the size of a request.
constexpr std::size_t maxRoomOptionsBytes = 1024;

bool isName(const std::string& name) {
    return !name.empty() && name.size() <= wire::maxNameLength;
}

bool isSound(const wire::RoomOptions& options) {
    return options.maxPlayers >= 1 && options.maxPlayers <= wire::maxPlayersInRoom &&
           options.playerTimeToLive >= wire::unlimited && options.emptyRoomTimeToLive >= wire::unlimited &&
           wire::encodeRequest(wire::CreateRoom{.options = options}).size() <= maxRoomOptionsBytes;
}

bool relayAll(HostedRoom& room, HostedRoom::Seat& seat, const std::vector<wire::Call>& calls, Instant now) {
    return std::ranges::all_of(calls, [&](const wire::Call& call) { return room.relay(seat, call, now); });
}

} // namespace

RoomService::RoomService(Transport& transport, RoomLimits limits) : transport(transport), limits(limits), boot(8) {
    randombytes_buf(boot.data(), boot.size());
}

void RoomService::advanceTo(Instant time) {
    now = time;
    if (now < nextSweep) return;
    nextSweep = now + sweepInterval;

    for (auto entry = rooms.begin(); entry != rooms.end();)
        entry = entry->second.room.expire(now, limits.emptyRoomTime, limits.absentSeatTime) ? rooms.erase(entry)
                                                                                            : std::next(entry);

    std::vector<ClientId> mute;
    for (const auto& [id, client] : clients) {
        if (!client.region && now - client.connectedAt >= limits.greetingTime) mute.push_back(id);
    }
    for (const ClientId id : mute) drop(id);
}

void RoomService::connected(ClientId id) {
    clients[id] = {.id = id, .connectedAt = now, .creditedAt = now, .credits = limits.creditsInBurst};
}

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

void RoomService::disconnected(ClientId id) {
    const auto client = clients.extract(id);
    if (HostedRoom* room = client ? client.mapped().room : nullptr) room->vacate(*room->seatOf(id), true, now);
}

bool RoomService::handle(Client& client, wire::Hello& request) {
    if (request.version != wire::protocolVersion || request.region.size() > wire::maxNameLength) return false;
    client.region = request.region;
    transport.send(client.id, wire::Welcome{boot});
    return true;
}

bool RoomService::handle(Client& client, wire::JoinLobby& request) {
    if (client.room || !isName(request.name)) return false;
    client.lobby = Lobby{*client.region, request.name};
    client.search.reset();
    transport.send(client.id, wire::LobbyJoined{});
    return true;
}

bool RoomService::handle(Client& client, wire::ListRooms& request) {
    const auto filter = LobbyFilter::parse(request.filter);
    if (!filter || !client.lobby) return refuse(client, Refusal::Invalid);
    client.search = Search{*filter, lastOrdinal};

    wire::RoomList list;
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
    if (rooms.size() >= limits.rooms) return refuse(client, Refusal::ServiceFull);
    // Else two players who were both shown an empty lobby would each wait in a room of their own.
    if (client.search) {
        const auto fitting = roomsFitting(client, client.search->filter);
        if (!fitting.empty() && fitting.back()->ordinal > client.search->lastOrdinal)
            return refuse(client, Refusal::ListOutdated);
    }

    Entry entry{
        {*client.region, request.lobby}, ++lastOrdinal, {transport, request.name, std::move(request.options), now}};
    HostedRoom& room = rooms.emplace(request.name, std::move(entry)).first->second.room;
    moveInto(client, room);
    room.admit(client.id, std::move(request.playerProperties), now);
    return true;
}

bool RoomService::handle(Client& client, wire::JoinRoom& request) {
    if (client.room) return refuse(client, Refusal::Invalid);
    HostedRoom* room = findRoom(request.name);
    if (!room) return refuse(client, Refusal::NoSuchRoom);
    if (!room->isJoinable()) return refuse(client, Refusal::RoomClosed);
    moveInto(client, *room);
    room->admit(client.id, std::move(request.playerProperties), now);
    return true;
}

bool RoomService::handle(Client& client, wire::RejoinRoom& request) {
    if (client.room) return refuse(client, Refusal::Invalid);
    HostedRoom* room = findRoom(request.ticket.room);
    if (!room) return refuse(client, Refusal::NoSuchRoom);
    HostedRoom::Seat* seat = room->seatWithSecret(request.ticket.secret);
    if (!seat) return refuse(client, Refusal::NoSuchSeat);

    // A player often notices a dead line before we do.
    if (seat->client) {
        clients.at(*seat->client).room = nullptr;
        drop(*seat->client);
    }
    moveInto(client, *room);
    room->readmit(*seat, client.id, request.lastSerial, now);
    if (!relayAll(*room, *seat, request.unconfirmedCalls, now)) return false;
    transport.send(client.id, wire::CallConfirmed{seat->lastCallNumber});
    return true;
}

bool RoomService::handle(Client& client, wire::LeaveRoom& request) {
    HostedRoom* room = findRoom(request.ticket.room);
    if (HostedRoom::Seat* seat = room ? room->seatWithSecret(request.ticket.secret) : nullptr) {
        // A call beyond the bounds is lost, but does not hold the player in the room.
        relayAll(*room, *seat, request.unconfirmedCalls, now);
        if (seat->client) clients.at(*seat->client).room = nullptr;
        room->vacate(*seat, request.keepSeat, now);
    }
    transport.send(client.id, wire::RoomLeft{request.ticket.room});
    return true;
}

bool RoomService::handle(Client& client, wire::SetRoomOpen& request) {
    if (client.room) client.room->setOpen(request.open);
    return true;
}

bool RoomService::handle(Client& client, wire::Call& request) {
    // It may follow a rejoin that was refused.
    if (!client.room) return true;
    if (!client.room->relay(*client.room->seatOf(client.id), request, now)) return false;
    transport.send(client.id, wire::CallConfirmed{request.number});
    return true;
}

bool RoomService::charge(Client& client, std::size_t bytes) {
    const double earned = std::chrono::duration<double>(now - client.creditedAt).count() * limits.creditsPerSecond;
    client.creditedAt = now;
    const std::size_t cost = 1 + bytes / 1024; // a credit, and one more for each whole kilobyte
    client.credits = std::min(client.credits + earned, limits.creditsInBurst) - static_cast<double>(cost);
    return client.credits >= 0;
}

bool RoomService::refuse(const Client& client, Refusal reason) {
    transport.send(client.id, wire::Refused{reason});
    return true;
}

void RoomService::drop(ClientId id) {
    transport.drop(id);
    disconnected(id);
}

HostedRoom* RoomService::findRoom(const std::string& name) {
    const auto found = rooms.find(name);
    return found == rooms.end() ? nullptr : &found->second.room;
}

std::vector<const RoomService::Entry*> RoomService::roomsFitting(const Client& client,
                                                                 const LobbyFilter& filter) const {
    std::vector<const Entry*> fitting;
    for (const auto& [name, entry] : rooms) {
        const auto& listing = entry.room.listing();
        if (entry.room.isJoinable() && listing.visible && entry.lobby == client.lobby &&
            filter.matches(listing.properties))
            fitting.push_back(&entry);
    }
    std::ranges::sort(fitting, {}, &Entry::ordinal);
    return fitting;
}

void RoomService::moveInto(Client& client, HostedRoom& room) {
    client.room = &room;
    client.lobby.reset();
    client.search.reset();
}

} // namespace kestrava::server
