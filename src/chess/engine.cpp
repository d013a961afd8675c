/*
 * Chooses a move by alpha-beta search, cut into steps so that it can run in one go or a bit at a
 * time. prepare() stores a request, and step() takes it through listing the root moves, scoring
 * one of them per call, and completing, when the sorted moves go to the callback. The search plays
 * and takes back moves on the caller's board itself, so nothing else may change that board between
 * the start and the end of a step.
 */
#include "chess/engine.h"

#include "chess/board.h"
#include "chess/value_modifiers.h"

#include <algorithm>
#include <limits>

namespace kestrava {
namespace {

// The search compares scores but does not negate them, so even the lowest int can serve as a
// bound.
constexpr int lowestScore = std::numeric_limits<int>::min();
constexpr int highestScore = std::numeric_limits<int>::max();
constexpr std::size_t mostEndGameMoves = 9;

} // namespace

// Returns when the request is over, after the callback has run on this same thread. A stopped
// request ends without the callback and leaves `finished` false.
void cgEngine::makeMove(BoardPtr board, bool moveAsWhiteP, CompleteCallback complete, ProgressCallback progress,
                        std::stop_token stop) {
    if (log) log("engine making move");
    prepare(std::move(board), moveAsWhiteP, std::move(complete), std::move(progress), std::move(stop));
    while (step()) {
    }
}

void cgEngine::makeMoveMono(const RoutineStarter& starter, BoardPtr board, bool moveAsWhiteP, CompleteCallback complete,
                            ProgressCallback progress) {
    prepare(std::move(board), moveAsWhiteP, std::move(complete), std::move(progress), {});
    // A later request raises `requestCount`, so an older routine ends at its next call instead of
    // stepping the new request. The routine holds `this`, so the engine must outlive it.
    starter([this, request = requestCount] { return request == requestCount && step(); });
}

void cgEngine::Update() {
    if (_board) boardStatesExamined = _board->moveCount;
}

void cgEngine::prepare(BoardPtr board, bool moveAsWhiteP, CompleteCallback complete, ProgressCallback progress,
                       std::stop_token stop) {
    finished = false;
    _board = std::move(board);
    moveAsWhite = moveAsWhiteP;
    _callback = std::move(complete);
    progressCallback = std::move(progress);
    stopToken = std::move(stop);
    stage = Stage::Waiting;
    ++requestCount;
}

// Returns whether there is more to do. A stop is noticed before any stage runs, so scores from a
// search that was cut short never reach Completing.
bool cgEngine::step() {
    if (stopToken.stop_requested()) stage = Stage::Over;
    switch (stage) {
    case Stage::Waiting: stage = Stage::Listing; return true;
    case Stage::Listing: listRootMoves(); return true;
    case Stage::Scoring:
        // Listing has already scored the first move, so with four moves the reports run 0.25, 0.5,
        // 0.75, 1. Scoring is entered with at least two moves, so the divisor is not zero.
        if (progressCallback)
            progressCallback(static_cast<float>(totalMovesToAnalyze - movesLeftToAnalyze) / totalMovesToAnalyze);
        if (movesLeftToAnalyze > 0)
            scoreNextMove();
        else
            stage = Stage::Completing;
        return true;
    case Stage::Completing: _analysisComplete(); return false;
    default: return false;
    }
}

void cgEngine::listRootMoves() {
    moves = _board->findStrictLegalMoves(moveAsWhite);
    if (log) log("Starting analysis with " + std::to_string(moves.size()));
    // A single move needs no comparison, so it is handed over without a search.
    if (moves.size() < 2) {
        stage = Stage::Completing;
        return;
    }
    stage = Stage::Scoring;
    movesLeftToAnalyze = totalMovesToAnalyze = static_cast<int>(moves.size());
    scoreNextMove();
}

// Every root move gets the full window, because the match chooses among the near-best and so needs true scores.
void cgEngine::scoreNextMove() {
    cgSimpleMove& move = *moves[totalMovesToAnalyze - movesLeftToAnalyze];
    const int depth = depthFor(move);
    // Each depth reuses its own list of children. The resize has to come before the search, which
    // holds references into this vector while it recurses.
    childrenByDepth.resize(depth + 1);
    move.val = _alfaBeta(move.compact(), depth, lowestScore, highestScore, !moveAsWhite);
    --movesLeftToAnalyze;
}

int cgEngine::depthFor(const cgSimpleMove& move) const {
    if (moves.size() <= mostEndGameMoves) return searchDepthEndGame;
    return move.positionalVal > cgValueModifiers::AlphaBeta_Strong_Delineation ? searchDepthStrong : searchDepthWeak;
}

// White maximises. There is no test for mate: it shows as the capture of a king a ply later.
int cgEngine::_alfaBeta(CompactMove node, int depth, int alpha, int beta, bool maximizing) {
    // `node` is a copy because playing it records the captured piece in it, which the take-back
    // needs. Every path must reach takeBack(), so there is no early return.
    cgBoard& board = *_board;
    board.play(node);
    int value = maximizing ? lowestScore : highestScore;
    if (depth == 0) {
        value = board.Evaluate();
    } else if (!stopToken.stop_requested()) {
        CompactMoves& children = childrenByDepth[depth];
        board.listMoves(maximizing, node, children);
        // listMoves() supplies a null move when a side has none, so the loop runs at least once.
        for (const CompactMove& child : children) {
            const int reply = _alfaBeta(child, depth - 1, alpha, beta, !maximizing);
            if (maximizing) {
                value = std::max(value, reply);
                alpha = std::max(alpha, value);
            } else {
                value = std::min(value, reply);
                beta = std::min(beta, value);
            }
            // If white already has 50 here and black can hold white to 30 elsewhere, black will
            // avoid this node and the other children cannot matter. Equal bounds do not cut.
            if (alpha > beta) break;
        }
    }
    board.takeBack(node);
    return value;
}

void cgEngine::_sortMovesOnBoardValue() {
    std::ranges::stable_sort(moves, [this](const MovePtr& first, const MovePtr& second) {
        return moveAsWhite ? first->val > second->val : first->val < second->val;
    });
}

void cgEngine::_analysisComplete() {
    stage = Stage::Over;
    _sortMovesOnBoardValue();
    currentBoardValue = _board->Evaluate();
    // Set before the callback, since a new request made there resets it. With no legal move the
    // callback is skipped and this flag alone tells that the search has ended.
    finished = true;
    // Last, and from a local, so that the callback may make the next request.
    const CompleteCallback callback = std::move(_callback);
    if (callback && !moves.empty()) callback(moves);
}

} // namespace kestrava
