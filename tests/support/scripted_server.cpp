#include "support/scripted_server.h"

#include "accounts/certificate.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <httplib.h>

namespace kestrava {

struct ScriptedServer::State {
    explicit State(const std::string& name) : files(server::ownCertificate(folder.path(), {name})) {}

    void serve(const httplib::Request& incoming, httplib::Response& response) {
        const Request request{incoming.method, incoming.target, incoming.get_header_value("Authorization"),
                              incoming.body};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const Script current = script;
        lock.unlock();

        const Reply reply = current(request);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    TemporaryFolder folder;
    server::CertificateFiles files;
    httplib::SSLServer server{files.certificate.c_str(), files.key.c_str()};
    int port = server.bind_to_any_port("127.0.0.1");
    std::mutex mutex;
    Script script;
    std::vector<Request> requests;
    std::jthread listener;
};

ScriptedServer::ScriptedServer(const std::string& certifiedName) : state(std::make_unique<State>(certifiedName)) {
    if (state->port < 0) throw std::runtime_error("cannot listen on loopback");
    play({Reply{}});
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state->serve(request, response);
    };
    state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state->listener = std::jthread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    state->server.stop();
    state->listener.join();
}

void ScriptedServer::play(Script script) {
    const std::lock_guard lock(state->mutex);
    state->script = std::move(script);
    state->requests.clear();
}

void ScriptedServer::play(std::vector<Reply> replies) {
    const auto used = std::make_shared<std::atomic<std::size_t>>();
    play([replies = std::move(replies), used](const Request&) {
        return replies[std::min((*used)++, replies.size() - 1)];
    });
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

std::string ScriptedServer::address() const {
    return fmt::format("127.0.0.1:{0}:{0}", state->port);
}

std::string ScriptedServer::certificate() const {
    return state->files.certificate;
}

std::string ScriptedServer::url() const {
    return fmt::format("https://127.0.0.1:{}/", state->port);
}

} // namespace kestrava
