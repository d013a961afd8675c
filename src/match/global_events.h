// The notifications that tie the figures, the clock and the board together. resetWorld() clears them.
#pragma once

#include "platform/core/event.h"

namespace kestrava {

struct GlobalEvents {
    // Once for each figure that moves, so twice for castling. A skip ends the animation too.
    static inline Event<> TurnAnimationStarted;
    static inline Event<> TurnAnimationEnded;
    static inline Event<> TimeIsOut;
};

} // namespace kestrava
