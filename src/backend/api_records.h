// The bodies of the backend's requests and replies, and their JSON form.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

struct ApiError {
    std::string message;
};

// The envelope around every reply but those of the clan endpoint.
template <class T>
struct ApiResponse {
    std::optional<T> result;
    bool success = false;
    std::string message;
    std::vector<ApiError> errors;
};

struct ApiValidationException : std::runtime_error {
    explicit ApiValidationException(std::vector<ApiError> errors = {})
        : std::runtime_error("Something went wrong"), Errors(std::move(errors)) {}

    std::vector<ApiError> Errors;
};

struct SignUpRequest {
    std::string email;
    std::string password;
    std::string username;
};

struct SignUpResponse {};

struct SignInRequest {
    std::string email;
    std::string password;
};

struct TokenPair {
    std::string accessToken;
    std::string refreshToken;

    bool operator==(const TokenPair&) const = default;
};

using SignInResponse = TokenPair;
using RefreshTokenRequest = TokenPair;
using RefreshTokenResponse = TokenPair;

struct ForgotPasswordRequest {
    std::string email;
};

struct ForgotPasswordResponse {};

struct ConfirmEmailRequest {
    std::string email;
    std::string token; // the mailed code
};

struct ConfirmEmailResponse {};

struct AccountInfoResponse {
    int id = 0;
    std::string username;
    std::string email;
    int clanId = 0;
};

struct GetClanIdResponse {
    int id = 0;
    std::string userId;
    std::string clan;

    // -1, none, unless `clan` is the decimal index of a clan.
    int clanIndex() const;
};

struct PostClanIdRequest {
    PostClanIdRequest() = default;
    PostClanIdRequest(int userId, int clan) : userId(std::to_string(userId)), clan(std::to_string(clan)) {}

    std::string userId;
    std::string clan;
};

// The index itself when it names a clan, else -1.
int clanIndexOrNone(int index);

enum class NameMatching { Exact, AnyCase };

// These two exist for the records above, and for the envelopes of those that come in one.
template <class Record>
std::string writeRecord(const Record& record);

// None when the text is not JSON. A member that is missing or of another type keeps its default.
template <class Record>
std::optional<Record> readRecord(std::string_view text, NameMatching names = NameMatching::Exact);

} // namespace kestrava
