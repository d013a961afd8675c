// Sees to it that leaving a room reaches the service, along with the player's last calls, even when the line is down:
// the move that ends a game is made an instant before its player leaves.
#pragma once

#include "platform/realtime/link.h"

namespace kestrava {

class Farewells {
public:
    // Delivers the request over a connection of its own, trying for about a minute.
    void add(wire::LeaveRoom request, const RoomServiceSettings& settings);

    void poll();
    bool empty() const { return pending.empty(); }
    // Gives what is pending a last moment, as when the program ends.
    void finish();

private:
    using Clock = std::chrono::steady_clock;

    struct Farewell {
        wire::LeaveRoom request;
        RoomServiceSettings settings;
        Clock::time_point deadline;
        Clock::time_point nextAttempt;
        std::unique_ptr<Link> link;
    };

    // True when it has been delivered or given up.
    static bool advance(Farewell& farewell);

    std::vector<Farewell> pending;
};

} // namespace kestrava
