/*
 * Turns HTTPS requests into calls on the account service, and their results into JSON. A table
 * from method and path to handler is filled before the server starts and only read afterwards. A
 * handler takes its input from the body through Form, from the query or from the bearer token, and
 * throws a Rejection for what it cannot grant; serve makes the reply of it. Handlers may run on
 * several threads at once and hold the service by reference, so it has to outlive the host.
 */
#include "accounts/rest_host.h"

#include "accounts/account_service.h"
#include "accounts/rejection.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <functional>

namespace kestrava::server {
namespace {

using Json = nlohmann::ordered_json;
using Endpoint = std::function<Json(const Inquiry&)>;
// Keyed by the method, a blank and the path.
using Routes = std::map<std::string, Endpoint>;

constexpr const char* clanPath = "/api/clans/clan";

const Rejection malformed{Status::BadRequest, "The server could not understand the request"};

// Success is read off the result: null means failure. A handler with nothing to tell therefore
// returns an empty object, as null would send success false with status 200.
Json envelope(Json result, const std::string& message = {}, Json errors = Json::array()) {
    // Has to be settled before the result is moved from, which leaves it null.
    const bool success = !result.is_null();
    return {{"result", std::move(result)}, {"success", success}, {"message", message}, {"errors", std::move(errors)}};
}

Reply rejected(const Rejection& rejection) {
    Json errors = Json::array();
    for (const auto& [key, message] : rejection.errors)
        errors.push_back({{"key", key}, {"message", message}, {"innerErrors", Json::array()}});
    return {static_cast<int>(rejection.status), envelope(nullptr, rejection.message, std::move(errors)).dump()};
}

Reply serve(const Routes& routes, const Inquiry& inquiry) {
    // The match is exact, so a known path with another method is answered 404 as well.
    const auto route = routes.find(inquiry.method + " " + inquiry.path);
    if (route == routes.end()) return rejected({Status::NotFound, malformed.message});
    try {
        // The dump stays inside the try because it throws on text that is not valid UTF-8.
        return {200, route->second(inquiry).dump()};
    } catch (const Rejection& rejection) {
        return rejected(rejection);
    } catch (const std::exception& error) {
        // The cause goes to the log alone; the client gets a general text.
        fmt::print(stderr, "kestrava_server: {}\n", error.what());
        return rejected({Status::InternalError, "The server has a problem. Please try again later"});
    }
}

// The answer to a request that was refused before it was read whole.
Reply refused(int status) {
    // A number that Status does not name survives the cast, and gets the general text below with
    // its own status.
    const auto known = static_cast<Status>(status);
    if (known == Status::TooLarge) return rejected({known, "The request is too large"});
    if (known == Status::InternalError) return rejected({known, "The server has a problem. Please try again later"});
    if (known == Status::Unavailable) return rejected({known, "The server is busy. Please try again in a moment"});
    return rejected({known, malformed.message});
}

// The requests that hash a password, on purpose slowly: they take their turns among the addresses that ask.
bool hashesAPassword(const Inquiry& inquiry) {
    // Repeats two keys of the route table by hand. A new route that hashes a password has to be
    // added here too, or it runs among the quick answers.
    return inquiry.method == "POST" &&
           (inquiry.path == "/api/v1/auth/sign-in" || inquiry.path == "/api/v1/auth/sign-up");
}

// A request's body: an object whose members are asked for as texts.
class Form {
public:
    // Parsing does not throw here. A body that is not JSON becomes a discarded value in which no
    // member is found, so it is refused as malformed when the first field is asked for.
    explicit Form(const Inquiry& inquiry) : members(nlohmann::json::parse(inquiry.body, nullptr, false)) {}

    std::string operator[](const char* name) const {
        const auto member = members.find(name);
        if (member == members.end() || !member->is_string()) throw malformed;
        return member->get<std::string>();
    }

private:
    nlohmann::json members;
};

// Takes the whole text or nothing: "12" and "-1" pass, while "12x", " 12", "+12", an empty text
// and 2147483648, which overflows an int, are all malformed.
int toNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) throw malformed;
    return number;
}

// "Bearer abc" yields abc. The scheme is matched exactly, so "bearer abc" does not count as
// carrying a token.
User bearerOf(AccountService& accounts, const Inquiry& inquiry) {
    const std::string_view scheme = "Bearer ";
    const std::string& header = inquiry.authorization;
    return accounts.authenticate(header.starts_with(scheme) ? header.substr(scheme.size()) : "");
}

