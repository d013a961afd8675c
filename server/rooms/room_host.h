// Serves the rooms over UDP.
#pragma once

#include "rooms/room_service.h"

#include <enet/enet.h>

#include <memory>
#include <stop_token>

namespace kestrava::server {

class RoomHost final : private Transport {
public:
    // Port 0 takes a free one. Throws when the address cannot be listened on. Connections from one network address
    // beyond the given number go unanswered, so that one sender cannot take every place.
    RoomHost(const std::string& address, std::uint16_t port, RoomLimits limits, std::size_t connectionsPerAddress);

    std::uint16_t port() const { return host->address.port; }

    // Serves until asked to stop, then tells every client goodbye.
    void run(const std::stop_token& stop);

private:
    void send(ClientId client, const wire::Notice& notice) override;
    void drop(ClientId client) override;
    std::chrono::milliseconds silenceOf(ClientId client) const override;
    void dispatch(const ENetEvent& event);
    ENetPeer* peerOf(ClientId client) const;

    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host{nullptr, enet_host_destroy};
    // For each of the host's peer slots, the client that has it now. An id is its slot plus a multiple of their number.
    std::vector<ClientId> clientInSlot;
    std::uint64_t connectionCount = 0;
    RoomService service;
};

} // namespace kestrava::server
