// The clocks and the end of an online battle, read from the room's stream alone: the kept calls of both players and
// the room service's own entries, in the order of their serials, each stamped with the service's time. Both devices,
// and a player who returns in another launch, read the same stream and so come to the same verdict. docs/online.md
// tells the rules.
#pragma once

#include "match/modes_controller.h"
#include "player/enumerations.h"
#include "wire/messages.h"

#include <array>
#include <map>
#include <span>

namespace kestrava {

// The calls of the match that carry time and not chess.
inline constexpr const char* turnBeginsCall = "TurnBegins"; // the mover's side may move: (number of moves made)
inline constexpr const char* claimTimeCall = "ClaimTime";   // a flag has fallen, or a player has stayed away

struct BattleTerms {
    ModesController::Mode mode = ModesController::Mode::Classic;
    int whiteActor = 1;
    int blackActor = 2;
    // The entries up to this serial were made before both players were in the room, and count for nothing.
    std::int32_t openingSerial = 0;
    // Milliseconds of the service's time. The allowances cover the longest walk and cinematic of a turn: of a capture,
    // and of any other move (and of the set-up, before the first).
    std::int64_t allowance = 20'000;
    std::int64_t walkAllowance = 6'000;
    std::int64_t absenceLimit = 60'000;
};

enum class Winner { White, Black, Neither };
// A battle that a player leaves before its first move is called off: nobody has fought, and it counts for neither.
enum class EndReason { Checkmate, Stalemate, TooFewPieces, Concession, Agreement, Time, Absence, Leaving, CalledOff };

struct BattleEnd {
    // The entry that decided it: nothing of the stream from it on counts.
    std::int32_t serial = 0;
    Winner winner = Winner::Neither;
    EndReason reason = EndReason::Time;
    bool operator==(const BattleEnd&) const = default;
};

struct Verdict {
    // The first "start" has been read.
    bool begun = false;
    bool whiteToMove = true;
    int moves = 0;
    // A promotion waits for its choice.
    bool promotionPending = false;
    // Milliseconds on white's and black's clocks as the turn of the side to move began; in Classic, the turn clock.
    std::array<std::int64_t, 2> left{};
    // The service's time at which the turn before ended, and at which the mover said its side may move.
    std::int64_t turnBefore = 0;
    std::optional<std::int64_t> turnBegan;
    // Players whose line is lost, since when.
    std::map<int, std::int64_t> awaySince;
    std::optional<BattleEnd> end;
    // Of this turn.
    std::int64_t allowance = 0;
    std::int64_t absenceLimit = 0;

    // When the time of the side to move runs from.
    std::int64_t turnStart() const { return turnBegan.value_or(turnBefore + allowance); }
    std::int64_t flagFallsAt() const { return turnStart() + left.at(whiteToMove ? 0 : 1); }
    // What that side's clock shows at that time of the service.
    std::int64_t timeLeft(bool white, std::int64_t now) const;
    // The first time at which, if nothing comes before, a flag falls or an absent player has been away too long.
    std::optional<std::int64_t> nextDeadline() const;
};

Verdict judgeBattle(std::span<const wire::CallRelayed> stream, const BattleTerms& terms);

// The winner as the player of that side sees it.
BattleResult resultFor(Winner winner, bool white);

} // namespace kestrava
