// An HTTPS server that waits on every connection at once, so that connections which say nothing, or say it slowly,
// hold up nobody else. The answers are made on worker threads of its own: those that are slow on purpose (a password
// hash) on a few, shared out among the network addresses in turn, and all others at once, on threads of their own.
#pragma once

#include "accounts/certificate.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kestrava::server {

struct HttpsLimits {
    // Connections open at once, in all; fewer when the process may not open that many files.
    std::size_t connections = 10'000;
    // Connections open at once from one network address. Further ones are closed as soon as they are accepted.
    std::size_t connectionsPerAddress = 64;
    // From the moment a connection is accepted, or has been answered, until its next request has arrived whole.
    std::chrono::milliseconds requestTime = std::chrono::seconds(10);
    // A longer body is refused unread.
    std::size_t bodyBytes = 4096;
    // Threads that make the slow answers. Each password hash holds 64 MiB while it runs.
    std::size_t slowWorkers = 4;
    // Slow requests that wait for a worker, from one address and in all. Beyond the first bound a request is refused
    // at once; beyond the second the newest request of the address that has the most waiting is, so that one more
    // address still gets its turn.
    std::size_t slowWaitingPerAddress = 8;
    std::size_t slowWaiting = 256;
};

// One request, as read.
struct Inquiry {
    std::string method;
    // The target's path, without its query.
    std::string path;
    // The query's parameters, decoded.
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string body;
    // The network address of the client.
    std::string from;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

class HttpsServer {
public:
    // Runs on a worker thread; several may run at once.
    using Serve = std::function<Reply(const Inquiry&)>;
    // Whether a request is slow to answer on purpose.
    using Slow = std::function<bool(const Inquiry&)>;
    // The answer to a request that is refused before it is served, with this status: 503 when too many slow requests
    // wait, or another when it is not read whole.
    using Refuse = std::function<Reply(int status)>;

    // Port 0 takes a free one. Throws when the certificate is unusable or the address cannot be listened on.
    HttpsServer(const CertificateFiles& files, const std::string& address, std::uint16_t port, HttpsLimits limits,
                Serve serve, Refuse refuse, Slow slow);
    // Closes every connection and waits for the answers under way.
    ~HttpsServer();

    std::uint16_t port() const;
    // Slow requests that wait for a worker now.
    std::size_t slowWaiting() const;

    // What its threads share; opaque to the rest of the program.
    struct Running;

private:
    std::unique_ptr<Running> running;
};

} // namespace kestrava::server
