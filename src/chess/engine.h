// Scores every legal move of one side with a fixed-depth alpha-beta search, and hands the moves back best first.
// An engine runs one analysis at a time, on a board that nothing else uses meanwhile (see cgBoard::duplicate). Searches
// that may overlap each need an engine of their own; making one costs nothing.
#pragma once

#include "chess/chess_fwd.h"
#include "chess/compact_move.h"

#include <functional>
#include <stop_token>
#include <string>

namespace kestrava {

class cgEngine {
public:
    // Not called when the side has no move. A single move comes without a score.
    using CompleteCallback = std::function<void(const MoveList&)>;
    // Gets the share of the moves that has been scored, up to 1.
    using ProgressCallback = std::function<void(float)>;
    // Advances an analysis by at most one root move; false once it is over. The engine must outlive it.
    using Step = std::function<bool()>;
    using RoutineStarter = std::function<void(Step)>;

    // A depth counts the plies searched after the root move.
    explicit cgEngine(std::uint8_t searchDepthWeak = 3, std::uint8_t searchDepthStrong = 4)
        : searchDepthWeak(searchDepthWeak), searchDepthStrong(searchDepthStrong) {}

    // Runs the analysis and its callbacks on the calling thread. Once a stop is requested it returns almost at once,
    // delivers nothing, and leaves `finished` false.
    void makeMove(BoardPtr board, bool moveAsWhiteP, CompleteCallback complete, ProgressCallback progress = {},
                  std::stop_token stop = {});

    // Hands the same analysis to the starter, which calls the step once a frame until it returns false. A later
    // request to this engine ends it.
    void makeMoveMono(const RoutineStarter& starter, BoardPtr board, bool moveAsWhiteP, CompleteCallback complete,
                      ProgressCallback progress = {});

    // Refreshes `boardStatesExamined`. Like the fields, not for use while another thread runs the analysis.
    void Update();

    bool moveAsWhite = true;
    bool finished = false;
    std::uint8_t searchDepthWeak;        // for ordinary root moves
    std::uint8_t searchDepthStrong;      // for captures and other heavy root moves
    std::uint8_t searchDepthEndGame = 4; // for all root moves when there are fewer than ten
    std::int64_t boardStatesExamined = 0;
    int currentBoardValue = 0;
    MoveList moves;
    int movesLeftToAnalyze = 0;
    int totalMovesToAnalyze = 0;
    std::function<void(const std::string&)> log; // gets the developer's log lines, on the analysing thread

private:
    enum class Stage { Waiting, Listing, Scoring, Completing, Over };

    void prepare(BoardPtr board, bool moveAsWhiteP, CompleteCallback complete, ProgressCallback progress,
                 std::stop_token stop);
    bool step();
    void listRootMoves();
    void scoreNextMove();
    int depthFor(const cgSimpleMove& move) const;
    int _alfaBeta(CompactMove node, int depth, int alpha, int beta, bool maximizing);
    void _sortMovesOnBoardValue();
    void _analysisComplete();

    BoardPtr _board;
    CompleteCallback _callback;
    ProgressCallback progressCallback;
    std::stop_token stopToken;
    Stage stage = Stage::Over;
    int requestCount = 0;
    std::vector<CompactMoves> childrenByDepth; // kept, so that a node allocates nothing
};

} // namespace kestrava
