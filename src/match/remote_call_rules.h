// Which remote calls of an online match count: from whom, and at which moment of the match. A call that does not is
// dropped before its receiver looks at what it carries; the receiver then checks that against the live board.
#pragma once

#include <string_view>

namespace kestrava {

// Who made a call, as the match sees it: this player, the opponent who was seated when the match was set up, or
// anybody else in the room.
enum class CallSender { Self, Opponent, Stranger };

// Where the match stands as a call reaches it, seen from the call's sender.
struct MatchMoment {
    // Both players were seated and the match was set up. Never while the search goes on.
    bool setUp = false;
    // The call was made before this player first came into the room, and kept there for whoever came later.
    bool madeBeforeArrival = false;
    bool over = false;
    // A move has been made, or the first turn runs.
    bool underWay = false;
    bool senderToMove = false;
    // A promotion waits for its choice, and whether it is the sender's.
    bool promotionPending = false;
    bool promotionBySender = false;
    // A draw offer made to the sender waits for the sender's answer.
    bool offerToSender = false;
    // The sender may not offer a draw: an offer of theirs is open, or their last one was refused and they have not
    // moved since.
    bool offerBarred = false;
};

// Why that call would be dropped, or null when it counts.
const char* whyDropped(std::string_view call, CallSender sender, const MatchMoment& moment);

} // namespace kestrava
