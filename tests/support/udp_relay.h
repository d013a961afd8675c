// A line to the rooms that a test can cut. A client connects to port() in place of the server's own.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace kestrava {

// Relays on a thread of its own, so it serves a game in another process too.
class UdpRelay {
public:
    explicit UdpRelay(std::uint16_t serverPort);
    ~UdpRelay();

    std::uint16_t port() const { return ownPort; }

    void cut() { passesToServer = passesToClient = false; }
    // The server still hears the client, which never learns of it.
    void cutReplies() { passesToClient = false; }
    void restore() { passesToServer = passesToClient = true; }

private:
    void run(std::stop_token stop, std::uint16_t serverPort);

    int front = -1;
    std::uint16_t ownPort = 0;
    std::atomic<bool> passesToServer = true;
    std::atomic<bool> passesToClient = true;
    std::jthread thread;
};

} // namespace kestrava
