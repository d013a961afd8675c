// An HTTPS server on loopback that answers what a test tells it to, and remembers what it was asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrava {

class ScriptedServer {
public:
    struct Request {
        std::string method;
        std::string target; // the path and the query
        std::string authorization;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
    };
    // Called on the server's threads, perhaps on several at once.
    using Script = std::function<Reply(const Request&)>;

    // It makes a certificate for that name, whatever its real address.
    explicit ScriptedServer(const std::string& certifiedName = "127.0.0.1");
    ~ScriptedServer();

    // Both forget the requests so far. The replies are used in order, the last one from then on.
    void play(Script script);
    void play(std::vector<Reply> replies);

    std::vector<Request> requests() const;

    // As the game's --server and --trust take them.
    std::string address() const;
    std::string certificate() const;
    std::string url() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace kestrava
