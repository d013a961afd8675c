#include "rooms/room_host.h"

#include "wire/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kestrava::server {
namespace {

constexpr std::size_t slotCount = ENET_PROTOCOL_MAXIMUM_PEER_ID;
constexpr ClientId noClient = 0;
constexpr enet_uint32 silenceLimitMilliseconds = 10'000;
constexpr enet_uint32 idleWaitMilliseconds = 20;
constexpr int socketBufferBytes = 4 * 1024 * 1024;
// Any reason but 0, which is what a client sees of a line that died.
constexpr enet_uint32 hungUp = 1;

} // namespace

RoomHost::RoomHost(const std::string& address, std::uint16_t port, RoomLimits limits, std::size_t connectionsPerAddress)
    : clientInSlot(slotCount, noClient), service(*this, limits) {
    ENetAddress where{.port = port};
    if (enet_initialize() == 0 && enet_address_set_host(&where, address.c_str()) == 0)
        host.reset(enet_host_create(&where, slotCount, 1, 0, 0));
    if (!host) throw std::runtime_error(fmt::format("cannot listen on {}, UDP port {}", address, port));

    host->maximumPacketSize = wire::maxRequestBytes;
    host->maximumWaitingData = 4 * wire::maxRequestBytes;
    // Counts those still shaking hands too, and does not answer a further one.
    host->duplicatePeers = std::min(connectionsPerAddress, slotCount);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, socketBufferBytes);
}

void RoomHost::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // The library marks every arrival and departure for a renegotiation of bandwidth, which at its next
        // once-a-second check tells every connected peer at once, reliably, what it already knows: that this host sets
        // no limit. With a thousand rooms that is two thousand packets and their acknowledgements in one burst, and the
        // moves queued behind it come late enough for the peers to send them all again.
        host->recalculateBandwidthLimits = 0;
        ENetEvent event;
        int pending = enet_host_service(host.get(), &event, idleWaitMilliseconds);
        service.advanceTo(std::chrono::steady_clock::now());
        // Servicing visits every slot, so what has already arrived is dealt with in one go.
        for (; pending > 0; pending = enet_host_check_events(host.get(), &event)) dispatch(event);
    }
    for (const ClientId client : clientInSlot) drop(client);
}

void RoomHost::dispatch(const ENetEvent& event) {
    const std::size_t slot = event.peer->incomingPeerID;
    ClientId& client = clientInSlot[slot];
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        client = ++connectionCount * slotCount + slot;
        enet_peer_timeout(event.peer, 0, silenceLimitMilliseconds, silenceLimitMilliseconds);
        service.connected(client, event.peer->address.host);
        break;
    case ENET_EVENT_TYPE_RECEIVE:
        service.received(client, {event.packet->data, event.packet->dataLength});
        enet_packet_destroy(event.packet);
        break;
    case ENET_EVENT_TYPE_DISCONNECT: service.disconnected(std::exchange(client, noClient)); break;
    case ENET_EVENT_TYPE_NONE: break;
    }
}

ENetPeer* RoomHost::peerOf(ClientId client) const {
    const std::size_t slot = client % slotCount;
    return client != noClient && clientInSlot[slot] == client ? &host->peers[slot] : nullptr;
}

void RoomHost::send(ClientId client, const wire::Notice& notice) {
    ENetPeer* peer = peerOf(client);
    if (!peer) return;
    const wire::Bytes bytes = wire::encodeNotice(notice);
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);

    // The library holds both directions to one size, but a room's greeting carries what several players sent.
    const std::size_t requestLimit = std::exchange(host->maximumPacketSize, ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE);
    if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
    host->maximumPacketSize = requestLimit;
}

// The library answers a silent peer's keep-alive, and notes when the answer to its own arrives.
std::chrono::milliseconds RoomHost::silenceOf(ClientId client) const {
    const ENetPeer* peer = peerOf(client);
    if (!peer) return std::chrono::milliseconds::max();
    // Unsigned, so that it is right across the clock's wrap too.
    const enet_uint32 elapsed = enet_time_get() - peer->lastReceiveTime;
    return std::chrono::milliseconds(elapsed);
}

void RoomHost::drop(ClientId client) {
    if (ENetPeer* peer = peerOf(client)) {
        clientInSlot[peer->incomingPeerID] = noClient;
        enet_peer_disconnect_now(peer, hungUp);
    }
}

} // namespace kestrava::server
