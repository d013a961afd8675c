#include "match/remote_call_rules.h"

#include <algorithm>
#include <array>

namespace kestrava {
namespace {

// What a call needs of the moment, beside a match that was set up and is not over.
enum Need : unsigned {
    Nothing = 0,
    BeforeFirstMove = 1U << 0,
    ToMove = 1U << 1,
    NoPromotionPending = 1U << 2,
    OwnPromotionPending = 1U << 3,
    OfferToSender = 1U << 4,
    OfferAllowed = 1U << 5,
};

struct Rule {
    std::string_view call;
    // A call to all runs here as it is sent: those that this player makes on purpose go through here too.
    bool fromSelf;
    unsigned needs;
};

// The promotion's choice is applied on the chooser's side as it is made, so its own copy does nothing more. The draw
// acceptance is the one answer that both sides run: this player's when it accepts, the opponent's when they do. One
// draw offer is open at a time, and one refused is not made again before its maker's next move.
constexpr std::array rules{
    Rule{"start", true, BeforeFirstMove},
    Rule{"RPC_makeSimpleMove", true, ToMove},
    Rule{"RPC_makeCaslingMove", true, ToMove},
    Rule{"RPC_makeEnPassantMove", true, ToMove},
    Rule{"SetFatalityData", false, ToMove},
    Rule{"SetPromotionChoosing", true, ToMove | NoPromotionPending},
    Rule{"SetPromotionIndex", false, OwnPromotionPending},
    Rule{"SkipAnimations", false, Nothing},
    Rule{"SkipAnimationsMultiplayer", false, Nothing},
    Rule{"RPC_OfferDraw", false, OfferAllowed},
    Rule{"RPC_OpenOfferDrawScreen", true, OfferToSender},
    Rule{"RPC_OpenOfferDrawRefused", false, OfferToSender},
    Rule{"RPC_OpenVictoryScreen", false, Nothing},
    Rule{"TurnBegins", false, ToMove},
    Rule{"ClaimTime", false, Nothing},
};

} // namespace

const char* whyDropped(std::string_view call, CallSender sender, const MatchMoment& moment) {
    const auto rule = std::ranges::find(rules, call, &Rule::call);
    if (rule == rules.end()) return "no such call";
    if (!moment.setUp) return "no match was set up";
    if (moment.madeBeforeArrival) return "made before this player came in";
    if (sender == CallSender::Stranger) return "not the seated opponent";
    if (sender == CallSender::Self && !rule->fromSelf) return "made here already";
    if (moment.over) return "the game is over";
    const unsigned needs = rule->needs;
    if ((needs & BeforeFirstMove) && moment.underWay) return "the game is under way";
    if ((needs & ToMove) && !moment.senderToMove) return "not the player to move";
    if ((needs & NoPromotionPending) && moment.promotionPending) return "a promotion is pending";
    if ((needs & OwnPromotionPending) && !(moment.promotionPending && moment.promotionBySender))
        return "no promotion of theirs is pending";
    if ((needs & OfferToSender) && !moment.offerToSender) return "no offer is open";
    if ((needs & OfferAllowed) && moment.offerBarred) return "an offer is open, or was refused since their last move";
    return nullptr;
}

} // namespace kestrava
