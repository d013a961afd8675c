/*
 * Runs HTTPS requests through one libcurl multi handle that is polled at the start of each frame,
 * so no thread waits for a reply. send() checks the headers and starts a transfer, which gathers
 * the reply's body. Once libcurl reports it done, the transfer settles its promise and is
 * destroyed. A reset destroys the running transfers without settling them.
 */
#include "platform/http/http.h"

#include "platform/core/background.h"
#include "platform/core/frame.h"
#include "platform/core/lasting.h"
#include "platform/core/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

namespace kestrava::Http {
namespace {

// The limit for one reply's body, which is held in memory as a whole. A body of exactly this size
// still passes.
constexpr std::size_t maxReplyBytes = std::size_t{1024} * 1024;

// These words become the HttpError's message; libcurl's own, more technical text goes to the log
// only.
const char* explain(CURLcode result) {
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT: return "The server did not answer in time";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return "The server's certificate is not trusted";
    default: return "The server cannot be reached";
    }
}

// A proxy named by the environment cannot reach a server on this machine.
std::string hostsWithoutProxy() {
    const char* others = std::getenv("no_proxy");
    if (!others) others = std::getenv("NO_PROXY");
    // A lone "*" turns the proxy off for every host. libcurl knows it only when it stands alone,
    // so nothing may be put before it.
    if (others && std::string_view(others) == "*") return others;
    return std::string("localhost,127.0.0.1,") + (others ? others : "");
}

// A line break in a name or value would end the header there, and the rest would go out as a line
// of its own.
bool breaksLine(const std::pair<const std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// One request with its libcurl handle, header list and growing body. libcurl holds a pointer to
// the body, so the object must stay where it was made: it cannot be copied, and its owner keeps it
// behind a unique_ptr.
class Transfer {
public:
    Transfer(CURLM* pool, const HttpRequest& request) : pool(pool) {
        for (const auto& [name, value] : request.headers) addHeader(name, value);
        // The size is set before the body because libcurl copies the body at once and, without a
        // size, would stop at the first null byte. Setting a body also selects POST, which the
        // custom method then renames.
        if (request.body) {
            addHeader("Content-Type", request.contentType);
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        set(CURLOPT_HTTPHEADER, headers);
        set(CURLOPT_PROTOCOLS_STR, "https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings().trustedCertificate.empty()) set(CURLOPT_CAINFO, settings().trustedCertificate.c_str());
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings().timeLimit.count()));
        // Else giving up would wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::append);
        set(CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(pool, handle);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle leaves the pool before it is cleaned up, and the headers go last because the
        // handle refers to them until then.
        curl_multi_remove_handle(pool, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    // Runs once, as it moves the body out. libcurl counts a 404 as a success, so the status is
    // checked separately, and the body goes along with the error.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            Log::warning("{}: {}", explain(result), curl_easy_strerror(result));
            reply.reject(std::make_shared<HttpError>(explain(result)));
        } else if (status >= 400) {
            reply.reject(std::make_shared<HttpError>(fmt::format("The server refused the request ({})", status),
                                                     static_cast<int>(status), std::move(body)));
        } else {
            reply.resolve(std::move(body));
        }
    }

    CURL* const handle = curl_easy_init();
    Promise<std::string> reply;

private:
    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& text = *static_cast<std::string*>(target);
        // Any return value other than the count makes libcurl break off the transfer. finish()
        // then gets a write error, which explain() covers with its default text.
        if (text.size() + count > maxReplyBytes) return CURL_WRITEFUNC_ERROR;
        text.append(bytes, count);
        return count;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(handle, option, value); }
    void addHeader(const std::string& name, const std::string& value) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }

    CURLM* pool;
    curl_slist* headers = nullptr;
    std::string body;
};

class Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        pool = curl_multi_init();
        frameStage(FrameStage::Begin).add([this] { poll(); });
        // Destroying a transfer takes its handle out of the pool, so no callback of an abandoned
        // request is called later.
        frameStage(FrameStage::Reset).add([this] { running.clear(); });
    }

    Promise<std::string> start(const HttpRequest& request) {
        auto transfer = std::make_unique<Transfer>(pool, request);
        // The key is libcurl's handle, since that is how poll() learns which transfer has ended.
        return running.emplace(transfer->handle, std::move(transfer)).first->second->reply;
    }

private:
    void poll() {
        if (running.empty()) return;
        int count = 0;
        curl_multi_perform(pool, &count);
        // The transfer is taken out of the map before it finishes, so callbacks may start new
        // requests meanwhile. The extracted node keeps it alive until finish() returns, then
        // destroys it.
        while (const CURLMsg* message = curl_multi_info_read(pool, &count))
            running.extract(message->easy_handle).mapped()->finish(message->data.result);
    }

    CURLM* pool = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
};

} // namespace

Settings& settings() {
    return lasting<Settings>();
}

Promise<std::string> send(const HttpRequest& request) {
    if (std::ranges::none_of(request.headers, breaksLine)) return lasting<Transfers>().start(request);

    Promise<std::string> refused;
    // The captured copy shares its state with the promise returned below, so rejecting it reaches
    // the caller.
    postToMainThread([refused] { refused.reject(std::make_shared<HttpError>("The request is not valid")); });
    return refused;
}

} // namespace kestrava::Http
