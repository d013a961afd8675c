// What the rooms need of the network, so that their rules can run without one.
#pragma once

#include "wire/messages.h"

#include <chrono>

namespace kestrava::server {

// Names one connection; never used twice.
using ClientId = std::uint64_t;
using Instant = std::chrono::steady_clock::time_point;

class Transport {
public:
    virtual void send(ClientId client, const wire::Notice& notice) = 0;
    // Ends the connection; nothing more is reported of it.
    virtual void drop(ClientId client) = 0;

protected:
    ~Transport() = default;
};

} // namespace kestrava::server
