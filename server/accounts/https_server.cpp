#include "accounts/https_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <unordered_map>

namespace kestrava::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using beast::error_code;

constexpr std::uint32_t maxHeaderBytes = 8192;
// Waiting costs no thread, so a few suffice for the handshakes. The quick answers wait only for the database.
constexpr int ioThreadCount = 2;
constexpr int quickWorkerCount = 4;
constexpr int unavailable = 503;
// For saying goodbye, and for reading what a refused client still sends, so that it hears the refusal.
constexpr auto closingTime = std::chrono::seconds(2);
constexpr std::size_t maxDiscardedBytes = 1 << 20;
// When the process is out of files, accepting waits this long before it tries again.
constexpr auto acceptPause = std::chrono::milliseconds(100);
// Files kept for the database, the outbox and the rooms when the connections are bounded by the open-file limit.
constexpr std::size_t reservedFiles = 128;

// Each password hash maps 64 MiB of its own, faults every page of it in and unmaps it again, and holds the process's
// lock on its address space for a while each time. A heap that grows page by page takes that lock at every step, so
// a thread that answers connections would wait behind the hashes for each new one: under a flood of sign-ins,
// accepting could take seconds. Such a thread's heap therefore grows at once to what about 700 connections take, and
// keeps what it frees; its pages are only taken as they are used.
constexpr std::size_t heapStep = 16 << 20;
constexpr int heapSteps = 4;

void keepHeapsWhole() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Allocations below this come from the heaps, which are freed back only when this much lies unused at the top.
        mallopt(M_MMAP_THRESHOLD, 2 * heapStep);
        mallopt(M_TRIM_THRESHOLD, 4 * heapStep);
    });
}

void reserveHeap() {
    std::array<void*, heapSteps> steps{};
    for (void*& step : steps) step = std::malloc(heapStep);
    for (void* step : steps) std::free(step);
}

std::size_t boundByOpenFiles(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    return std::min<std::size_t>(wanted, files.rlim_cur > 2 * reservedFiles ? files.rlim_cur - reservedFiles : 1);
}

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// Undoes the escapes of a query's name or value; an escape that is not one stays as it is.
std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            plain += ' ';
        } else if (text[at] == '%' && at + 2 < text.size() && hexValue(text[at + 1]) >= 0 &&
                   hexValue(text[at + 2]) >= 0) {
            plain += static_cast<char>(hexValue(text[at + 1]) * 16 + hexValue(text[at + 2]));
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// The first value of each name.
std::map<std::string, std::string> parametersOf(std::string_view query) {
    std::map<std::string, std::string> parameters;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        parameters.emplace(unescape(pair.substr(0, equals)),
                           equals == std::string_view::npos ? std::string() : unescape(pair.substr(equals + 1)));
    }
    return parameters;
}

// Counts the open connections, in all and by address.
class Census {
public:
    // One connection's count, given back when it ends.
    class Place {
    public:
        Place(Census& census, std::string address) : census(&census), address(std::move(address)) {}
        Place(Place&& other) noexcept
            : census(std::exchange(other.census, nullptr)), address(std::move(other.address)) {}
        Place& operator=(Place&&) = delete;
        ~Place() {
            if (census) census->leave(address);
        }

    private:
        Census* census;
        std::string address;
    };

    Census(std::size_t total, std::size_t perAddress) : total(total), perAddress(perAddress) {}

    std::optional<Place> enter(const std::string& address) {
        const std::lock_guard lock(mutex);
        std::size_t& fromThere = byAddress[address];
        if (open >= total || fromThere >= perAddress) {
            if (fromThere == 0) byAddress.erase(address);
            return std::nullopt;
        }
        ++open;
        ++fromThere;
        return Place(*this, address);
    }

private:
    void leave(const std::string& address) {
        const std::lock_guard lock(mutex);
        --open;
        if (--byAddress[address] == 0) byAddress.erase(address);
    }

    std::mutex mutex;
    std::size_t total;
    std::size_t perAddress;
    std::size_t open = 0;
    std::unordered_map<std::string, std::size_t> byAddress;
};

// Slow work, shared out among the addresses that wait for it in turn: the next task is the oldest of the address that
// was served longest ago, so a task waits behind at most one of each other address, however many that one has sent.
class FairShare {
public:
    // Called on a worker with true when its turn has come, or at once with false when it is refused; then it must be
    // quick.
    using Task = std::function<void(bool granted)>;

    FairShare(std::size_t workers, std::size_t perAddress, std::size_t inAll) : perAddress(perAddress), inAll(inAll) {
        for (std::size_t count = 0; count < workers; ++count)
            threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }

