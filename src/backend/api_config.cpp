/*
 * Reads the server settings from an asset at first use and keeps them for the run, unless a server
 * or certificate given at the start overrides them. Loaded and overridden settings both pass
 * through use(), which keeps the holder and the HTTP layer's certificate in step. Callers reach
 * them through Config(), which may give null, or required(), which throws instead.
 */
#include "backend/api_config.h"

#include "platform/assets/json_asset.h"
#include "platform/core/frame.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/http/http.h"
#include "wire/messages.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kestrava {

// A setting absent from the JSON keeps the default of its member; one of the wrong type throws,
// which Config() catches. A new setting must be named here too, or it is not read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ApiConfig, baseUrl, refreshTokenUrl, signUpUrl, signInUrl,
                                                forgotPasswordURL, confirmEmailUrl, accountInfoUrl, clanIdUrl,
                                                clanBaseUrl, roomsHost, roomsPort, trustedCertificate, tokenPassword,
                                                tokenSalt)

namespace {

constexpr const char* assetKey = "data/ApiConfig";

// The server that a run of the game was pointed at is that run's: the next one reads the shipped settings again.
struct ConfigHolder {
    ConfigHolder() {
        // The callback holds this, so the holder must stay at its address for as long as the stage
        // can run.
        frameStage(FrameStage::Reset).add([this] {
            loaded = false;
            config.reset();
        });
    }

    bool loaded = false;
    std::optional<ApiConfig> config;
};

bool isHostLetter(unsigned char letter) {
    return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
}

// Takes ":PORT" off the front of the text.
bool takePort(std::string_view& text, std::uint16_t& port) {
    // ":7443:7444" yields 7443 and leaves ":7444". A port of 0 or above 65535 fails, and letters
    // after the digits stay behind for the caller to refuse.
    if (!text.starts_with(':')) return false;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), port);
    text.remove_prefix(end - text.data());
    return error == std::errc{} && port != 0;
}

} // namespace

bool ApiConfig::isLocal() const {
    // The colon ends the host, so a longer name that merely begins with "localhost" does not
    // count.
    return baseUrl.starts_with("https://127.0.0.1:") || baseUrl.starts_with("https://localhost:");
}

void ApiConfig::pointAt(std::string_view server) {
    const std::string_view host = server.substr(0, server.find(':'));
    std::string_view ports = server.substr(host.size());
    std::uint16_t accounts = wire::defaultAccountsPort;
    std::uint16_t rooms = wire::defaultRoomsPort;
    // Ports come as a pair or not at all: "host:7443" fails at the second takePort. Everything is
    // checked before the first member changes, so a throw leaves the settings as they were.
    const bool portsAreSound = ports.empty() || (takePort(ports, accounts) && takePort(ports, rooms) && ports.empty());
    if (host.empty() || !std::ranges::all_of(host, isHostLetter) || !portsAreSound)
        throw std::invalid_argument(fmt::format("\"{}\" is neither HOST nor HOST:ACCOUNTS_PORT:ROOMS_PORT", server));

    clanBaseUrl = fmt::format("https://{}:{}", host, accounts);
    baseUrl = clanBaseUrl + "/api/v1/";
    roomsHost = host;
    roomsPort = rooms;
}

const ApiConfig* ApiContext::Config() {
    auto& holder = lasting<ConfigHolder>();
    // Marked as loaded before the attempt, so a missing or broken asset is logged once and not at
    // every call.
    if (!std::exchange(holder.loaded, true)) {
        try {
            if (Assets::exists<JsonAsset>(assetKey))
                use(Assets::get<JsonAsset>(assetKey)->json.get<ApiConfig>());
            else
                Log::error("ApiConfig not found in Resources!");
        } catch (const std::exception&) {
            // The parser's own message may quote the token password.
            Log::error("ApiConfig is not valid JSON, or one of its settings has the wrong type");
        }
    }
    // Points into the holder, so it must not be kept past the Reset stage.
    return holder.config ? &*holder.config : nullptr;
}

const ApiConfig& ApiContext::required() {
    if (!Config()) throw std::runtime_error("No server is set up");
    return *Config();
}

void ApiContext::useServer(std::string_view server, const std::string& trustedCertificate) {
    // Without settings, a certificate alone must not bring the default server into being; a named
    // server may, starting from the defaults.
    if (server.empty() && !Config()) return;
    ApiConfig config = Config() ? *Config() : ApiConfig{};
    if (!server.empty()) config.pointAt(server);
    if (!trustedCertificate.empty()) config.trustedCertificate = trustedCertificate;
    use(std::move(config));
}

void ApiContext::use(ApiConfig config) {
    Http::settings().trustedCertificate = config.trustedCertificate;
    auto& holder = lasting<ConfigHolder>();
    // Keeps a later Config() from reading the asset over these settings.
    holder.loaded = true;
    holder.config = std::move(config);
}

} // namespace kestrava
