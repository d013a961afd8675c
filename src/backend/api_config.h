// Where the backend is: the settings of the asset "ApiConfig", which the command line may override.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrava {

struct ApiConfig {
    std::string baseUrl = "https://127.0.0.1:7443/api/v1/";
    std::string refreshTokenUrl = "auth/refresh-access";
    std::string signUpUrl = "auth/sign-up";
    std::string signInUrl = "auth/sign-in";
    std::string forgotPasswordURL = "auth/forgot-password";
    std::string confirmEmailUrl = "account/confirm-email";
    std::string accountInfoUrl = "account/info";
    std::string clanIdUrl = "clans/clan";
    std::string clanBaseUrl = "https://127.0.0.1:7443";

    std::string roomsHost = "127.0.0.1";
    std::uint16_t roomsPort = 7444;
    // The PEM file of a server that made its own certificate.
    std::string trustedCertificate;
    // What stored tokens are encrypted with. Unless both are set, each profile draws its own.
    std::string tokenPassword;
    std::string tokenSalt;

    std::string BaseUrl() const { return baseUrl; }
    std::string RefreshTokenUrl() const { return baseUrl + refreshTokenUrl; }
    std::string SignUpUrl() const { return baseUrl + signUpUrl; }
    std::string SignInUrl() const { return baseUrl + signInUrl; }
    std::string ForgotPasswordURL() const { return baseUrl + forgotPasswordURL; }
    std::string ConfirmEmailUrl() const { return baseUrl + confirmEmailUrl; }
    std::string AccountInfoUrl() const { return baseUrl + accountInfoUrl; }
    std::string ClanIdUrl() const { return clanBaseUrl + "/api/" + clanIdUrl; }
    std::string clanRecordUrl(int userId) const { return ClanIdUrl() + "?userid=" + std::to_string(userId); }

    // Whether the server is on this machine, where its codes go to the terminal and the outbox folder.
    bool isLocal() const;

    // Points every address at "HOST" or "HOST:ACCOUNTS_PORT:ROOMS_PORT". Throws std::invalid_argument.
    void pointAt(std::string_view server);
};

class ApiContext {
public:
    // Loaded at first use; null when the asset is missing or broken.
    static const ApiConfig* Config();
    // The same, but throws an error fit for a player in place of null.
    static const ApiConfig& required();

    // The command line's --server and --trust; an empty one changes nothing. Throws std::invalid_argument.
    static void useServer(std::string_view server, const std::string& trustedCertificate);
    static void use(ApiConfig config);
};

} // namespace kestrava
