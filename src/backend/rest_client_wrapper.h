// Sends requests to the backend with the current access token. On a 401 it refreshes the tokens once and repeats the
// request. A promise resolves with the reply's record, or with none when the reply has no body.
#pragma once

#include "backend/api_records.h"
#include "platform/http/http.h"

namespace kestrava {

inline constexpr const char* senselessAnswer = "The server's answer makes no sense";

class RestClientWrapper {
public:
    static std::map<std::string, std::string> GetAuthHeaders();

    template <class T>
    static Promise<std::optional<T>> AuthorizedGet(const std::string& url) {
        return SendWithRetry<T>({.url = url, .method = "GET", .headers = GetAuthHeaders()});
    }

    template <class T, class Body>
    static Promise<std::optional<T>> AuthorizedPost(const std::string& url, const Body& body) {
        return SendWithRetry<T>(withBody("POST", url, writeRecord(body)));
    }

    template <class T, class Body>
    static Promise<std::optional<T>> AuthorizedPut(const std::string& url, const Body& body) {
        return SendWithRetry<T>(withBody("PUT", url, writeRecord(body)));
    }

    template <class T>
    static Promise<std::optional<T>> SendWithRetry(const HttpRequest& request) {
        Promise<std::optional<T>> reply;
        const auto parse = [reply](const std::string& body) {
            auto record = readRecord<T>(body);
            if (record || body.empty())
                reply.resolve(std::move(record));
            else
                reply.reject(std::make_shared<HttpError>(senselessAnswer));
        };
        sendRefreshingOnce(request).then(parse, reply.rejecter());
        return reply;
    }

private:
    static HttpRequest withBody(const char* method, const std::string& url, std::string json);
    static Promise<std::string> sendRefreshingOnce(const HttpRequest& request);
};

} // namespace kestrava
