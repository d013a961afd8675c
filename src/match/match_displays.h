// Small components that keep the match's interface in step with the game.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class cgChessBoardScript;

// On a Text: says whose turn it is.
class TurnDisplay : public Component {
public:
    explicit TurnDisplay(Ref<cgChessBoardScript> board) : board(board) {}

private:
    void onLateFrame() override;

    Ref<cgChessBoardScript> board;
};

// On a ScrollView: shows the end of its content whenever that grows.
class FollowEnd : public Component {
    void onLateFrame() override;

    float lastRange = 0;
};

// On a Group: the first time it is shown it fades in late, so that the last move can be seen before it is covered.
class LateEntrance : public Component {
    void onCreate() override { startRoutine(enter()); }
    void onDisable() override { show(1); }
    Routine enter();
    void show(float share);
};

} // namespace kestrava
