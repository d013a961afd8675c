// The engine's replies and hints.
#include "chess/board.h"
#include "chess/engine.h"
#include "match/chess_board_script.h"
#include "match/square_script.h"
#include "platform/core/chance.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace kestrava {
namespace {

constexpr std::size_t openingMoves = 10; // both sides counted
constexpr int openingSpill = 200;        // a fifth of a pawn
constexpr Color hintColor{0, 0.5f, 0, 1};

} // namespace

// The engine gets a duplicate, so its search can't disturb the board in play. Its answer comes
// back through _engineCallback.
void cgChessBoardScript::askEngineIfToMove() {
    if (_gameEnded || online() || humanPlays(whiteTurnToMove)) return;
    MakeEngineMove(_abstractBoard->duplicate(), whiteTurnToMove,
                   [this](MoveList moves) { _engineCallback(std::move(moves)); });
}

void cgChessBoardScript::SuggestMove() {
    if (!playerCanMove() || turnUnderWay()) return;
    MakeEngineMove(_abstractBoard->duplicate(), whiteTurnToMove,
                   [this](const MoveList& moves) { _engineSuggestion(moves); });
}

// Replies and hints share one request, so a new one first calls off whatever is waiting or
// running.
void cgChessBoardScript::MakeEngineMove(BoardPtr board, bool moveAsWhiteP, EngineDesk::Callback callback) {
    callOffEngine();
    engineRequest = startRoutine(WaitMakeEngineMove(std::move(board), moveAsWhiteP, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine cgChessBoardScript::WaitMakeEngineMove(BoardPtr board, bool moveAsWhiteP, EngineDesk::Callback callback) {
    co_await until([this] { return !figureMoving() && !promotionPending(); });
    _engine->log = [](const std::string& line) { Log::debug("{}", line); };
    EngineDesk::Request request{_engine, board, moveAsWhiteP, callback};
    useMultiThreading ? engineDesk->_makeEngineMoveMulti(request) : engineDesk->_makeEngineMoveMono(request, *this);
}

// Both steps are needed: the request may still be waiting for a figure to stop, or the desk may
// already be searching.
void cgChessBoardScript::callOffEngine() {
    engineRequest.stop();
    engineDesk->cancel();
}

// Measures from the first move, and the limit itself is out: with 350 in front and a spill of 200,
// values from 151 to 549 stay. An empty list gives an empty one.
MoveList cgChessBoardScript::_findAllMovesNear(const MoveList& moves, int spill) {
    MoveList near;
    std::ranges::copy_if(moves, std::back_inserter(near),
                         [&](const MovePtr& move) { return std::abs(move->val - moves.front()->val) < spill; });
    return near;
}

// The turn may have changed since the question, so it is checked again. An illegal candidate is
// dropped and the choice made anew; when none is left, the position is tested for its end.
void cgChessBoardScript::_engineCallback(MoveList moves) {
    if (_gameEnded || playerCanMove()) return;
    while (!moves.empty()) {
        const bool varies = randomizeEarlyEngineMoves && GetMoves().size() < openingMoves;
        // The count serves as the length of a prefix, which suits a list ordered by value. Values
        // 120, 40 and -90 differ from the first by 0, 80 and 210, so one of the first two is
        // played.
        const int choices = varies ? static_cast<int>(_findAllMovesNear(moves, openingSpill).size()) : 1;
        const auto candidate = moves.begin() + (varies ? Chance::below(choices) : 0);
        if (_abstractBoard->verifyLegality(*candidate)) return _makeMove(*candidate);
        moves.erase(candidate);
    }
    _checkGameOver();
}

// Shows the first legal move only, and nothing if the player's turn has passed meanwhile.
void cgChessBoardScript::_engineSuggestion(const MoveList& moves) {
    if (!playerCanMove()) return;
    for (const MovePtr& move : moves) {
        if (!_abstractBoard->verifyLegality(move)) continue;
        squareAt(move->from)->highlightTemporarily(hintColor);
        return squareAt(move->to)->highlightTemporarily(hintColor);
    }
}

void cgChessBoardScript::showEngineProgress() {
    if (!engineProgressBar) return;
    engineProgressBar->setActive(engineThinking());
    if (engineThinking()) engineProgressBar->findChild("Fill")->get<Image>()->fill = engineDesk->progress();
}

} // namespace kestrava
