// Sends named calls to the players of the room, and runs those that arrive. A scene has one.
//
//     view->receive<std::int32_t>("Promote", [this](int sender, std::int32_t piece) { ... });
//     view->send("Promote", Audience::All, Keeping::Kept, queen);
//
// Calls run in the order in which they arrived. One that is unknown, or whose arguments are not exactly of the
// receiver's types, is logged and dropped; whether its sender may make it is for the receiver to check.
#pragma once

#include "platform/realtime/room_client.h"
#include "platform/realtime/values.h"

#include <utility>

namespace kestrava {

// With All, the sender runs the call inside send().
enum class Audience { All, Others };

// The room keeps a Kept call for whoever joins or rejoins later.
enum class Keeping { Unkept, Kept };

class RemoteCallView : public Component {
public:
    explicit RemoteCallView(RoomClient& client = RoomClient::shared()) : client(&client) {}

    // `run` takes the sender's actor number, then the arguments. While `ready` is false, an arrived call of this name
    // waits, and so does every call behind it: a move can wait for the end of the turn before. A call that the waiting
    // depends on, such as the choice that lets a turn end, must have no such condition. Our own calls never wait.
    //
    // Receivers last as long as the view, so register them from a component on the view's own object.
    template <class... Args>
    void receive(std::string name, auto run, std::function<bool()> ready = {}) {
        const auto unpack = [run](int sender, const wire::Values& arguments) {
            return arguments.size() == sizeof...(Args) &&
                   runWith<Args...>(run, sender, arguments, std::index_sequence_for<Args...>{});
        };
        (*receivers)[std::move(name)] = {unpack, std::move(ready)};
    }

    // Works while the line is down too. Without a room it does nothing and returns false.
    template <class... Args>
    bool send(const std::string& name, Audience audience, Keeping keeping, const Args&... arguments) {
        return sendValues(name, audience, keeping, {toValue(arguments)...});
    }

    bool hasWaitingCalls() const { return client->nextCall() != nullptr; }
    // While a receiver runs: whether its call was made before this player first came into the room, and kept there
    // for whoever came later. Never for a call of our own.
    bool callPredatesArrival() const { return runningSerial != 0 && runningSerial <= client->arrivalSerial(); }
    // While a receiver runs: the serial of its call in the room; 0 for our own.
    std::int32_t runningCallSerial() const { return runningSerial; }

private:
    struct Receiver {
        // False when the arguments do not fit.
        std::function<bool(int sender, const wire::Values&)> run;
        std::function<bool()> ready;
    };

    template <class... Args, std::size_t... index>
    static bool runWith(const auto& run, int sender, [[maybe_unused]] const wire::Values& arguments,
                        std::index_sequence<index...>) {
        [[maybe_unused]] const std::tuple<std::optional<Args>...> typed{fromValue<Args>(arguments[index])...};
        if (!(std::get<index>(typed) && ...)) return false;
        run(sender, *std::get<index>(typed)...);
        return true;
    }

    void onFrame() override;
    bool sendValues(const std::string& name, Audience audience, Keeping keeping, const wire::Values& arguments);
    bool isReadyFor(const std::string& name) const;
    void run(int sender, const std::string& name, const wire::Values& arguments);

    RoomClient* client;
    Uncopied<std::map<std::string, Receiver>> receivers;
    // Of the arrived call that runs; 0 for our own.
    std::int32_t runningSerial = 0;
};

} // namespace kestrava
