/*
 * Replays a room's stream of calls on a private board and works out the clocks and the end of the
 * battle. Each entry is first used for its stamp, which may show that a flag fell or an absence
 * ran out, and only then for its content. Calls that are out of turn, malformed or illegal are
 * passed over, so the verdict depends on nothing but the stream and the terms. Reading stops at
 * the entry that decides the battle.
 */
#include "match/battle_judge.h"

#include "chess/board.h"
#include "match/material_draw.h"

#include <algorithm>
#include <typeinfo>

namespace kestrava {
namespace {

using Mode = ModesController::Mode;

// Clock values are in milliseconds, like the stamps.
constexpr std::int64_t second = 1000;
constexpr std::int64_t increment = 2 * second;

std::int64_t startingTime(Mode mode) {
    switch (mode) {
    case Mode::Classic: return 60 * second;
    case Mode::Bullet5:
    case Mode::Bullet52: return 300 * second;
    case Mode::Standard10: return 600 * second;
    case Mode::Standard30: return 1800 * second;
    }
    return 60 * second;
}

// Gives nothing both for an index past the end and for an argument of another type, so a malformed
// call is ignored instead of throwing.
template <class T>
std::optional<T> argument(const wire::CallRelayed& entry, std::size_t index) {
    if (index >= entry.arguments.size()) return std::nullopt;
    const T* value = entry.arguments[index].as<T>();
    return value ? std::optional<T>(*value) : std::nullopt;
}

// The squares of a move call, and the class of move it names.
struct MoveCall {
    std::uint8_t from = 0;
    std::uint8_t to = 0;
    const std::type_info* kind = nullptr;
};

// The origin is argument 1 in all three calls, while the target's index depends on the kind of
// move. The argument count must match exactly, and both squares must lie below 64.
std::optional<MoveCall> moveCall(const wire::CallRelayed& entry) {
    std::size_t toIndex = 0;
    const std::type_info* kind = nullptr;
    if (entry.name == "RPC_makeSimpleMove" && entry.arguments.size() == 8) {
        toIndex = 5;
        kind = &typeid(cgSimpleMove);
    } else if (entry.name == "RPC_makeCaslingMove" && entry.arguments.size() == 10) {
        toIndex = 7;
        kind = &typeid(cgCastlingMove);
    } else if (entry.name == "RPC_makeEnPassantMove" && entry.arguments.size() == 9) {
        toIndex = 6;
        kind = &typeid(cgEnPassantMove);
    } else {
        return std::nullopt;
    }
    const auto from = argument<std::uint8_t>(entry, 1);
    const auto to = argument<std::uint8_t>(entry, toIndex);
    if (!from || !to || *from >= 64 || *to >= 64) return std::nullopt;
    return MoveCall{*from, *to, kind};
}

// Good for one reading: the board, the verdict and the draw offers carry on from entry to entry.
class Judge {
public:
    explicit Judge(const BattleTerms& terms) : terms(terms) {
        verdict.allowance = terms.walkAllowance;
        verdict.absenceLimit = terms.absenceLimit;
        verdict.left.fill(startingTime(terms.mode));
    }

    Verdict read(std::span<const wire::CallRelayed> stream) {
        for (const wire::CallRelayed& entry : stream) {
            if (verdict.end) break;
            // Time comes before content. With a turn that starts at 106000 and 60000 left, the
            // flag falls at 166000, and a move stamped 166000 is too late to count.
            if (verdict.begun && timeIsUp(entry)) break;
            take(entry);
        }
        return verdict;
    }

private:
    bool seated(int actor) const { return actor == terms.whiteActor || actor == terms.blackActor; }
    bool isWhite(int actor) const { return actor == terms.whiteActor; }
    int actorToMove() const { return verdict.whiteToMove ? terms.whiteActor : terms.blackActor; }
    static Winner winnerOf(bool white) { return white ? Winner::White : Winner::Black; }

    void end(const wire::CallRelayed& entry, Winner winner, EndReason reason) {
        verdict.end = BattleEnd{entry.serial, winner, reason};
    }

    // Whatever the entry is, its stamp tells that time has passed: a flag may have fallen, or an absence lasted.
    bool timeIsUp(const wire::CallRelayed& entry) {
        const std::int64_t now = entry.stamp;
        std::optional<std::pair<std::int64_t, int>> firstAbsence; // since, actor
        for (const auto& [actor, since] : verdict.awaySince) {
            // The absence that began first is kept, as it also ran out first.
            if (seated(actor) && now - since >= terms.absenceLimit && (!firstAbsence || since < firstAbsence->first))
                firstAbsence = std::pair(since, actor);
        }
        const std::int64_t flag = verdict.flagFallsAt();
        // Both limits may have passed since the previous entry, so the earlier one decides and a
        // tie goes to the flag. With a flag at 170000 and a player away since 100000, the absence
        // ran out at 160000 and wins.
        if (now >= flag && (!firstAbsence || flag <= firstAbsence->first + terms.absenceLimit)) {
            end(entry, winnerOf(!verdict.whiteToMove), EndReason::Time);
        } else if (firstAbsence) {
            end(entry, winnerOf(!isWhite(firstAbsence->second)), EndReason::Absence);
        }
        return verdict.end.has_value();
    }

