// What the rooms need of the network, so that their rules can run without one.
#pragma once

#include "wire/messages.h"

#include <chrono>

namespace kestrava::server {

// Names one connection; never used twice.
using ClientId = std::uint64_t;
using Instant = std::chrono::steady_clock::time_point;
// A client's IPv4 address, as the network gives it.
using Address = std::uint32_t;

class Transport {
public:
    virtual void send(ClientId client, const wire::Notice& notice) = 0;
    // Ends the connection; nothing more is reported of it.
    virtual void drop(ClientId client) = 0;
    // How long ago the client was last heard from: its last packet, or its answer to the line's own keep-alive.
    virtual std::chrono::milliseconds silenceOf(ClientId client) const = 0;

protected:
    ~Transport() = default;
};

} // namespace kestrava::server