    void add(const std::string& address, Task task) {
        Task refused;
        bool queued = false;
        {
            const std::lock_guard lock(mutex);
            std::deque<Task>& mine = queues[address];
            if (mine.size() >= perAddress || (waiting >= inAll && longest().size() < mine.size() + 2)) {
                refused = std::move(task);
            } else {
                // When all wait who may, the address with the most gives up its newest, if that makes the shares
                // more even; then it still has one waiting.
                if (waiting >= inAll) {
                    std::deque<Task>& most = longest();
                    refused = std::move(most.back());
                    most.pop_back();
                    --waiting;
                }
                if (mine.empty()) turns.push_back(address);
                mine.push_back(std::move(task));
                ++waiting;
                queued = true;
            }
            if (mine.empty()) queues.erase(address);
        }
        if (refused) refused(false);
        if (queued) wake.notify_one();
    }

    std::size_t waitingNow() const {
        const std::lock_guard lock(mutex);
        return waiting;
    }

    // Waits for the tasks under way; those still waiting are dropped unserved.
    void stop() { threads.clear(); }

private:
    std::deque<Task>& longest() {
        return std::ranges::max_element(queues, {}, [](const auto& queue) { return queue.second.size(); })->second;
    }

    void work(const std::stop_token& stop) {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex);
                if (!wake.wait(lock, stop, [this] { return !turns.empty(); })) return;
                std::string address = std::move(turns.front());
                turns.pop_front();
                const auto queue = queues.find(address);
                task = std::move(queue->second.front());
                queue->second.pop_front();
                --waiting;
                if (queue->second.empty())
                    queues.erase(queue);
                else
                    turns.push_back(std::move(address));
            }
            task(true);
        }
    }

    std::size_t perAddress;
    std::size_t inAll;
    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::unordered_map<std::string, std::deque<Task>> queues;
    // The addresses with tasks waiting, the next to be served first.
    std::deque<std::string> turns;
    std::size_t waiting = 0;
    std::vector<std::jthread> threads;
};

} // namespace

struct HttpsServer::Running {
    Running(HttpsLimits limits, Serve serve, Refuse refuse, Slow slow)
        : limits(limits),
          serve(std::move(serve)),
          refuse(std::move(refuse)),
          slow(std::move(slow)),
          census(boundByOpenFiles(limits.connections), limits.connectionsPerAddress),
          slowWorkers(limits.slowWorkers, limits.slowWaitingPerAddress, limits.slowWaiting) {}

    void accept();

    HttpsLimits limits;
    Serve serve;
    Refuse refuse;
    Slow slow;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    Census census;
    // Destroyed before what its handlers refer to above.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPauseTimer{io};
    asio::thread_pool quickWorkers{quickWorkerCount};
    FairShare slowWorkers;
    std::vector<std::jthread> ioThreads;
    std::uint16_t port = 0;
};

namespace {

// One client's connection, from the handshake to goodbye: it lives as long as an operation on it is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, HttpsServer::Running& server, Census::Place place, std::string from)
        : stream(std::move(socket), server.tls), server(server), place(std::move(place)), from(std::move(from)) {}

    void start();

private:
    template <class Step>
    auto then(Step step) {
        return beast::bind_front_handler(step, shared_from_this());
    }

    void expireIn(std::chrono::milliseconds span) { beast::get_lowest_layer(stream).expires_after(span); }

    void onHandshake(error_code error) {
        if (!error) readHeader();
    }

    void readHeader() {
        parser.emplace();
        parser->header_limit(maxHeaderBytes);
        parser->body_limit(server.limits.bodyBytes);
        expireIn(server.limits.requestTime);
        http::async_read_header(stream, buffer, *parser, then(&Connection::onHeader));
    }

    void onHeader(error_code error, std::size_t) {
        if (error) return onReadFailure(error);
        const auto& header = parser->get();
        // Bodies of unknown length, or compressed ones, would escape the bound.
        const bool bounded =
            header.find(http::field::transfer_encoding) == header.end() &&
            header.find(http::field::content_encoding) == header.end() &&
            (header.method() == http::verb::get || header.find(http::field::content_length) != header.end());
        if (!bounded) return refuse(411);
        http::async_read(stream, buffer, *parser, then(&Connection::onBody));
    }

    void onBody(error_code error, std::size_t) {
        if (error) return onReadFailure(error);
        auto request = parser->release();
        const std::string_view target(request.target().data(), request.target().size());
        const std::size_t question = target.find('?');
        Inquiry inquiry{std::string(request.method_string()),
                        std::string(target.substr(0, question)),
                        question == std::string_view::npos ? std::map<std::string, std::string>()
                                                           : parametersOf(target.substr(question + 1)),
                        std::string(request[http::field::authorization]),
                        std::move(request.body()),
                        from};
        const bool keepAlive = request.keep_alive();
        const unsigned version = request.version();
        const bool slow = server.slow(inquiry);
        // The answer is written back on the connection's own strand.
        FairShare::Task task = [self = shared_from_this(), home = stream.get_executor(), inquiry = std::move(inquiry),
                                keepAlive, version](bool granted) {
            Reply reply = granted ? self->answer(inquiry) : self->server.refuse(unavailable);
            asio::post(home, [self, reply = std::move(reply), keepAlive, version]() mutable {
                self->write(std::move(reply), keepAlive, version);
            });
        };
        if (slow)
            server.slowWorkers.add(from, std::move(task));
        else
            asio::post(server.quickWorkers, [task = std::move(task)] { task(true); });
    }

