// Clients that connect and then say nothing, as a hostile or broken program would, and a plain HTTPS request beside
// them from an address of one's choice. Every address is on loopback: 127.0.0.1 is the game's own, and any other of
// 127.0.0.0/8 stands for another machine.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _ENetHost;

namespace kestrava {

// TCP connections that never send a byte.
class IdleConnections {
public:
    // Connects `count` sockets from `from` to the port on 127.0.0.1, and returns once each is connected or refused.
    IdleConnections(const std::string& from, std::uint16_t port, int count);
    ~IdleConnections();
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    // How many the server has not closed, as far as can be seen now.
    int open();
    // Connects again those that the server has closed; returns how many it did.
    int reopenClosed();

private:
    std::string from;
    std::uint16_t port;
    std::vector<int> sockets;
};

// ENet connections that complete their handshake and are kept alive, but never say hello.
class SilentPeers {
public:
    // Starts `count` connections from `from` to the port on 127.0.0.1.
    SilentPeers(const std::string& from, std::uint16_t port, int count);
    ~SilentPeers();

    // Keeps the connections alive for this long, real time.
    void serviceFor(std::chrono::milliseconds span);
    // Those connected now.
    int connected() const { return connectedCount; }
    // Those that were connected and have been hung up since.
    int hungUp() const { return hungUpCount; }

private:
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host;
    int connectedCount = 0;
    int hungUpCount = 0;
};

// HTTPS connections that each ask to sign in with an e-mail that no account has, and ask again as soon as they are
// answered, each time with another: every attempt costs the server a password hash, and no throttle ever counts two.
class SignInFlood {
public:
    // `connections` from each address of `from`, to the port on 127.0.0.1; they ask until the flood is destroyed.
    SignInFlood(const std::vector<std::string>& from, std::uint16_t port, const std::string& trustedCertificate,
                int connections);
    ~SignInFlood();
    SignInFlood(const SignInFlood&) = delete;
    SignInFlood& operator=(const SignInFlood&) = delete;

    // The answers so far, counted by status; 0 counts the attempts that got none.
    std::map<int, int> answers() const;

private:
    void run(const std::vector<std::string>& from, std::uint16_t port, const std::string& trustedCertificate,
             int connections);

    mutable std::mutex mutex;
    std::map<int, int> counted;
    std::atomic<bool> stopping = false;
    std::jthread asking;
};

struct HttpsAnswer {
    // 0 when there was no answer within the time limit.
    int status = 0;
    std::string body;
};

// One request on a connection of its own, waited for. `path` follows the host, as "/api/v1/account/info".
HttpsAnswer askHttps(std::uint16_t port, const std::string& trustedCertificate, const std::string& method,
                     const std::string& path, const std::string& body = {}, const std::string& from = "127.0.0.1",
                     std::chrono::milliseconds timeLimit = std::chrono::seconds(15), const std::string& bearer = {});

// Raises this process's limit of open files as far as it may go, for the sockets above.
void raiseOpenFileLimit();

} // namespace kestrava
