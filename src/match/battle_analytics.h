// BattleAnalytics: books a finished game in the current account's statistics and history.
#pragma once

#include "chess/chess_fwd.h"
#include "platform/core/component.h"
#include "player/enumerations.h"

namespace kestrava {

class cgChessBoardScript;

class BattleAnalytics : public Component {
public:
    // The moves of both sides count alike; the play time is the battle's length at this device.
    void OnBattleEnded(BattleResult result);
    // From the first move's time of day to the last one's; 0 for a game over midnight.
    static std::int64_t EstimateBattleDurationInSeconds(const MoveList& moves);

    Ref<kestrava::cgChessBoardScript> cgChessBoardScript;
};

} // namespace kestrava
