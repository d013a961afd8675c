// ArmyPreloader: reads the current clan's portraits and figures in the background, so that no screen waits for them.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class ArmyPreloader : public Component {
private:
    void onFrame() override;

    int loadedClan = -1;
};

} // namespace kestrava