    Reply answer(const Inquiry& inquiry) {
        try {
            return server.serve(inquiry);
        } catch (const std::exception& error) {
            fmt::print(stderr, "kestrava_server: {}\n", error.what());
            return server.refuse(500);
        }
    }

    // A client that hangs up or goes quiet is not answered; one that sends what is not HTTP, or too much, is.
    void onReadFailure(error_code error) {
        if (error == http::error::body_limit) return refuse(413);
        if (error.category() == beast::http::make_error_code(http::error::bad_target).category() &&
            error != http::error::end_of_stream && error != http::error::partial_message)
            return refuse(400);
    }

    void refuse(int status) { write(server.refuse(status), false, 11); }

    void write(Reply reply, bool keepAlive, unsigned version) {
        response.emplace(static_cast<http::status>(reply.status), version);
        response->set(http::field::content_type, reply.contentType);
        response->set(http::field::cache_control, "no-store");
        response->body() = std::move(reply.body);
        response->keep_alive(keepAlive);
        response->prepare_payload();
        expireIn(server.limits.requestTime);
        http::async_write(stream, *response, then(&Connection::onWritten));
    }

    void onWritten(error_code error, std::size_t) {
        if (error) return;
        if (response->keep_alive()) return readHeader();
        expireIn(closingTime);
        // What a refused client still sends is read first: closing on unread data would reset the connection and
        // could take the refusal with it.
        discard(error_code{}, 0);
    }

    void discard(error_code error, std::size_t count) {
        discarded += count;
        if (error || discarded > maxDiscardedBytes || (parser && parser->is_done())) return goodbye();
        buffer.clear();
        stream.async_read_some(buffer.prepare(16384), then(&Connection::discard));
    }

    void goodbye() {
        expireIn(closingTime);
        stream.async_shutdown([self = shared_from_this()](error_code) {});
    }

    beast::ssl_stream<beast::tcp_stream> stream;
    HttpsServer::Running& server;
    Census::Place place;
    std::string from;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<http::response<http::string_body>> response;
    std::size_t discarded = 0;
};

void Connection::start() {
    expireIn(server.limits.requestTime);
    stream.async_handshake(asio::ssl::stream_base::server, then(&Connection::onHandshake));
}

} // namespace

void HttpsServer::Running::accept() {
    acceptor.async_accept(asio::make_strand(io), [this](error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
            // Out of files, most likely: those in use will be given back.
            acceptPauseTimer.expires_after(acceptPause);
            acceptPauseTimer.async_wait([this](error_code waited) {
                if (!waited) accept();
            });
            return;
        }
        error_code unknown;
        socket.set_option(tcp::no_delay(true), unknown);
        const std::string from = socket.remote_endpoint(unknown).address().to_string();
        if (auto place = unknown ? std::nullopt : census.enter(from))
            std::make_shared<Connection>(std::move(socket), *this, std::move(*place), from)->start();
        accept();
    });
}

HttpsServer::HttpsServer(const CertificateFiles& files, const std::string& address, std::uint16_t port,
                         HttpsLimits limits, Serve serve, Refuse refuse, Slow slow)
    : running(std::make_unique<Running>(limits, std::move(serve), std::move(refuse), std::move(slow))) {
    auto& tls = running->tls;
    try {
        tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        tls.use_certificate_chain_file(files.certificate.string());
        tls.use_private_key_file(files.key.string(), asio::ssl::context::pem);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("cannot use {} with {}", files.certificate.string(), files.key.string()));
    }

    try {
        tcp::resolver resolver(running->io);
        const auto found = resolver.resolve(tcp::v4(), address, std::to_string(port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service);
        auto& acceptor = running->acceptor;
        acceptor.open(tcp::v4());
        // Lets a restarted server have its port back at once, but never shares it with a second one.
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(found.begin()->endpoint());
        acceptor.listen();
        running->port = acceptor.local_endpoint().port();
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("cannot listen on {}, TCP port {}", address, port));
    }

    running->accept();
    keepHeapsWhole();
    for (int count = 0; count < ioThreadCount; ++count) {
        running->ioThreads.emplace_back([this] {
            reserveHeap();
            running->io.run();
        });
    }
}

HttpsServer::~HttpsServer() {
    running->io.stop();
    running->ioThreads.clear();
    running->quickWorkers.join();
    running->slowWorkers.stop();
}

std::uint16_t HttpsServer::port() const {
    return running->port;
}

std::size_t HttpsServer::slowWaiting() const {
    return running->slowWorkers.waitingNow();
}

} // namespace kestrava::server
