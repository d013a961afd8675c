// One turn: the move on the rules board, the figures' walk, and the change of sides.
#include "chess/board.h"
#include "figures/fatality_controller.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "figures/second_scene_position_controller.h"
#include "match/chess_board_script.h"
#include "match/chess_piece_script.h"
#include "match/promotion_controller.h"
#include "match/square_script.h"
#include "platform/core/game_clock.h"
#include "platform/core/log.h"
#include "player/achievement_manager.h"
#include "player/experience_accounter.h"
#include "player/player_data.h"

#include <algorithm>

namespace kestrava {
namespace {

using Mark = cgSquareScript::Mark;

// The time since the last midnight, split into hours and minutes and padded to two digits, so five
// past nine reads 09:05.
std::string timeOfDay() {
    const auto now = GameClock::localTime();
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{:02}:{:02}", time.hours().count(), time.minutes().count());
}

} // namespace

// Only starts the turn: the routine goes on after this returns, so a caller must not expect the
// figures to have arrived.
void cgChessBoardScript::_makeMove(MovePtr move) {
    if (_gameEnded) return;
    callOffEngine(); // a hint that is still on its way
    // Online, the mover draws the arena and sends it ahead of the move.
    if (!online() && move->capturedType != chess::empty && _scenePositionController) {
        _scenePositionController->GenerateFatalityData();
        move->fatalityIndex = _scenePositionController->GetFatalityIndex();
    }
    ++movesMade;
    playSound(Sound::Move_Sound, audioSourceAlternative);
    // Stamped before the next line, which gives the move away and leaves this pointer empty.
    move->time = timeOfDay();
    // The handle is kept so that abandonTurn can stop the routine halfway.
    turn = startRoutine(TurnSwitch(std::move(move)));
    Log::debug("in Make move ");
}

// The order is fixed: the promotion is chosen before the rules board moves, the figures follow the
// board, and the result and the change of sides wait until they stand still.
Routine cgChessBoardScript::TurnSwitch(MovePtr move) {
    if (_abstractBoard->promotes(*move)) co_await choosePromotion(move);
    // Looked up while the piece still stands on its starting square; after movePieces that square
    // no longer leads to it.
    const Piece mover = GetMoveFigureIndex(move->from);
    _abstractBoard->move(move);
    move->promotioned = false;
    _writeLog(*move);
    movePieces(*move);

    // Every figure, for in castling the rook may arrive after the king.
    co_await until([this] { return !figureMoving(); });

    if (promotionController) promotionController->ChangeCharacter();
    // Takes the code from the rules board, so a promoted pawn becomes the chosen piece here, after
    // its walk. For other moves the code is the one it had.
    if (mover) mover->SetType(_abstractBoard->squares[move->to]);
    RememberCharactersPotions();
    _checkGameOver();
    if (highlightLastMove) ShowLastMove();
    // Until this line whiteTurnToMove still names the side that has just moved, while the rules
    // board already names the next one. Code that runs during a turn must mind the difference.
    whiteTurnToMove = _abstractBoard->WhiteTurnToMove();
    askEngineIfToMove();
}

// The queen stands unless a choice replaces it, so without a controller the pawn becomes a queen.
// Offline the player gets the menu and the other side takes a queen at once.
Routine cgChessBoardScript::choosePromotion(MovePtr move) {
    move->promotionedType = chess::queen;
    if (!promotionController) co_return;
    promotionController->SetNewMove(move);
    // Online the promotion was announced ahead of the move, and only the mover's menu opens.
    if (!online()) {
        promotionController->RememberPromotion(_abstractBoard, GetMoveFigureIndex(move->from), move->to);
        playerCanMove() ? promotionController->OpenPromotionArea() : promotionController->ChooseNewFigure(chess::queen);
    }
    // Offline the menu ends this wait, online the SetPromotionIndex call, which must therefore
    // never wait for the turn itself.
    co_await until([this] { return !promotionPending(); });
    move->promotionedType = static_cast<PieceCode>(promotionController->curFigureIndex);
}

bool cgChessBoardScript::promotionPending() const {
    return promotionController && promotionController->figureChoosing;
}

void cgChessBoardScript::movePieces(const cgSimpleMove& move) {
    // Found before anything is moved, so the rook's step in castling cannot affect the lookup.
    const Piece mover = GetMoveFigureIndex(move.from);
    Ref<cgSquareScript> passedSquare;
    if (const auto* castling = dynamic_cast<const cgCastlingMove*>(&move)) {
        PieceMoveToSquare(GetMoveFigureIndex(castling->secondFrom), squareAt(castling->secondTo));
    } else if (const auto* enPassant = dynamic_cast<const cgEnPassantMove*>(&move)) {
        // The pawn taken en passant is not on the landing square: for e5 to d6 it stands on d5.
        // Its square is passed on so that the victim is looked for there.
        passedSquare = squareAt(enPassant->attackingSquare);
        if (const Piece passed = GetMoveFigureIndex(enPassant->attackingSquare)) passed->dead = true;
    } else if (const Piece victim = GetMoveFigureIndex(move.to)) {
        _setDeadPiece(victim);
    }
    PieceMoveToSquare(mover, squareAt(move.to), passedSquare);
}

void cgChessBoardScript::PieceMoveToSquare(Piece piece, Ref<cgSquareScript> newSquare,
                                           Ref<cgSquareScript> enPassantSquare) {
    if (!piece || !piece->square || !newSquare) return;
    const Ref<figureMover> attacker = piece->square->holder()->figure;
    const Ref<figureMover> victim = (enPassantSquare ? enPassantSquare : newSquare)->holder()->figure;
    // A piece put back on its own square, as after a tap that makes no move, would otherwise count
    // as its own victim. This also has to come before the move, while both figures are still in
    // their holders.
    if (newSquare != piece->square && attacker && victim) UpdateKillProgress(*attacker, *victim);
    piece->moveToSquare(newSquare, enPassantSquare);
}

void cgChessBoardScript::UpdateKillProgress(const figureMover& killer, const figureMover& victim) {
    if (!killer.thisCharacter || !victim.thisCharacter) return;
    ExperienceAccounter::GainKillExperience(killer, *victim.thisCharacter);
    if (achievementManager) achievementManager->CheckKillAchievement(killer, *victim.thisCharacter);
    // Saved after the experience and the achievement, so that what is written includes this kill.
    if (killer.playerType == PlayerType::Player) PlayerData::saveProgressOf(*killer.thisCharacter);
}

bool cgChessBoardScript::figureMoving() const {
    return std::ranges::any_of(_figureHolders, [](const Ref<FigureHolder>& holder) { return holder->moving; });
}

void cgChessBoardScript::SkipAnimations() {
    if (fatalityController && fatalityController->InFatality) fatalityController->stopCinematic();
    for (const Ref<FigureHolder>& holder : _figureHolders) holder->SkipFigureAnimations();
}

// For a board that is about to be set out anew.
void cgChessBoardScript::abandonTurn() {
    // Stopped before the figures are skipped. Otherwise the end of their movement could let the
    // old turn go on to check for the game's end and change sides on the new board.
    turn.stop();
    callOffEngine();
    if (promotionController) promotionController->forgetPromotion();
    if (figureMoving()) SkipAnimations();
}

void cgChessBoardScript::UnhighlightMoves() {
    if (!highlightLastMove) return;
    for (const Ref<cgSquareScript>& square : _squares) square->setMark(Mark::None);
}

void cgChessBoardScript::ShowLastMove() {
    PlaceAllFlags();
    UnhighlightMoves();
    // There may be no move left to show, for example after the only one was taken back. The old
    // marks are already gone by then.
    if (GetMoves().empty()) return;
    squareAt(GetMoves().back()->to)->setMark(Mark::MoveDestination);
    squareAt(GetMoves().back()->from)->setMark(Mark::MoveOrigin);

    // The side to move is the one that the last move may have put in check, so only its king is
    // looked for.
    const bool white = _abstractBoard->WhiteTurnToMove();
    if (!_abstractBoard->isChecked(white)) return;
    for (const Piece& piece : _livePieces) {
        if (piece->code() == chess::codeOf(chess::king, white)) piece->square->setMark(Mark::Check);
    }
}

} // namespace kestrava
