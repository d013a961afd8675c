/*
 * Keeps the turn text and the scroll position in step by checking them late in each frame, while
 * the fade runs once as a routine.
 */
#include "match/match_displays.h"

#include "match/chess_board_script.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace kestrava {

void TurnDisplay::onLateFrame() {
    const bool white = board->whiteTurnToMove;
    // True when both sides are people or neither is, as then "your" would fit no one player.
    const bool shared = board->humanPlays(white) == board->humanPlays(!white);
    object().get<Text>()->text = shared                     ? (white ? "White to move" : "Black to move")
                                 : board->humanPlays(white) ? "Your move"
                                                            : "Opponent's move";
}

void FollowEnd::onLateFrame() {
    ScrollView& view = *object().get<ScrollView>();
    // lastRange takes the new height here, so the view jumps only on a change and can be scrolled
    // freely in between.
    if (std::exchange(lastRange, view.range().y) != view.range().y) view.scrollTo(view.range());
}

Routine LateEntrance::enter() {
    show(0);
    // Unscaled, so that slowed game time does not hold the panel back.
    co_await unscaledSeconds(0.9f);
    co_await tween(0.6f, Ease::InOut, [this](float share) { show(share); });
}

// While it cannot be seen it cannot be tapped either.
void LateEntrance::show(float share) {
    Group& group = *object().get<Group>();
    group.alpha = share;
    group.catchesPointer = share > 0.5f;
}

} // namespace kestrava
