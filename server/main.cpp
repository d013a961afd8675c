// kestrava_server: the account service over HTTPS and the rooms over UDP, in one process.
#include "accounts/account_service.h"
#include "accounts/rest_host.h"
#include "rooms/room_host.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <thread>

using namespace kestrava;
using namespace kestrava::server;

namespace {

struct Options {
    std::filesystem::path data;
    std::string listen = "127.0.0.1";
    std::uint16_t accountsPort = wire::defaultAccountsPort;
    std::uint16_t roomsPort = wire::defaultRoomsPort;
    CertificateFiles given;
    std::vector<std::string> names;
    Lifetimes lifetimes;
    std::size_t connectionsPerAddress = HttpsLimits{}.connectionsPerAddress;
    bool quiet = false;
};

// Binds the options to the fields by reference, so these have to outlive the parse. The values
// they hold now are shown as defaults in the help.
void describe(CLI::App& app, Options& options) {
    // Has to come first: only options added after it inherit the setting.
    app.option_defaults()->always_capture_default();
    app.add_option("--data", options.data, "Folder for the accounts, the outbox and the certificate")->required();
    app.add_option("--listen", options.listen, "IPv4 address to listen on; 0.0.0.0 for all");
    app.add_option("--accounts-port", options.accountsPort, "TCP port of the account service; 0 for any");
    app.add_option("--rooms-port", options.roomsPort, "UDP port of the rooms; 0 for any");
    auto* certificate = app.add_option("--certificate", options.given.certificate, "PEM certificate chain to serve");
    auto* key = app.add_option("--key", options.given.key, "Its PEM private key");
    // Each needs the other, so certificateFor can tell from the certificate alone that both were
    // given.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_option("--name", options.names, "A further host name or address for the server's own certificate")
        ->excludes(certificate);

    const auto addLifetime = [&](const char* name, std::chrono::seconds& lifetime, const char* description) {
        // Read as unsigned, so that a negative lifetime is refused. An option set through a
        // function has no variable to take its default from, hence the explicit text.
        app.add_option_function<unsigned>(
               name, [&lifetime](unsigned seconds) { lifetime = std::chrono::seconds(seconds); }, description)
            ->default_str(std::to_string(lifetime.count()));
    };
    addLifetime("--access-token-seconds", options.lifetimes.accessToken, "Lifetime of an access token");
    addLifetime("--refresh-token-seconds", options.lifetimes.refreshToken, "Lifetime of a refresh token");
    addLifetime("--code-seconds", options.lifetimes.code, "Lifetime of a mailed code");
    app.add_option("--connections-per-address", options.connectionsPerAddress,
                   "Connections open at once from one network address, to each service; also the rooms it may make")
        ->check(CLI::Range(1, 4095));
    app.add_flag("--quiet", options.quiet, "Put codes in the outbox only, not on the terminal");
}

// Each connection to the accounts is an open file.
void raiseOpenFileLimit() {
    rlimit files{};
    // A failure is no reason to stop: the limit then stays as it was, and fewer connections fit.
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

CertificateFiles certificateFor(const Options& options) {
    if (!options.given.certificate.empty()) return options.given;
    auto names = namesOfThisMachine(options.listen);
    names.insert(names.end(), options.names.begin(), options.names.end());
    return ownCertificate(options.data, names);
}

// Runs until a stop signal arrives. The locals are destroyed in reverse order, and the shutdown
// relies on it: the room thread is stopped and joined while rooms still exists, then the HTTPS
// server finishes its answers while the account service and the outbox are still there.
void serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Otherwise writing to a connection that the client has closed could end the whole process;
    // now the write merely fails.
    std::signal(SIGPIPE, SIG_IGN);

    // Needed before anything draws or hashes. A positive result only means that it was initialised
    // already.
    if (sodium_init() < 0) throw std::runtime_error("no source of randomness");
    raiseOpenFileLimit();
    // First, so that a second server fails before it has touched the files of the first.
    RoomHost rooms(options.listen, options.roomsPort,
                   RoomLimits::forConnectionsPerAddress(options.connectionsPerAddress), options.connectionsPerAddress);

    // Set before the folder, the database and the letters are made, so that only the owner can
    // open them: a folder asked for with mode 0777 gets 0700.
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(options.data);
    Outbox outbox(options.data / "outbox", !options.quiet);
    AccountService accounts(
        options.data / "accounts.sqlite", options.lifetimes, [&](const Letter& letter) { outbox.post(letter); },
        [] { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); });

    const RestHost rest(accounts, certificateFor(options), options.listen, options.accountsPort,
                        {.connectionsPerAddress = options.connectionsPerAddress});
    const std::jthread roomThread([&](const std::stop_token& stop) { rooms.run(stop); });
    fmt::print("Serving on {}: accounts port {}, rooms port {}\n", options.listen, rest.port(), rooms.port());
    // Output to a pipe is buffered, and whoever started the server with port 0 learns the real
    // ports from this line.
    std::fflush(stdout);

    int received = 0;
    // The main thread sleeps here; the signals stay blocked and are taken by this call, so no
    // handler is needed.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int count, char** arguments) {
    try {
        CLI::App app("Kestrava's server: accounts and online rooms.");
        Options options;
        describe(app, options);
        // Returns from main by itself after a usage error or a request for help, so nothing has
        // been opened or created by then.
        CLI11_PARSE(app, count, arguments);
        serve(options);
    } catch (const std::exception& error) {
        // By now serve has unwound, so whatever it had started is closed before the message
        // appears.
        std::fprintf(stderr, "kestrava_server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
