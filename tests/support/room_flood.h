// Connections from one address that make rooms as the game makes them and leave each at once with the seat kept, so
// that the room lives on deserted, as fast as the service takes them: what a stranger does to fill the room service.
#pragma once

#include "wire/messages.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct _ENetHost;
struct _ENetPeer;

namespace kestrava {

class RoomFlood {
public:
    struct Plan {
        int connections = 64;
        // Made for the place and the clock of the game's rooms, so that searchers would take them.
        wire::RoomOptions options;
        // Kept calls of nearly a KiB, of many small values, that each room is given before it is left.
        int keptCalls = 0;
        // Player properties of about that size, as a game's army and equipment.
        std::size_t propertyBytes = 4096;
    };

    // Connects from `from` to the port on 127.0.0.1.
    RoomFlood(const std::string& from, std::uint16_t port, Plan plan);
    ~RoomFlood();
    RoomFlood(const RoomFlood&) = delete;
    RoomFlood& operator=(const RoomFlood&) = delete;

    // Goes on making rooms for this long, real time, or for one look at what has arrived; a connection that is hung
    // up on connects again.
    void serviceFor(std::chrono::milliseconds span);

    int roomsMade() const { return made; }
    int refused(wire::Refusal reason) const;
    int hungUp() const { return hungUpCount; }

private:
    void heard(_ENetPeer* peer, const wire::Notice& notice);
    void send(_ENetPeer* peer, const wire::Request& request);
    void createRoom(_ENetPeer* peer);

    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host;
    Plan plan;
    std::string from;
    std::uint16_t port;
    std::uint64_t named = 0;
    int made = 0;
    int hungUpCount = 0;
    std::map<wire::Refusal, int> refusals;
    // Refused creations are tried again after a pause, so that the flood stays within the service's rate.
    std::map<_ENetPeer*, std::chrono::steady_clock::time_point> retries;
};

} // namespace kestrava
