// The time and the end of an online battle. Neither device judges them by itself: the room's stream, stamped by the
// service, decides both, and each device reads the same verdict from it (battle_judge.h). This device's part is to say
// when its side may move, to claim what its estimate of the room's time shows, and to book the end only once every
// call before the deciding entry has run here, so that the two boards never part.
#include "chess/board.h"
#include "match/chess_board_script.h"
#include "match/game_manager.h"
#include "match/menu_controller.h"
#include "match/promotion_controller.h"
#include "online/network_manager.h"
#include "online/unsettled_battle.h"
#include "platform/core/log.h"
#include "platform/realtime/remote_call_view.h"
#include "player/player_data.h"

namespace kestrava {
namespace {

// A claim goes out once the estimate is past the deadline by this much, and again at most this often.
constexpr std::int64_t claimMargin = 100; // ms
constexpr std::int64_t claimPause = 1000; // ms
constexpr const char* calledOffText =
    "Your opponent left before the first move. The battle is called off and counts for neither of you.";

bool decidedByTime(EndReason reason) {
    return reason == EndReason::Time || reason == EndReason::Absence || reason == EndReason::Leaving ||
           reason == EndReason::CalledOff;
}

std::string reasonText(const BattleEnd& end) {
    const char* loser = end.winner == Winner::White ? "Black" : "White";
    switch (end.reason) {
    case EndReason::Time: return fmt::format("{} ran out of time", loser);
    case EndReason::Absence: return fmt::format("{} did not come back in time", loser);
    case EndReason::Leaving: return fmt::format("{} left the battle", loser);
    case EndReason::Concession: return fmt::format("{} conceded", loser);
    case EndReason::Agreement: return "Drawn by agreement";
    case EndReason::Checkmate: return end.winner == Winner::White ? "Checkmate by White" : "Checkmate by Black";
    case EndReason::Stalemate: return "Stalemate";
    case EndReason::TooFewPieces: return "Too few pieces to mate";
    case EndReason::CalledOff: return "Called off before the first move";
    }
    return {};
}

} // namespace

const Verdict* cgChessBoardScript::onlineVerdict() const {
    if (!online() || !networkManager || !networkManager->matchSetUp()) return nullptr;
    const RoomClient& client = networkManager->client();
    const std::span<const wire::CallRelayed> stream = client.stream();
    JudgedStream& judged = judgedStream;
    if (!judged.verdict || judged.judged != stream.size()) {
        const int own = client.localActor();
        const int other = networkManager->seatedOpponent();
        // The creator came in first, and nothing came before it.
        const BattleTerms terms{.mode = ModesController::CurrentMode,
                                .whiteActor = GameManager::WhiteSide ? own : other,
                                .blackActor = GameManager::WhiteSide ? other : own,
                                .openingSerial = client.arrivalSerial()};
        judged.verdict = judgeBattle(stream, terms);
        judged.judged = stream.size();
    }
    return &*judged.verdict;
}

std::optional<double> cgChessBoardScript::onlineTimeLeft(bool white) const {
    const Verdict* verdict = onlineVerdict();
    if (!verdict) return std::nullopt;
    const std::optional<std::int64_t> now = networkManager->client().roomTime();
    const std::int64_t left = verdict->timeLeft(white, now.value_or(0));
    return static_cast<double>(left) / 1000.0;
}

bool cgChessBoardScript::onlineFlagFell() const {
    const Verdict* verdict = onlineVerdict();
    if (!verdict) return false;
    if (verdict->end) return decidedByTime(verdict->end->reason);
    const std::optional<double> left = onlineTimeLeft(whiteTurnToMove);
    return verdict->whiteToMove == whiteTurnToMove && left && *left <= 0;
}

bool cgChessBoardScript::endedBefore(std::int32_t serial) const {
    const Verdict* verdict = onlineVerdict();
    if (!verdict || !verdict->end || serial == 0) return false;
    // The board meets every other end itself, in its turn, and after it drops everything.
    return decidedByTime(verdict->end->reason) && serial >= verdict->end->serial;
}

void cgChessBoardScript::settleOnline() {
    if (_gameEnded) return;
    const Verdict* verdict = onlineVerdict();
    if (!verdict) return;
    RoomClient& client = networkManager->client();

    if (verdict->end) {
        // What the stream decided by time waits here, and so does the acceptance of a draw made here, which counts
        // only if no flag had fallen before it reached the room. The board meets every other end itself, in its turn.
        const EndReason reason = verdict->end->reason;
        if (!decidedByTime(reason) && reason != EndReason::Agreement) return;
        const wire::CallRelayed* next = client.nextCall();
        const bool allBeforeRan = !next || next->serial > verdict->end->serial;
        if (allBeforeRan && (!turnUnderWay() || promotionPending())) book(*verdict->end);
        return;
    }

    const int moves = static_cast<int>(GetMoves().size());
    if (playerCanMove() && !turnUnderWay() && !figureMoving() && remote.turnBeginsSentFor != moves &&
        moves == verdict->moves) {
        remote.turnBeginsSentFor = moves;
        remoteCallView->send(turnBeginsCall, Audience::Others, Keeping::Kept, std::int32_t{moves});
    }

    const std::optional<std::int64_t> now = client.roomTime();
    const std::optional<std::int64_t> deadline = verdict->nextDeadline();
    if (now && deadline && *now >= *deadline + claimMargin &&
        (!remote.lastClaim || *now - *remote.lastClaim >= claimPause)) {
        Log::debug("Claiming the time at {} ms of the room, past {}", *now, *deadline);
        remote.lastClaim = *now;
        remoteCallView->send(claimTimeCall, Audience::Others, Keeping::Kept);
    }
}

void cgChessBoardScript::book(const BattleEnd& end) {
    endReason = reasonText(end);
    Log::debug("The stream decided the battle at {}: {}", end.serial, endReason);
    if (end.reason == EndReason::CalledOff) {
        // Nobody has fought: nothing is booked, and the player may search again.
        SetGameEnded();
        if (modesController) modesController->StopTurnsTimer();
        networkManager->LeaveRoom();
        networkManager->battleIsOver(calledOffText);
        return;
    }
    if (end.reason == EndReason::Agreement) {
        remote = {};
        if (endBattle(BattleResult::Tie) && menuController) menuController->MultiplayerOpenDrawScreen();
        return;
    }
    _gameOver(end.winner == Winner::White, end.winner == Winner::Black);
}

void cgChessBoardScript::settleWithoutRoom(bool sameService) {
    if (_gameEnded || !gameBegan()) return;
    const Verdict* verdict = onlineVerdict();
    if (verdict && verdict->end) return book(*verdict->end);
    if (!sameService) return;
    endReason = "You were away for too long";
    const bool white = GameManager::WhiteSide;
    _gameOver(!white, white);
}

void cgChessBoardScript::leaveBattle() {
    if (!online() || _gameEnded || !gameBegan()) return;
    // Over a line that is down, the leave may never reach the room: then the battle is settled when the service can
    // be reached again.
    if (!networkManager->client().isConnected()) return;
    // Before the first move the leave only calls the battle off, for both.
    const Verdict* verdict = onlineVerdict();
    if (verdict && !verdict->end && verdict->moves == 0) {
        SetGameEnded();
        if (PlayerData::Account) UnsettledBattle::forget(PlayerData::Account->AccountIndex);
        return;
    }
    endReason = "You left the battle";
    if (!endBattle(BattleResult::Lose)) return;
}

} // namespace kestrava
