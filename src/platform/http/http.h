// HTTPS requests that never hold up a frame. The server's certificate and host name are always verified, and nothing
// of a request or its reply is logged.
#pragma once

#include "platform/http/promise.h"

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>

namespace kestrava {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    std::optional<std::string> body;
    std::string contentType;
};

// A status of 400 or more, or no usable reply. Its message is fit for a player.
struct HttpError : std::runtime_error {
    explicit HttpError(const std::string& message, int status = 0, std::string body = {})
        : std::runtime_error(message), status(status), body(std::move(body)) {}

    int status; // 0 when there was no reply
    std::string body;
};

namespace Http {

struct Settings {
    // A PEM file to trust beside the system's authorities, for a server that made its own certificate.
    std::string trustedCertificate;
    // Real time, for the whole exchange.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(15);
};

Settings& settings();

// Settles at the start of a later frame, with the reply's body or an HttpError. resetWorld() abandons it.
Promise<std::string> send(const HttpRequest& request);

} // namespace Http
} // namespace kestrava
