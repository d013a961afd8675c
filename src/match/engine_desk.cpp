/*
 * Runs a search on the worker thread or as a routine of the host, and brings its moves back by way
 * of one guarded slot. Both kinds end in deliver(), which fills the slot; the next handOver()
 * empties it and calls the request's callback. Starting either kind first calls cancel(), so one
 * callback at most is waiting.
 */
#include "match/engine_desk.h"

#include "chess/engine.h"
#include "platform/core/component.h"
#include "platform/core/log.h"

namespace kestrava {
namespace {

Routine stepOnceAFrame(std::shared_ptr<cgEngine> /*keptAlive*/, cgEngine::Step step) {
    while (step()) co_await nextFrame();
}

} // namespace

void EngineDesk::_makeEngineMoveMulti(Request request) {
    cancel();
    callback = std::move(request.callback);
    _engineThread.start(
        [this, engine = request.engine, board = request.board, white = request.moveAsWhite](std::stop_token stop) {
            engine->makeMove(
                board, white, [this](const MoveList& moves) { deliver(moves); },
                [this](float share) { searched = share; }, stop);
        });
}

void EngineDesk::_makeEngineMoveMono(Request request, Component& host) {
    cancel();
    callback = std::move(request.callback);
    const auto starter = [&](cgEngine::Step step) {
        steps = host.startRoutine(stepOnceAFrame(request.engine, std::move(step)));
    };
    const auto complete = [this](const MoveList& moves) {
        Log::debug("Callback and added moves: {}", moves.size());
        deliver(moves);
    };
    request.engine->makeMoveMono(starter, request.board, request.moveAsWhite, complete,
                                 [this](float share) { searched = share; });
}

void EngineDesk::deliver(const MoveList& moves) {
    const std::scoped_lock lock(resultLock);
    result = moves;
}

void EngineDesk::cancel() {
    // Both kinds of search are told to stop before the slot is emptied, so that a result they left
    // until then is dropped too.
    _engineThread.cancel();
    steps.stop();
    callback = nullptr;
    result.reset();
    searched = 0;
}

void EngineDesk::handOver() {
    std::unique_lock lock(resultLock);
    std::optional<MoveList> moves = std::exchange(result, std::nullopt);
    lock.unlock();
    // The callback is cleared before it runs and the lock is already free, so it may ask for the
    // next search.
    if (moves) std::exchange(callback, nullptr)(std::move(*moves));
}

} // namespace kestrava
