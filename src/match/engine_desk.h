// EngineDesk: runs the engine's searches one at a time, and brings their results back to the main thread.
#pragma once

#include "chess/chess_fwd.h"
#include "platform/core/background.h"
#include "platform/core/routine.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace kestrava {

class EngineDesk {
public:
    using Callback = std::function<void(MoveList)>;
    struct Request {
        std::shared_ptr<cgEngine> engine;
        BoardPtr board; // shares nothing with any other board
        bool moveAsWhite = true;
        Callback callback; // only ever touched on the main thread
    };

    // Each calls off the search before it. The second scores one root move a frame, as a routine of `host`.
    void _makeEngineMoveMulti(Request request);
    void _makeEngineMoveMono(Request request, Component& host);
    // A search that is called off delivers nothing, even if it had finished.
    void cancel();
    // Once a frame: gives a finished search's result to the callback of its request.
    void handOver();

    bool busy() const { return callback != nullptr; }
    // From 0 to 1.
    float progress() const { return searched; }

private:
    void deliver(const MoveList& moves);

    Callback callback;
    std::mutex resultLock;
    std::optional<MoveList> result;
    std::atomic<float> searched = 0;
    RoutineHandle steps;
    Worker _engineThread; // last, so that it has stopped before the rest goes
};

} // namespace kestrava
