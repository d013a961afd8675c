#include "support/crowds.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <enet/enet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace kestrava {
namespace {

sockaddr_in loopback(const std::string& address, std::uint16_t port) {
    sockaddr_in where{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) throw std::invalid_argument(address);
    return where;
}

// A connected socket, or -1.
int connectFrom(const std::string& from, std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = loopback(from, 0);
    const sockaddr_in server = loopback("127.0.0.1", port);
    // Connecting waits no longer than this.
    const timeval patience{.tv_sec = 5};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0)
        return socket;
    close(socket);
    return -1;
}

// The server never writes first, so anything to read means that it has hung up.
bool isClosed(int socket) {
    if (socket < 0) return true;
    pollfd state{.fd = socket, .events = POLLIN | POLLRDHUP};
    return poll(&state, 1, 0) > 0;
}

std::size_t keep(char* bytes, std::size_t size, std::size_t count, void* into) {
    static_cast<std::string*>(into)->append(bytes, size * count);
    return size * count;
}

} // namespace

IdleConnections::IdleConnections(const std::string& from, std::uint16_t port, int count) : from(from), port(port) {
    sockets.reserve(count);
    for (int made = 0; made < count; ++made) sockets.push_back(connectFrom(from, port));
}

IdleConnections::~IdleConnections() {
    for (const int socket : sockets) {
        if (socket >= 0) close(socket);
    }
}

int IdleConnections::open() {
    return static_cast<int>(std::ranges::count_if(sockets, [](int socket) { return !isClosed(socket); }));
}

int IdleConnections::reopenClosed() {
    int reopened = 0;
    for (int& socket : sockets) {
        if (!isClosed(socket)) continue;
        if (socket >= 0) close(socket);
        socket = connectFrom(from, port);
        ++reopened;
    }
    return reopened;
}

SilentPeers::SilentPeers(const std::string& from, std::uint16_t port, int count) : host(nullptr, enet_host_destroy) {
    enet_initialize();
    ENetAddress local{};
    ENetAddress server{.port = port};
    enet_address_set_host_ip(&local, from.c_str());
    enet_address_set_host_ip(&server, "127.0.0.1");
    host.reset(enet_host_create(&local, count, 1, 0, 0));
    if (!host) throw std::runtime_error("cannot open a socket on " + from);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
    for (int made = 0; made < count; ++made) enet_host_connect(host.get(), &server, 1, 0);
}

SilentPeers::~SilentPeers() = default;

void SilentPeers::serviceFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    do {
        // As in the relay benchmark: no note on bandwidth to every peer at once, which no set of players sends.
        host->recalculateBandwidthLimits = 0;
        ENetEvent event;
        for (int more = enet_host_service(host.get(), &event, 1); more > 0;
             more = enet_host_check_events(host.get(), &event)) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                event.peer->data = this;
                ++connectedCount;
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer->data) {
                event.peer->data = nullptr;
                --connectedCount;
                ++hungUpCount;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
        }
    } while (std::chrono::steady_clock::now() < end);
}

SignInFlood::SignInFlood(const std::vector<std::string>& from, std::uint16_t port,
                         const std::string& trustedCertificate, int connections)
    : asking([=, this] { run(from, port, trustedCertificate, connections); }) {}

SignInFlood::~SignInFlood() {
    stopping = true;
}

std::map<int, int> SignInFlood::answers() const {
    const std::lock_guard lock(mutex);
    return counted;
}

// Every connection on one thread, each kept open from one attempt to the next.
void SignInFlood::run(const std::vector<std::string>& from, std::uint16_t port, const std::string& trustedCertificate,
                      int connections) {
    struct Asker {
        std::unique_ptr<CURL, void (*)(CURL*)> curl{curl_easy_init(), curl_easy_cleanup};
        std::string interface;
        std::string answer;
    };
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> resolved(
        curl_slist_append(nullptr, fmt::format("localhost:{}:127.0.0.1", port).c_str()), curl_slist_free_all);
    const std::string url = fmt::format("https://localhost:{}/api/v1/auth/sign-in", port);
    const long total = static_cast<long>(from.size()) * connections;
    curl_multi_setopt(multi.get(), CURLMOPT_MAXCONNECTS, total);

    std::vector<std::unique_ptr<Asker>> askers;
    long attempt = 0;
    const auto ask = [&](Asker& asker) {
        ++attempt;
        const std::string body =
            fmt::format(R"({{"email": "nobody{}@example.org", "password": "Guess-{}"}})", attempt, attempt);
        asker.answer.clear();
        curl_easy_setopt(asker.curl.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_multi_add_handle(multi.get(), asker.curl.get());
    };
    for (const std::string& address : from) {
        for (int made = 0; made < connections; ++made) {
            auto& asker = *askers.emplace_back(std::make_unique<Asker>());
            asker.interface = "host!" + address;
            CURL* curl = asker.curl.get();
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
            curl_easy_setopt(curl, CURLOPT_RESOLVE, resolved.get());
            curl_easy_setopt(curl, CURLOPT_INTERFACE, asker.interface.c_str());
            curl_easy_setopt(curl, CURLOPT_CAINFO, trustedCertificate.c_str());
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 30'000L);
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &asker.answer);
            curl_easy_setopt(curl, CURLOPT_PRIVATE, &asker);
            ask(asker);
        }
    }

    int running = 0;
    while (!stopping) {
        curl_multi_perform(multi.get(), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Asker* asker = nullptr;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &asker);
            if (message->data.result == CURLE_OK)
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            {
                const std::lock_guard lock(mutex);
                ++counted[static_cast<int>(status)];
            }
            curl_multi_remove_handle(multi.get(), message->easy_handle);
            ask(*asker);
        }
        curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
    }
    for (const auto& asker : askers) curl_multi_remove_handle(multi.get(), asker->curl.get());
}

HttpsAnswer askHttps(std::uint16_t port, const std::string& trustedCertificate, const std::string& method,
                     const std::string& path, const std::string& body, const std::string& from,
                     std::chrono::milliseconds timeLimit, const std::string& bearer) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    if (!bearer.empty())
        headers.reset(curl_slist_append(headers.release(), ("Authorization: Bearer " + bearer).c_str()));
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> resolved(
        curl_slist_append(nullptr, fmt::format("localhost:{}:127.0.0.1", port).c_str()), curl_slist_free_all);
    const std::string url = fmt::format("https://localhost:{}{}", port, path);
    const std::string interface = "host!" + from;
    HttpsAnswer answer;

    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method != "GET") {
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_RESOLVE, resolved.get());
    curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, interface.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, trustedCertificate.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
    long status = 0;
    if (curl_easy_perform(curl.get()) == CURLE_OK) curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    return answer;
}

void raiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace kestrava
