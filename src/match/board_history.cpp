// Who stood where after every move, and stepping the board and its figures through the game.
#include "chess/board.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/board_creator.h"
#include "match/chess_board_script.h"
#include "match/chess_piece_script.h"
#include "match/square_script.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

#include <algorithm>

namespace kestrava {
namespace {

using ArmyIndexes = std::vector<std::int8_t>;

// The rows hold signed bytes, so an army index above 127 would not fit.
constexpr std::int8_t nobody = -1;

// Works out the next row from the last without looking at the proxies. If square 3 holds index 5
// and square 10 holds 2, a move from 3 to 10 leaves 5 on 10 and nobody on 3; the captured 2 is
// simply overwritten. A promotion needs no case, as the new piece keeps the pawn's index.
ArmyIndexes after(const cgSimpleMove& move, ArmyIndexes indexes) {
    if (const auto* castling = dynamic_cast<const cgCastlingMove*>(&move))
        indexes[castling->secondTo] = std::exchange(indexes[castling->secondFrom], nobody);
    if (const auto* enPassant = dynamic_cast<const cgEnPassantMove*>(&move))
        indexes[enPassant->attackingSquare] = nobody;
    indexes[move.to] = std::exchange(indexes[move.from], nobody);
    return indexes;
}

} // namespace

// Row 0 is the start and row n the position after n moves, so this must run once per position,
// when the proxies already stand as the board says.
void cgChessBoardScript::RememberCharactersPotions() {
    ArmyIndexes& indexes = charactersPositions.emplace_back(_abstractBoard->squares.size(), nobody);
    for (std::size_t index = 0; index < indexes.size(); ++index) {
        const auto square = static_cast<Square>(index);
        const Piece piece = _abstractBoard->squares[index] != chess::empty ? GetMoveFigureIndex(square) : nullptr;
        if (piece) indexes[index] = static_cast<std::int8_t>(piece->figureArmyIndex);
    }
}

// The proxies must already stand in that position, as they are looked up by square. A position
// without a row throws.
void cgChessBoardScript::SetCharactersIndexes(int position) {
    const ArmyIndexes& indexes = charactersPositions.at(position);
    for (std::size_t index = 0; index < indexes.size(); ++index) {
        if (const Piece piece = GetMoveFigureIndex(static_cast<Square>(index)))
            piece->figureArmyIndex = int{indexes[index]};
    }
}

// Move 1 is white's, so odd numbers look for white figures. `promotionTypes` holds army indexes:
// for one of them two figures can match, the pawn's and the promoted one, and the first is passed
// over, which counts on the pawn's coming first among the children.
Ref<figureMover> cgChessBoardScript::GetCharacterByMove(int moveNumber, int moveTo,
                                                        const std::vector<int>& promotionTypes) const {
    const int armyIndex = int{charactersPositions.at(moveNumber).at(moveTo)};
    const bool white = moveNumber % 2 == 1;
    bool skipPawn = std::ranges::count(promotionTypes, armyIndex) > 0;
    for (const Ref<SceneObject>& child : figuresHolder->children()) {
        const Ref<figureMover> figure = child->get<figureMover>();
        if (!figure || figure->figureIndex != armyIndex) continue;
        Log::debug("22222");
        Log::debug("{}", armyIndex);
        Log::debug("{}", figure->figureIndex);
        if ((figure->role > 0) != white) continue;
        if (!std::exchange(skipPawn, false)) return figure;
    }
    return {};
}

void cgChessBoardScript::SaveBoard() {
    _lastAbstractBoard = _abstractBoard->duplicate();
}

// At the start this asks for move -1, which GoToTheMove refuses.
void cgChessBoardScript::PreviousMove() {
    GoToTheMove(static_cast<int>(GetMoves().size()) - 1);
}

void cgChessBoardScript::NextMove() {
    GoToTheMove(static_cast<int>(GetMoves().size()) + 1);
    Log::debug("__{}", GetMoves().size());
}

// Reverting shortens the live list, so going forward needs the game kept by SaveBoard; without it,
// only steps back are possible. With 40 moves saved and 12 on the board, asking for 15 replays
// three.
void cgChessBoardScript::GoToTheMove(int move) {
    const MoveList& wholeGame = _lastAbstractBoard ? _lastAbstractBoard->moves : GetMoves();
    if (move < 0 || move > std::ssize(wholeGame)) return;
    while (std::ssize(GetMoves()) > move) _abstractBoard->revert();
    while (std::ssize(GetMoves()) < move) _abstractBoard->revertToNext(wholeGame);
    showPosition();
}

// The order matters: the proxies take their squares, then their army indexes, and only then can
// SetupBoard match figures to them. The holders are emptied in between, or a square left vacant
// would keep its old figure.
void cgChessBoardScript::showPosition() {
    setBoardTo(_abstractBoard);
    SetCharactersIndexes(static_cast<int>(GetMoves().size()));
    for (const Ref<FigureHolder>& holder : _figureHolders) holder->figure = {};
    if (const Ref<BoardCreator> creator = object().get<BoardCreator>()) creator->SetupBoard();
    isFlagsPlaced = false; // the proxies have been dealt out anew, and their flags with them
    ShowLastMove();
}

// Rewinds to the start, keeps only row 0 and plays the given moves, adding a row for each, so that
// three moves leave four rows. The figures are created again first, which clears away those of
// earlier promotions.
void cgChessBoardScript::replaceGame(const MoveList& moves) {
    abandonTurn();
    const BoardPtr board = _abstractBoard->duplicate();
    board->revertToStart();
    setBoardTo(board);
    charactersPositions.resize(1);
    SetCharactersIndexes(0);
    const Ref<BoardCreator> creator = object().get<BoardCreator>();
    if (creator) creator->createAgain();

    for (const MovePtr& recorded : moves) {
        // Asked before the move is made, while the pawn still stands on its square.
        const bool promotes = board->promotes(*recorded);
        board->move(recorded->duplicate());
        const ArmyIndexes& indexes = charactersPositions.emplace_back(after(*recorded, charactersPositions.back()));
        // The code is read after the move, so it is the new piece's. The position can stay empty
        // because showPosition places the figure.
        if (promotes && creator) creator->addPromotedFigure(board->squares[recorded->to], indexes[recorded->to], {});
    }
    showPosition();
    // The end is tested first, so that the engine isn't asked to move in a finished game.
    _checkGameOver();
    askEngineIfToMove();
}

// Runs once until showPosition clears the mark.
void cgChessBoardScript::PlaceAllFlags() {
    if (std::exchange(isFlagsPlaced, true)) return;
    for (const Piece& piece : _livePieces) {
        if (!piece->dead) piece->AnalysisFlagPosSetup(piece->code());
    }
}

// Follows the proxy's own position, not its square's; proxies without a square are skipped.
void cgChessBoardScript::PlaceFigures() {
    for (const Piece& piece : _livePieces) {
        const Ref<figureMover> figure = piece->square ? piece->square->holder()->figure : nullptr;
        if (figure) figure->object().setPosition(piece->object().position());
    }
}

std::string cgChessBoardScript::GetMoveName(const cgSimpleMove& move) const {
    return _abstractBoard->GetMoveName(move);
}

int cgChessBoardScript::GetLastMoveFigureIndex() const {
    return _abstractBoard->GetLastMoveFigureIndex();
}

} // namespace kestrava
