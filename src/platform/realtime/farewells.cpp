/*
 * Keeps a list of leave requests, each with a Link of its own, and moves them on without blocking
 * whenever poll() is called. A request goes out again over a new link, at least a second after the
 * last attempt, until RoomLeft arrives or its minute is over.
 */
#include "platform/realtime/farewells.h"

#include <thread>

namespace kestrava {

using namespace std::chrono_literals;

void Farewells::add(wire::LeaveRoom request, const RoomServiceSettings& settings) {
    pending.push_back({std::move(request), settings, Clock::now() + 1min});
}

void Farewells::poll() {
    for (auto each = pending.begin(); each != pending.end();) each = advance(*each) ? pending.erase(each) : each + 1;
}

void Farewells::finish() {
    for (const auto end = Clock::now() + 500ms; !empty() && Clock::now() < end; std::this_thread::sleep_for(1ms))
        poll();
    pending.clear();
}

bool Farewells::advance(Farewell& farewell) {
    const auto now = Clock::now();
    if (!farewell.link && now >= farewell.nextAttempt) {
        farewell.nextAttempt = now + 1s;
        farewell.link = std::make_unique<Link>(farewell.settings);
        farewell.link->send(farewell.request);
    }
    if (farewell.link) {
        while (const auto notice = farewell.link->receive()) {
            if (std::holds_alternative<wire::RoomLeft>(*notice)) return true;
        }
        // Only an empty `link` lets a later poll begin another attempt.
        if (farewell.link->closedBecause() != DisconnectCause::None) farewell.link.reset();
    }
    return now >= farewell.deadline;
}

} // namespace kestrava
