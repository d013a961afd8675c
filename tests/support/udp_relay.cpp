/*
 * Carries datagrams between clients and one server port over loopback, on a thread that the
 * constructor starts and the destructor ends. Clients send to a single front socket. For each
 * client port a further socket faces the server, so the server sees a separate sender per client,
 * and the socket a reply arrives on tells whom it is for.
 */
#include "support/udp_relay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kestrava {
namespace {

struct Address {
    explicit Address(std::uint16_t port = 0)
        : address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}} {}

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&address); }
    std::uint16_t port() const { return ntohs(address.sin_port); }

    sockaddr_in address;
    socklen_t size = sizeof address;
};

int openSocket() {
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Address any; descriptor < 0 || bind(descriptor, any.get(), any.size) != 0)
        throw std::runtime_error("cannot open a socket");
    return descriptor;
}

} // namespace

UdpRelay::UdpRelay(std::uint16_t serverPort) : front(openSocket()) {
    Address own;
    // The socket was bound to port 0, for which the system picks a free one; this reads back
    // which.
    getsockname(front, own.get(), &own.size);
    ownPort = own.port();
    thread = std::jthread([this, serverPort](std::stop_token stop) { run(stop, serverPort); });
}

UdpRelay::~UdpRelay() {
    // Assigning an empty thread requests a stop and joins, so run has ended before the front is
    // closed.
    thread = {};
    close(front);
}

void UdpRelay::run(std::stop_token stop, std::uint16_t serverPort) {
    // The front, then a socket towards the server for each client port seen.
    std::vector<pollfd> sockets{{.fd = front, .events = POLLIN}};
    // Runs parallel to sockets; the 0 fills the place of the front.
    std::vector<std::uint16_t> clientPorts{0};
    const auto socketFor = [&](std::uint16_t clientPort) {
        const std::size_t index = std::ranges::find(clientPorts, clientPort) - clientPorts.begin();
        if (index == sockets.size()) {
            sockets.push_back({.fd = openSocket(), .events = POLLIN});
            clientPorts.push_back(clientPort);
        }
        return sockets[index].fd;
    };

    while (!stop.stop_requested()) {
        poll(sockets.data(), sockets.size(), 10);
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            char datagram[4096];
            Address from;
            // An idle socket does not block but gives -1. Datagrams are read even while the line
            // is cut, so they are lost, not delivered after restore.
            const ssize_t size = recvfrom(sockets[index].fd, datagram, sizeof datagram, 0, from.get(), &from.size);
            const bool fromClient = index == 0;
            if (size < 0 || !(fromClient ? passesToServer : passesToClient)) continue;
            Address to(fromClient ? serverPort : clientPorts[index]);
            sendto(fromClient ? socketFor(from.port()) : front, datagram, size, 0, to.get(), to.size);
        }
    }
    for (std::size_t index = 1; index < sockets.size(); ++index) close(sockets[index].fd);
}

} // namespace kestrava
