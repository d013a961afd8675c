// Thrown when a request cannot be granted. Its texts are shown to the player.
#pragma once

#include <string>
#include <vector>

namespace kestrava::server {

enum class Status {
    BadRequest = 400,
    // Makes the game refresh its tokens and try again, so it is never the answer to a wrong password.
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    LengthRequired = 411,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    // Too many requests that hash a password wait already.
    Unavailable = 503,
};

struct FieldError {
    std::string key;
    std::string message;
};

struct Rejection {
    Status status = Status::BadRequest;
    std::string message;
    std::vector<FieldError> errors;
};

} // namespace kestrava::server
