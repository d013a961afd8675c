// One connection to the room service: reliable, ordered, and never blocking. It is not used again once closed.
#pragma once

#include "wire/messages.h"

#include <chrono>
#include <memory>

namespace kestrava {

struct RoomServiceSettings {
    std::string host = "127.0.0.1";
    std::uint16_t port = wire::defaultRoomsPort;
    // Only players of the same region meet.
    std::string region;
    // Real time. A line that stays silent for this long, or up to twice as long, counts as lost.
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(4);
};

enum class DisconnectCause { None, Requested, Unreachable, TimedOut, ClosedByServer, ProtocolError };

class Link {
public:
    // Begins to connect, and says hello.
    explicit Link(const RoomServiceSettings& settings);
    ~Link();

    // Waits its turn while the connection is being made.
    void send(const wire::Request& request);
    // The next notice that has arrived. Asking every frame is what keeps the connection alive.
    std::optional<wire::Notice> receive();

    // None while it is open or being made.
    DisconnectCause closedBecause() const { return cause; }

private:
    struct Socket;

    void connectOnceResolved();

    std::unique_ptr<Socket> socket;
    std::vector<wire::Bytes> unsent;
    bool connected = false;
    DisconnectCause cause = DisconnectCause::None;
};

} // namespace kestrava
