// What the player sees while the server is being asked. Both run in real time.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

// Turns the Rect beside it.
class Spinner : public Component {
    void onFrame() override;
};

// Keeps the Group beside it invisible for a moment each time it is shown, so that a quick answer causes no flash.
class LateAppearance : public Component {
    void onEnable() override;
    Routine appear();
};

} // namespace kestrava
