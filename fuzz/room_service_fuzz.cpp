// Several clients say anything, in any order, to the room service, while time passes: nothing it does on that may
// crash or touch freed memory, and a dropped client is never spoken to again.
//
// An input is a script of steps. A step's first byte names one of four client places (its low two bits) and what
// happens there (the next two): a packet arrives (then a 16-bit length and the packet), the place's client connects
// afresh, it disconnects, or time passes (then a 16-bit number of milliseconds).

#include "rooms/room_service.h"

#include <array>
#include <cstdlib>
#include <set>

using namespace kestrava;
using namespace kestrava::server;

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

class Network : public Transport {
public:
    void send(ClientId client, const wire::Notice&) override { check(!dropped.contains(client)); }
    void drop(ClientId client) override {
        check(!dropped.contains(client));
        dropped.insert(client);
    }

    std::set<ClientId> dropped;
};

class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : rest(data, size) {}

    bool isAtEnd() const { return rest.empty(); }
    std::uint8_t byte() { return take(1).empty() ? 0 : rest.data()[-1]; }
    std::uint16_t number() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::span<const std::uint8_t> take(std::size_t count) {
        const auto taken = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(taken.size());
        return taken;
    }

private:
    std::span<const std::uint8_t> rest;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Network network;
    RoomService service(network, RoomLimits{.rooms = 4, .roomsInList = 3});
    Instant now{};
    service.advanceTo(now);

    ClientId lastClient = 0;
    std::array<ClientId, 4> places{};
    const auto isLive = [&](ClientId client) { return client != 0 && !network.dropped.contains(client); };

    Script script(data, size);
    while (!script.isAtEnd()) {
        const std::uint8_t step = script.byte();
        ClientId& client = places[step & 3];
        switch ((step >> 2) & 3) {
        case 0: {
            const auto packet = script.take(script.number());
            if (isLive(client)) service.received(client, packet);
            break;
        }
        case 1:
            if (isLive(client)) service.disconnected(client);
            client = ++lastClient;
            service.connected(client);
            break;
        case 2:
            if (isLive(client)) service.disconnected(client);
            client = 0;
            break;
        default:
            now += std::chrono::milliseconds(script.number()) * 100;
            service.advanceTo(now);
            break;
        }
    }
    for (const ClientId client : places) {
        if (isLive(client)) service.disconnected(client);
    }
    service.advanceTo(now + std::chrono::hours(1));
    check(service.roomCount() == 0);
    return 0;
}
