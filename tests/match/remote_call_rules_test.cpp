/*
 * Checks whyDropped as a plain function of call name, sender and moment, with no scene or match
 * started. Each row of a table describes a moment and the exact calls that count then from this
 * player and from the opponent. The loops cross every row with every name in allCalls, so a name
 * left out of a row's set is itself an expectation that the call is dropped. A stranger's calls
 * must be dropped in every row.
 */
#include "match/remote_call_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace kestrava {
namespace {

using Calls = std::set<std::string_view>;

// Only names listed here are tried: one that stands in a row's set but not here would go
// unchecked. "Explode" is in no row's set, so it must be dropped at every moment.
constexpr std::array allCalls{
    "start",
    "RPC_makeSimpleMove",
    "RPC_makeCaslingMove",
    "RPC_makeEnPassantMove",
    "SetFatalityData",
    "SetPromotionChoosing",
    "SetPromotionIndex",
    "SkipAnimations",
    "SkipAnimationsMultiplayer",
    "RPC_OfferDraw",
    "RPC_OpenOfferDrawScreen",
    "RPC_OpenOfferDrawRefused",
    "RPC_OpenVictoryScreen",
    "TurnBegins",
    "ClaimTime",
    "Explode",
};

const Calls moves{"RPC_makeSimpleMove", "RPC_makeCaslingMove", "RPC_makeEnPassantMove"};
// What the opponent may send whoever is to move: skips, a draw offer, a concession and a claim of the time.
const Calls anyTime{"SkipAnimations", "SkipAnimationsMultiplayer", "RPC_OfferDraw", "RPC_OpenVictoryScreen",
                    "ClaimTime"};

// `calls` is taken by value, so the shared sets stay as they are, and a name in both sets is kept
// once.
Calls with(Calls calls, const Calls& more) {
    calls.insert(more.begin(), more.end());
    return calls;
}

// Every call at every moment, from each sender: those named count, all others are dropped.
TEST(RemoteCallRules, ACallCountsOnlyFromTheSeatedPlayersAtAMomentWhenItCanCome) {
    // `state` is seen from whoever sends the call, and the same one serves both senders:
    // senderToMove means our turn when checking our own call, the opponent's when checking theirs.
    struct Case {
        const char* moment;
        MatchMoment state;
        Calls fromSelf;
        Calls fromOpponent;
    };
    // The rows for an ended game and for calls kept from before arrival also set senderToMove, so
    // they show that these conditions outweigh having the move.
    const std::vector<Case> cases{
        {"while searching, or in a room that never filled", {}, {}, {}},
        {"kept in the room from before this player came in",
         {.setUp = true, .madeBeforeArrival = true, .senderToMove = true},
         {},
         {}},
        {"at the start, the sender to move",
         {.setUp = true, .senderToMove = true},
         with({"start", "SetPromotionChoosing"}, moves),
         with(with({"start", "SetFatalityData", "SetPromotionChoosing", "TurnBegins"}, moves), anyTime)},
        {"under way, the sender to move",
         {.setUp = true, .underWay = true, .senderToMove = true},
         with({"SetPromotionChoosing"}, moves),
         with(with({"SetFatalityData", "SetPromotionChoosing", "TurnBegins"}, moves), anyTime)},
        {"under way, the other to move", {.setUp = true, .underWay = true}, {}, anyTime},
        {"the sender's promotion waits for its choice",
         {.setUp = true, .underWay = true, .senderToMove = true, .promotionPending = true, .promotionBySender = true},
         moves,
         with(with({"SetFatalityData", "SetPromotionIndex", "TurnBegins"}, moves), anyTime)},
        {"the other's promotion waits for its choice",
         {.setUp = true, .underWay = true, .promotionPending = true},
         {},
         anyTime},
        {"a draw offer made to the sender is open",
         {.setUp = true, .underWay = true, .offerToSender = true},
         {"RPC_OpenOfferDrawScreen"},
         with({"RPC_OpenOfferDrawScreen", "RPC_OpenOfferDrawRefused"}, anyTime)},
        {"the sender's draw offer is open, or was refused since the sender last moved",
         {.setUp = true, .underWay = true, .offerBarred = true},
         {},
         {"SkipAnimations", "SkipAnimationsMultiplayer", "RPC_OpenVictoryScreen", "ClaimTime"}},
        {"the game is over",
         {.setUp = true, .over = true, .underWay = true, .senderToMove = true, .offerToSender = true},
         {},
         {}},
    };
    for (const Case& each : cases) {
        for (const char* call : allCalls) {
            // A null result means the call counts; which reason a dropped call gets is not
            // compared.
            const auto counts = [&](CallSender sender) { return whyDropped(call, sender, each.state) == nullptr; };
            // While the sender's promotion waits, "SetPromotionIndex" is missing from fromSelf but
            // present in fromOpponent, so whyDropped must give a reason here and null in the next
            // check.
            EXPECT_EQ(counts(CallSender::Self), each.fromSelf.contains(call)) << call << " of our own, " << each.moment;
            EXPECT_EQ(counts(CallSender::Opponent), each.fromOpponent.contains(call))
                << call << " of the opponent, " << each.moment;
            EXPECT_FALSE(counts(CallSender::Stranger)) << call << " of a stranger, " << each.moment;
        }
    }
}

} // namespace
} // namespace kestrava