    void take(const wire::CallRelayed& entry) {
        if (entry.serial <= terms.openingSerial) return;
        if (entry.sender == wire::serviceActor) return presence(entry);
        if (!seated(entry.sender)) return;
        if (entry.name == "start") {
            // A repeated "start" must not reset the time from which the first turn is counted.
            if (!verdict.begun) {
                verdict.begun = true;
                verdict.turnBefore = entry.stamp;
            }
            return;
        }
        if (!verdict.begun) return;
        const bool senderToMove = entry.sender == actorToMove();

        if (entry.name == turnBeginsCall) {
            const auto moves = argument<std::int32_t>(entry, 0);
            // The move count rejects a call meant for another turn. The cap keeps the mover from
            // putting off its own clock: with turnBefore 100000 and an allowance of 20000, a call
            // at 112000 starts it at 112000, one at 130000 at 120000.
            if (senderToMove && moves == verdict.moves && !verdict.turnBegan && !verdict.promotionPending)
                verdict.turnBegan = std::min<std::int64_t>(entry.stamp, verdict.turnBefore + verdict.allowance);
        } else if (const auto call = moveCall(entry)) {
            if (senderToMove && !verdict.promotionPending) move(entry, *call);
        } else if (entry.name == "SetPromotionChoosing") {
            const auto from = argument<std::uint8_t>(entry, 0);
            const auto to = argument<std::uint8_t>(entry, 1);
            // Only remembered here; move checks it against the board. A later announcement
            // replaces an earlier one.
            if (senderToMove && !verdict.promotionPending && from && to) announced = std::pair(*from, *to);
        } else if (entry.name == "SetPromotionIndex") {
            const auto choice = argument<std::int32_t>(entry, 0);
            // A choice outside this range of piece codes is ignored, and the promotion goes on
            // waiting while the clock runs.
            if (senderToMove && verdict.promotionPending && choice && *choice >= chess::rook && *choice <= chess::queen)
                promote(entry, static_cast<PieceCode>(*choice));
        } else if (entry.name == "RPC_OpenVictoryScreen") {
            end(entry, winnerOf(!isWhite(entry.sender)), EndReason::Concession);
        } else if (entry.name == "RPC_OfferDraw") {
            offerBy[isWhite(entry.sender)] = true;
        } else if (entry.name == "RPC_OpenOfferDrawRefused") {
            offerBy[!isWhite(entry.sender)] = false;
        } else if (entry.name == "RPC_OpenOfferDrawScreen") {
            // Counts only while an offer by the other side stands, so no player can declare a draw
            // alone. Moves do not withdraw an offer; a refusal does.
            if (offerBy[!isWhite(entry.sender)]) end(entry, Winner::Neither, EndReason::Agreement);
        }
    }

    void presence(const wire::CallRelayed& entry) {
        const auto actor = argument<std::int32_t>(entry, 0);
        if (!actor || !seated(*actor)) return;
        if (entry.name == wire::lineLostEntry) {
            // A second loss without a return between them keeps the first time, so the absence is
            // not counted afresh.
            verdict.awaySince.try_emplace(*actor, entry.stamp);
        } else if (entry.name == wire::lineBackEntry) {
            verdict.awaySince.erase(*actor);
        } else if (entry.name == wire::seatGivenUpEntry) {
            verdict.awaySince.erase(*actor);
            if (!verdict.begun || !seated(*actor)) return;
            // Before the first completed move nobody wins; after it, the player who gave up the
            // seat loses.
            if (verdict.moves == 0) return end(entry, Winner::Neither, EndReason::CalledOff);
            end(entry, winnerOf(!isWhite(*actor)), EndReason::Leaving);
        }
    }

