// The end of a game, which comes once however it comes.
#include "chess/board.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/chess_board_script.h"
#include "match/chess_piece_script.h"
#include "match/material_draw.h"
#include "match/menu_controller.h"
#include "match/modes_controller.h"
#include "match/square_script.h"
#include "online/network_manager.h"
#include "platform/core/log.h"
#include "player/experience_accounter.h"

namespace kestrava {
namespace {

constexpr int lastMoveExperience = 5;

} // namespace

void cgChessBoardScript::_checkGameOver() {
    if (_gameEnded) return;
    const bool whiteToMove = _abstractBoard->WhiteTurnToMove();
    const bool inCheck = _abstractBoard->isChecked(whiteToMove);
    const bool stuck = _abstractBoard->findStrictLegalMoves(whiteToMove).empty();

    if (stuck && inCheck) {
        playSound(Sound::Checkmate_HeadCutoff_mixdown, audioSourceSecondAlternative);
        endReason = whiteToMove ? "Checkmate by Black" : "Checkmate by White";
        _gameOver(!whiteToMove, whiteToMove);
        playSound(humanPlays(!whiteToMove) ? Sound::Victory_mixdown : Sound::Defeat_wav_mixdown,
                  audioSourceAlternative);
    } else if (inCheck) {
        playSound(Sound::Check_mixdown);
    } else if (stuck || isDrawnByMaterial(*_abstractBoard)) {
        endReason = stuck ? "Stalemate" : "Too few pieces to mate";
        _gameOver(false, false);
        playSound(Sound::Defeat_wav_mixdown, audioSourceAlternative);
    }
}

void cgChessBoardScript::OnTimeOut() {
    // Online, the room's stream tells whose flag fell (board_authority.cpp).
    if (_gameEnded || online()) return;
    endReason = whiteTurnToMove ? "White ran out of time" : "Black ran out of time";
    _gameOver(!whiteTurnToMove, whiteTurnToMove);
}

BattleResult cgChessBoardScript::localResult(bool whiteWins, bool blackWins) const {
    if (whiteWins == blackWins) return BattleResult::Tie;
    // With both sides at this device, or neither, somebody here has won.
    return humanPlays(whiteWins) || !humanPlays(blackWins) ? BattleResult::Win : BattleResult::Lose;
}

// Online, a game begins only once both players are seated and the match is set up.
bool cgChessBoardScript::gameBegan() const {
    return !online() || (networkManager && networkManager->matchSetUp());
}

void cgChessBoardScript::_gameOver(bool whiteWins, bool blackWins) {
    if (_gameEnded || !gameBegan()) return;
    const BattleResult result = localResult(whiteWins, blackWins);
    SetGameEnded();
    Log::debug("_____");
    if (result != BattleResult::Win) playSound(Sound::Defeat_wav_mixdown);
    rewardLastMover(result);
    battleEnded.raise(result);
    if (menuController) menuController->openEndScreen(result);
}

bool cgChessBoardScript::endBattle(BattleResult result) {
    if (_gameEnded || !gameBegan()) return false;
    SetGameEnded();
    battleEnded.raise(result);
    return true;
}

void cgChessBoardScript::SetGameEnded() {
    _gameEnded = true;
    if (modesController) modesController->StopTurnsTimer();
    // A move that still waits for its promotion is never made. One that was made runs to the end of its turn.
    if (promotionPending()) abandonTurn();
    callOffEngine();
    SkipAnimations();
    if (_downPiece) ShowLastMove();
    dropSelection();
}

// The end of a pasted game is not won here, even when the last move was.
void cgChessBoardScript::rewardLastMover(BattleResult result) {
    if (GetMoves().empty() || gamePasted()) return;
    Log::debug("{}", _abstractBoard->moveToString(*GetMoves().back()));
    const Ref<figureMover> lastMover = squareAt(GetMoves().back()->to)->holder()->figure;
    if (!lastMover) return;
    ExperienceAccounter::GainExperience(*lastMover, lastMoveExperience);
    if (result != BattleResult::Win) return;
    if (const Ref<FigureHolder> king = FindKing()) UpdateKillProgress(*lastMover, *king->figure);
}

Ref<FigureHolder> cgChessBoardScript::FindKing() const {
    for (const Ref<FigureHolder>& holder : _figureHolders) {
        const Ref<figureMover> figure = holder->figure;
        if (figure && std::abs(figure->role) == chess::king && figure->playerType != PlayerType::Player) return holder;
    }
    Log::debug("King not found");
    return {};
}

} // namespace kestrava
