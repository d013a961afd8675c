// A room service on loopback says anything to the game's room client, in between the client's own requests: the client
// may hang up, but nothing it does may crash or touch freed memory.
//
// An input is a script of steps. A step's first byte says what happens (its low two bits): the service sends a notice
// (then a 16-bit length and the packet), the game makes a request (the next byte chooses it), the game takes the calls
// that have arrived, or the client reconnects.

#include "byte_script.h"
#include "platform/realtime/room_client.h"

#include <enet/enet.h>

#include <cstdlib>
#include <span>

using namespace kestrava;
using namespace kestrava::fuzzing;

namespace {

// The far end: it accepts one game at a time and sends what it is told.
class Service {
public:
    Service() {
        check(enet_initialize() == 0);
        ENetAddress address{.port = 0};
        enet_address_set_host_ip(&address, "127.0.0.1");
        host = enet_host_create(&address, 4, 1, 0, 0);
        check(host != nullptr);
        check(enet_socket_get_address(host->socket, &address) == 0);
        port = address.port;
    }

    // Services the line; true once the game is connected.
    bool pump() {
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) game = event.peer;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == game) game = nullptr;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
        return game != nullptr;
    }

    void send(std::span<const std::uint8_t> bytes) {
        if (!game) return;
        enet_peer_send(game, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host);
    }

    void hangUp() {
        for (std::size_t i = 0; i < host->peerCount; ++i) enet_peer_reset(&host->peers[i]);
        game = nullptr;
    }

    std::uint16_t port = 0;

private:
    ENetHost* host = nullptr;
    ENetPeer* game = nullptr;
};

// Lets the line carry what is under way, a bounded number of times.
void exchange(Service& service, RoomClient& client) {
    for (int round = 0; round < 50; ++round) {
        service.pump();
        client.poll();
    }
}

void request(RoomClient& client, std::uint8_t choice) {
    switch (choice % 8) {
    case 0: client.joinLobby("lobby"); break;
    case 1: client.listRooms("C0 = 1"); break;
    case 2: client.createRoom("room", "lobby", {.maxPlayers = 2}); break;
    case 3: client.joinRoom("room"); break;
    case 4: client.setRoomOpen(choice & 8); break;
    case 5: client.sendCall("move", {{choice}}, choice & 8); break;
    case 6: client.leaveRoom(choice & 8); break;
    default: client.reconnectAndRejoin(); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Service service;
    RoomClient client;
    client.settings.port = service.port;
    client.connect();
    for (int round = 0; round < 1000 && !service.pump(); ++round) client.poll();
    exchange(service, client);

    Script script(data, size);
    while (!script.isAtEnd()) {
        const std::uint8_t step = script.byte();
        switch (step & 3) {
        case 0: service.send(script.take(script.number())); break;
        case 1: request(client, script.byte()); break;
        case 2:
            while (client.nextCall()) client.takeCall();
            break;
        default:
            if (!client.reconnect()) client.connect();
            break;
        }
        exchange(service, client);
    }
    client.reset();
    service.hangUp();
    return 0;
}
