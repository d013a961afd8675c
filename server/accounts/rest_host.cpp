#include "accounts/rest_host.h"

#include "accounts/account_service.h"
#include "accounts/rejection.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace kestrava::server {
namespace {

using Json = nlohmann::ordered_json;
using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

constexpr std::size_t maxBodyBytes = 4096;
constexpr const char* clanPath = "/api/clans/clan";

const Rejection malformed{Status::BadRequest, "The server could not understand the request"};

Json envelope(Json result, const std::string& message = {}, Json errors = Json::array()) {
    const bool success = !result.is_null();
    return {{"result", std::move(result)}, {"success", success}, {"message", message}, {"errors", std::move(errors)}};
}

void answer(Response& response, const Json& body) {
    response.set_header("Cache-Control", "no-store");
    response.set_content(body.dump(), "application/json");
}

void reject(Response& response, const Rejection& rejection) {
    Json errors = Json::array();
    for (const auto& [key, message] : rejection.errors)
        errors.push_back({{"key", key}, {"message", message}, {"innerErrors", Json::array()}});
    response.status = static_cast<int>(rejection.status);
    answer(response, envelope(nullptr, rejection.message, std::move(errors)));
}

// Makes a handler of a function from the request to the reply's body.
httplib::Server::Handler endpoint(std::function<Json(const Request&)> serve) {
    return [serve = std::move(serve)](const Request& request, Response& response) {
        try {
            answer(response, serve(request));
        } catch (const Rejection& rejection) {
            reject(response, rejection);
        } catch (const std::exception& error) {
            fmt::print(stderr, "kestrava_server: {}\n", error.what());
            reject(response, {Status::InternalError, "The server has a problem. Please try again later"});
        }
    };
}

// A request's body: an object whose members are asked for as texts.
class Form {
public:
    explicit Form(const Request& request) : members(nlohmann::json::parse(request.body, nullptr, false)) {}

    std::string operator[](const char* name) const {
        const auto member = members.find(name);
        if (member == members.end() || !member->is_string()) throw malformed;
        return member->get<std::string>();
    }

private:
    nlohmann::json members;
};

int toNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) throw malformed;
    return number;
}

User bearerOf(AccountService& accounts, const Request& request) {
    const std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return accounts.authenticate(header.starts_with(scheme) ? header.substr(scheme.size()) : "");
}

void addAccountRoutes(httplib::Server& server, AccountService& accounts) {
    const auto post = [&](const std::string& path, const std::function<Json(const Form&)>& serve) {
        server.Post("/api/v1/" + path,
                    endpoint([serve](const Request& request) { return envelope(serve(Form(request))); }));
    };
    post("auth/sign-up", [&](const Form& form) {
        accounts.signUp(form["email"], form["password"], form["username"]);
        return Json{{"emailConfirmRequired", true}};
    });
    post("account/confirm-email", [&](const Form& form) {
        accounts.confirmEmail(form["email"], form["token"]);
        return Json::object();
    });
    post("auth/forgot-password", [&](const Form& form) {
        accounts.sendResetCode(form["email"]);
        return Json::object();
    });
    post("auth/sign-in", [&](const Form& form) {
        const TokenPair pair = accounts.signIn(form["email"], form["password"]);
        return Json{{"accessToken", pair.access}, {"refreshToken", pair.refresh}, {"requiresTwoFactor", false}};
    });
    post("auth/refresh-access", [&](const Form& form) {
        const std::string access = form["accessToken"];
        const TokenPair pair = accounts.refresh({access, form["refreshToken"]});
        return Json{{"accessToken", pair.access}, {"refreshToken", pair.refresh}};
    });

    const auto info = [&](const Request& request) {
        const User user = bearerOf(accounts, request);
        return envelope({{"id", user.id},
                         {"username", user.name},
                         {"email", user.email},
                         {"imageUrl", ""},
                         {"primaryWalletAddress", ""},
                         {"rank", 0},
                         {"clanId", user.clan.value_or(-1)}});
    };
    server.Get("/api/v1/account/info", endpoint(info));
}

// A user has at most one clan record, which shares the user's id. Successful replies are not enveloped.
void addClanRoutes(httplib::Server& server, AccountService& accounts) {
    static const auto record = [](const User& user, int clan) {
        return Json{{"id", user.id}, {"userId", std::to_string(user.id)}, {"clan", std::to_string(clan)}};
    };
    static const auto requireOwner = [](const User& user, const std::string& userId) {
        if (toNumber(userId) != user.id) throw Rejection{Status::Forbidden, "That clan record is another player's"};
    };
    const auto read = [&](const Request& request) {
        const User user = bearerOf(accounts, request);
        requireOwner(user, request.get_param_value("userid"));
        if (!user.clan) throw Rejection{Status::NotFound, "No clan has been chosen yet"};
        return record(user, *user.clan);
    };
    const auto write = [&](const Request& request) {
        const User user = bearerOf(accounts, request);
        const Form form(request);
        requireOwner(user, form["userId"]);
        const int clan = toNumber(form["clan"]);
        accounts.setClan(user.id, clan);
        return record(user, clan);
    };
    server.Get(clanPath, endpoint(read)).Post(clanPath, endpoint(write)).Put(clanPath, endpoint(write));
}

// The library bounds only a body whose length is declared and that is not compressed.
Handled refuseUnboundedBody(const Request& request, Response& response) {
    const bool bounded = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
                         (request.method == "GET" || request.has_header("Content-Length"));
    if (bounded) return Handled::Unhandled;
    reject(response, {Status::LengthRequired, malformed.message});
    return Handled::Handled;
}

// Puts the library's own refusals in the envelope.
void envelopeRefusal(const Request&, Response& response) {
    if (!response.body.empty()) return;
    const auto status = static_cast<Status>(response.status);
    reject(response, {status, status == Status::TooLarge ? "The request is too large" : malformed.message});
}

} // namespace

RestHost::RestHost(AccountService& accounts, const CertificateFiles& files, const std::string& address,
                   std::uint16_t port)
    : server(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str())) {
    if (!server->is_valid())
        throw std::runtime_error(fmt::format("cannot use {} with {}", files.certificate.string(), files.key.string()));

    addAccountRoutes(*server, accounts);
    addClanRoutes(*server, accounts);
    server->set_pre_routing_handler(refuseUnboundedBody);
    server->set_error_handler(httplib::Server::Handler(envelopeRefusal));
    server->set_payload_max_length(maxBodyBytes);
    // An idle connection would occupy one of the few threads.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const int bound = port == 0 ? server->bind_to_any_port(address) : server->bind_to_port(address, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}, TCP port {}", address, port));
    boundPort = static_cast<std::uint16_t>(bound);

    listener = std::jthread([this] { server->listen_after_bind(); });
    // Until then a stop would go unheard.
    while (!server->is_running()) std::this_thread::yield();
}

RestHost::~RestHost() {
    server->stop();
}

} // namespace kestrava::server
