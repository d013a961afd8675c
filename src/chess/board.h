// The rules board: a position, the moves that led to it, and what may be played next. One thread uses a board at a
// time; give another thread a `duplicate`.
#pragma once

#include "chess/castling_state.h"
#include "chess/move.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

class MoveTables;
struct cgMoveSet;

class cgBoard {
public:
    static const std::vector<PieceCode> defaultStartPosition;

    // Without positions, the standard start. Throws std::invalid_argument when they do not fit the size, when one is
    // no piece code, or when the board is not 3 to 26 files wide with 2 rows or more and at most 128 squares.
    explicit cgBoard(std::optional<std::vector<PieceCode>> positions = std::nullopt, std::uint8_t boardWidth = 8,
                     std::uint8_t boardHeight = 8, bool castlingAllowed = true);

    // A copy would share its move objects with the source: use `duplicate`.
    cgBoard(const cgBoard&) = delete;
    cgBoard& operator=(const cgBoard&) = delete;

    // A board with its own squares and move objects. Its castled flags only tell which sides have no rook left; the
    // kings' counters keep a side from castling twice.
    BoardPtr duplicate() const;
    void setDuplicateValues(Square enPassantSquare, Square enPassantCapturesOn, bool whiteTurnToMove,
                            const CastlingState& castlingState, PieceCode promotion);

    // Takes the present position as the start of a game, which resets the right to castle.
    void generateHypotheticalMoves();

    bool WhiteTurnToMove() const { return _whiteTurnToMove; }
    void setWhiteTurnToMove(bool white) { _whiteTurnToMove = white; }
    Square GetWhitePromotionBelow() const { return _whitePromotionBelow; }
    Square GetBlackPromotionAbove() const { return _blackPromotionAbove; }
    const CastlingState& castlingState() const { return castling; }

    // ---- Making moves (board.cpp)

    // Makes the move, legal or not, and writes into it what it captured, what it promoted to and whether it gave
    // check. A pawn becomes the move's `promotionedType`, else `curPromotion`. The null move, and any move that names
    // a square off the board, only enters the history.
    void move(MovePtr move);
    void revert();
    // Redoes the saved game's next move, if it has one.
    void revertToNext(const MoveList& saved);
    cgBoard& revertToStart();

    // Whether the move, not yet made, takes a pawn to its last row.
    bool promotes(const cgSimpleMove& move) const;

    // The code now on the destination of a move of the history. Throws std::out_of_range when there is no such move.
    int GetLastMoveFigureIndex() const;
    int GetMoveFigureIndex(int historyIndex) const;

    // ---- Legal moves (board_moves.cpp)

    // Heaviest first; a single null move when there is none. Pins and checks are respected, but a few moves remain
    // that leave the king open to capture, which is how the search sees mate.
    MoveList findLegalMoves(bool asWhite);
    // The moves a player may make, in the same order. They have been through `verifyLegality`.
    MoveList findStrictLegalMoves(bool asWhite);
    // Tries the move: false when it is the null move or leaves the mover's king attacked. The move keeps what
    // `move` wrote into it, so its `capturedType` can be read before it is really made. It does not test whether the
    // piece can move that way: `findMove` does.
    bool verifyLegality(const MovePtr& move);
    // The side to move's strictly legal move between two squares (the king's, for castling), or none.
    MovePtr findMove(Square from, Square to);
    bool isChecked(bool asWhite) const;
    bool longCastlingRights(bool white) const { return castlingRights(white, Wing::Left); }
    bool shortCastlingRights(bool white) const { return castlingRights(white, Wing::Right); }
    // Throws std::invalid_argument for a code that is no piece or a square off the board.
    const cgMoveSet& _findMoveSetFor(PieceCode code, Square square) const;

    // ---- For the search: the same rules on plain values, outside the history

    void play(CompactMove& move);
    void takeBack(const CompactMove& move);
    // Replaces the list with the moves of `findLegalMoves`, given the move that was played last.
    void listMoves(bool asWhite, const CompactMove& last, CompactMoves& list);
    // The static score from white's view, a pawn being 1000 (board_evaluation.cpp).
    int Evaluate() const;

    // ---- Names and texts (board_text.cpp)

    void LoadGame(const cgNotation& notation);
    // Makes a new move object like the given one: the board's own where it has one between the same squares.
    void replay(const cgSimpleMove& recorded);
    std::optional<Square> findSquare(std::string_view name) const;
    // 0 when no square has that name.
    Square IndexFromCellName(std::string_view name) const { return findSquare(name).value_or(0); }
    // "E2:E4"
    std::string GetMoveName(const cgSimpleMove& move) const;
    static std::string GetLetter(Square square, int width);
    int GetNumber(Square square, int height) const;
    std::string moveToString(const cgSimpleMove& move) const;
    std::string boardToString() const;
    std::string boardToNeatString() const;

    std::vector<PieceCode> squares;
    MoveList moves; // the history, oldest first
    std::int64_t moveCount = 0;
    std::int64_t revertCount = 0;
    bool whiteHasCastled = false; // also true for a side that started without a rook
    bool blackHasCastled = false;
    Square illegalCellIndex = 0; // both squares of the null move
    std::uint8_t boardWidth;
    std::uint8_t boardHeight;
    bool castlingAllowed;
    PieceCode curPromotion = chess::queen;
    std::vector<std::string> SquareNames; // "a8" to "h1"

private:
    struct Threats;

    void _createRules();
    void _generateAllPossibleMoves(std::uint8_t width, std::uint8_t height);
    void deriveCastledFlags();
    CompactMove nullMove() const;
    CompactMove compact(const cgSimpleMove& move) const;
    bool promotesOn(PieceCode code, Square square) const;
    bool& hasCastled(bool white) { return white ? whiteHasCastled : blackHasCastled; }
    void countForCastling(const CompactMove& move, PieceCode mover, int change);

    template <typename Visit>
    void _removeIllegalMoves(const cgMoveSet& set, Visit&& visit) const;
    template <typename Visit>
    void forEachMove(bool white, const SquareSet& aims, Visit&& visit) const;
    void findEnPassant(const CompactMove& last);
    SquareSet kingSquares(bool white) const;
    Threats findThreats(bool toWhite, CompactMoves& list) const;
    void respectPin(const CompactMove& attack, CompactMoves& list) const;
    void respectThreats(const Threats& threats, CompactMoves& list) const;
    void addCastling(bool white, Wing wing, CompactMoves& list) const;
    bool attacksEmptySquare(Square square, bool byWhite) const;
    SquareSet _getBlockAttackSquares(const CompactMove& check) const;
    bool castlingRights(bool white, Wing wing) const;
    std::string rightsToString() const;

    Square _enPassantSquare = 0;     // where a pawn may capture en passant, as of the last list of moves
    Square _enPassantCapturesOn = 0; // the pawn it would take
    CastlingState castling;
    Square _whitePromotionBelow = 0;
    Square _blackPromotionAbove = 0;
    std::uint8_t _pawnDoubleMoveDistance = 0;
    Square _halfwaySquare = 0;
    bool _whiteTurnToMove = true;
    std::shared_ptr<const MoveTables> _allHypotheticalMoves;
};

} // namespace kestrava
