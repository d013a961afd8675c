// Several clients say anything, in any order, to the room service, while time passes: nothing it does on that may
// crash or touch freed memory, and a dropped client is never spoken to again.
//
// An input is a script of steps. A step's first byte names one of four client places (its low two bits) and what
// happens there (the next two): a packet arrives (then a 16-bit length and the packet), the place's client connects
// afresh, it disconnects, or time passes (then a 16-bit number of milliseconds).

#include "byte_script.h"
#include "rooms/room_service.h"

#include <array>
#include <cstdlib>
#include <set>

using namespace kestrava;
using namespace kestrava::fuzzing;
using namespace kestrava::server;

namespace {

class Network : public Transport {
public:
    void send(ClientId client, const wire::Notice&) override { check(!dropped.contains(client)); }
    void drop(ClientId client) override {
        check(!dropped.contains(client));
        dropped.insert(client);
    }
    // Some clients fall silent for a while.
    std::chrono::milliseconds silenceOf(ClientId client) const override {
        return std::chrono::milliseconds(client % 3 * 1500);
    }

    std::set<ClientId> dropped;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Network network;
    RoomService service(network, RoomLimits{.rooms = 4,
                                            .roomsInList = 3,
                                            .roomsPerAddress = 2,
                                            .seatsPerAddress = 3,
                                            .bytesPerAddress = 8 * 1024,
                                            .bytes = 16 * 1024});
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
            // Two places share an address.
            service.connected(client, step & 1);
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
    // Nothing is left counted against anybody.
    check(service.shareOf(0) == AddressShare{} && service.shareOf(1) == AddressShare{});
    return 0;
}