    // As the live board takes a move: its own legal move with those squares and of that class, and a promotion only
    // as announced.
    void move(const wire::CallRelayed& entry, const MoveCall& call) {
        MovePtr legal;
        for (const MovePtr& candidate : board.findStrictLegalMoves(board.WhiteTurnToMove())) {
            if (candidate->from == call.from && candidate->to == call.to && typeid(*candidate) == *call.kind)
                legal = candidate;
        }
        if (!legal) return;
        const bool wasAnnounced = announced == std::pair(legal->from, legal->to);
        // Refuses a promoting move that was not announced as well as an announced move that does
        // not promote.
        if (board.promotes(*legal) != wasAnnounced) return;
        announced.reset();
        spend(entry.stamp);
        if (wasAnnounced) {
            // The mover's time runs on until the choice.
            waiting = legal;
            verdict.promotionPending = true;
            // Restarts the count after the time so far has been charged; otherwise the choice
            // would charge it again. From 300000, a turn started at 100000, moved at 110000 and
            // chosen at 113000 leaves 290000, then 287000.
            verdict.turnBegan = entry.stamp;
            return;
        }
        complete(entry, legal);
    }

    void promote(const wire::CallRelayed& entry, PieceCode choice) {
        spend(entry.stamp);
        // Must be set before complete plays the waiting move on the board.
        board.curPromotion = choice;
        verdict.promotionPending = false;
        complete(entry, std::exchange(waiting, nullptr));
    }

    void spend(std::int64_t stamp) {
        std::int64_t& left = verdict.left.at(verdict.whiteToMove ? 0 : 1);
        // A move made before the turn's start costs nothing: with the start at 120000, a stamp of
        // 105000 would otherwise add 15000 to the clock.
        left -= std::max<std::int64_t>(0, stamp - verdict.turnStart());
    }

    void complete(const wire::CallRelayed& entry, const MovePtr& move) {
        // Kept from before the move, because whiteToMove changes below while the increment and a
        // win belong to the mover.
        const bool moverIsWhite = verdict.whiteToMove;
        board.move(move);
        ++verdict.moves;
        verdict.whiteToMove = board.WhiteTurnToMove();
        verdict.turnBefore = entry.stamp;
        verdict.turnBegan.reset();
        // The next turn's allowance depends on the move just made, since its walk or capture plays
        // out before the opponent can answer.
        verdict.allowance = move->capturedType != chess::empty ? terms.allowance : terms.walkAllowance;
        // Classic has a clock per turn, so both sides go back to 60000 after each move. In the
        // other modes what is left carries over.
        if (terms.mode == Mode::Classic) verdict.left.fill(startingTime(Mode::Classic));
        if (terms.mode == Mode::Bullet52) verdict.left.at(moverIsWhite ? 0 : 1) += increment;

        const bool toMove = board.WhiteTurnToMove();
        const bool inCheck = board.isChecked(toMove);
        const bool stuck = board.findStrictLegalMoves(toMove).empty();
        // Having no legal move is mate in check and stalemate otherwise. Material is looked at
        // only when the side to move has a move and is not in check.
        if (stuck && inCheck)
            end(entry, winnerOf(moverIsWhite), EndReason::Checkmate);
        else if (stuck)
            end(entry, Winner::Neither, EndReason::Stalemate);
        else if (!inCheck && isDrawnByMaterial(board))
            end(entry, Winner::Neither, EndReason::TooFewPieces);
    }

    BattleTerms terms;
    Verdict verdict;
    cgBoard board;
    std::optional<std::pair<Square, Square>> announced;
    // Holds the move between its call and the choice of piece, for as long as promotionPending is
    // true.
    MovePtr waiting;
    std::array<bool, 2> offerBy{}; // by black, by white
};

} // namespace

std::int64_t Verdict::timeLeft(bool white, std::int64_t now) const {
    std::int64_t shown = left.at(white ? 0 : 1);
    // Only the side to move loses time, and nothing before its turn starts. With 60000 left and a
    // start at 106000, a reading at 100000 shows 60000 and one at 116000 shows 50000.
    if (begun && !end && white == whiteToMove) shown -= std::max<std::int64_t>(0, now - turnStart());
    return std::max<std::int64_t>(shown, 0);
}

// Passing this time changes no verdict by itself: the end comes with the next entry that is read
// and stamped then or later.
std::optional<std::int64_t> Verdict::nextDeadline() const {
    if (!begun || end) return std::nullopt;
    std::int64_t deadline = flagFallsAt();
    for (const auto& [actor, since] : awaySince) deadline = std::min(deadline, since + absenceLimit);
    return deadline;
}

// Starts from nothing on each call, so the stream must be given from its beginning and in order of
// serials.
Verdict judgeBattle(std::span<const wire::CallRelayed> stream, const BattleTerms& terms) {
    return Judge(terms).read(stream);
}

BattleResult resultFor(Winner winner, bool white) {
    // A battle that was called off also gives Tie here; only the end's reason tells it from a
    // draw.
    if (winner == Winner::Neither) return BattleResult::Tie;
    return (winner == Winner::White) == white ? BattleResult::Win : BattleResult::Lose;
}

} // namespace kestrava