void addAccountRoutes(Routes& routes, AccountService& accounts) {
    // The stored handler copies serve, which is a temporary of this call. The handlers themselves
    // capture only accounts, which refers to the service and not to a local, so they stay valid
    // after this function returns.
    const auto post = [&](const std::string& path, const std::function<Json(const Form&, const std::string&)>& serve) {
        routes["POST /api/v1/" + path] = [serve](const Inquiry& inquiry) {
            return envelope(serve(Form(inquiry), inquiry.from));
        };
    };
    post("auth/sign-up", [&](const Form& form, const std::string& from) {
        accounts.signUp(form["email"], form["password"], form["username"], from);
        return Json{{"emailConfirmRequired", true}};
    });
    post("account/confirm-email", [&](const Form& form, const std::string& from) {
        accounts.confirmEmail(form["email"], form["token"], from);
        return Json::object();
    });
    post("auth/forgot-password", [&](const Form& form, const std::string& from) {
        accounts.sendResetCode(form["email"], from);
        return Json::object();
    });
    post("auth/sign-in", [&](const Form& form, const std::string& from) {
        const TokenPair pair = accounts.signIn(form["email"], form["password"], from);
        return Json{{"accessToken", pair.access}, {"refreshToken", pair.refresh}, {"requiresTwoFactor", false}};
    });
    post("auth/refresh-access", [&](const Form& form, const std::string&) {
        const std::string access = form["accessToken"];
        const TokenPair pair = accounts.refresh({access, form["refreshToken"]});
        return Json{{"accessToken", pair.access}, {"refreshToken", pair.refresh}};
    });

    routes["GET /api/v1/account/info"] = [&](const Inquiry& inquiry) {
        const User user = bearerOf(accounts, inquiry);
        // A user without a clan is sent as clanId -1. The picture, wallet address and rank are the
        // same for everybody.
        return envelope({{"id", user.id},
                         {"username", user.name},
                         {"email", user.email},
                         {"imageUrl", ""},
                         {"primaryWalletAddress", ""},
                         {"rank", 0},
                         {"clanId", user.clan.value_or(-1)}});
    };
}

// A user has at most one clan record, which shares the user's id. Successful replies are not enveloped.
void addClanRoutes(Routes& routes, AccountService& accounts) {
    // Static because the handlers below outlive this function in the table: a local captured by
    // reference would be gone by the first request. User 7 in clan 3 is sent with id 7 as a
    // number, but userId "7" and clan "3" as texts.
    static const auto record = [](const User& user, int clan) {
        return Json{{"id", user.id}, {"userId", std::to_string(user.id)}, {"clan", std::to_string(clan)}};
    };
    static const auto requireOwner = [](const User& user, const std::string& userId) {
        if (toNumber(userId) != user.id) throw Rejection{Status::Forbidden, "That clan record is another player's"};
    };
    const auto read = [&](const Inquiry& inquiry) {
        const User user = bearerOf(accounts, inquiry);
        const auto userId = inquiry.query.find("userid");
        // Without the parameter the empty text fails in toNumber, so the answer is 400 and not
        // 403.
        requireOwner(user, userId == inquiry.query.end() ? std::string() : userId->second);
        if (!user.clan) throw Rejection{Status::NotFound, "No clan has been chosen yet"};
        return record(user, *user.clan);
    };
    const auto write = [&](const Inquiry& inquiry) {
        // The token is checked before the body is looked at, and the owner before anything is
        // stored.
        const User user = bearerOf(accounts, inquiry);
        const Form form(inquiry);
        requireOwner(user, form["userId"]);
        const int clan = toNumber(form["clan"]);
        accounts.setClan(user.id, clan);
        return record(user, clan);
    };
    routes[std::string("GET ") + clanPath] = read;
    routes[std::string("POST ") + clanPath] = write;
    routes[std::string("PUT ") + clanPath] = write;
}

Routes routesOf(AccountService& accounts) {
    Routes routes;
    addAccountRoutes(routes, accounts);
    addClanRoutes(routes, accounts);
    return routes;
}

} // namespace

RestHost::RestHost(AccountService& accounts, const CertificateFiles& files, const std::string& address,
                   std::uint16_t port, HttpsLimits limits)
    : server(
          files, address, port, limits,
          [routes = routesOf(accounts)](const Inquiry& inquiry) { return serve(routes, inquiry); }, refused,
          hashesAPassword) {}

} // namespace kestrava::server
