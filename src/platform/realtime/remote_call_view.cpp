/*
 * Each frame runs the calls that have arrived, in order, and sends our own, running those meant
 * for all on the spot. `runningSerial` holds the serial of the arrived call that runs, and 0 for
 * ours, so that a receiver can ask about it.
 */
#include "platform/realtime/remote_call_view.h"

#include "platform/core/faults.h"
#include "platform/core/log.h"

namespace kestrava {

void RemoteCallView::onFrame() {
    while (client->nextCall() && isReadyFor(client->nextCall()->name)) {
        const wire::CallRelayed call = client->takeCall();
        const std::int32_t outer = std::exchange(runningSerial, call.serial);
        run(call.sender, call.name, call.arguments);
        runningSerial = outer;
    }
}

bool RemoteCallView::sendValues(const std::string& name, Audience audience, Keeping keeping,
                                const wire::Values& arguments) {
    // Sent first, as running it may leave the room.
    if (!client->sendCall(name, arguments, keeping == Keeping::Kept)) return false;
    if (audience == Audience::All) {
        // A receiver may send a call of its own while it runs. The outer serial is put back
        // afterwards, so the rest of that receiver still sees its own.
        const std::int32_t outer = std::exchange(runningSerial, 0);
        run(client->localActor(), name, arguments);
        runningSerial = outer;
    }
    return true;
}

bool RemoteCallView::isReadyFor(const std::string& name) const {
    const auto receiver = receivers->find(name);
    // An unknown name counts as ready, so that it is taken off the queue and dropped instead of
    // holding up the calls behind it.
    return receiver == receivers->end() || !receiver->second.ready || receiver->second.ready();
}

void RemoteCallView::run(int sender, const std::string& name, const wire::Values& arguments) {
    const auto receiver = receivers->find(name);
    // An unknown name is the peer's own text, and stays out of the log.
    if (receiver == receivers->end()) return Log::debug("Dropped an unknown remote call of player {}", sender);
    containFaults(this, [&] {
        if (!receiver->second.run(sender, arguments))
            Log::debug("Dropped the remote call {} of player {}: wrong arguments", name, sender);
    });
}

} // namespace kestrava
