// FatalityController: the director of the kill cinematics, as the figures and the board see it. In a scene without one,
// captures complete without a cinematic.
#pragma once

#include "platform/core/event.h"

#include <string>

namespace kestrava {

class figureMover;

class FatalityController : public Component {
public:
    // Makes the arena copies before it returns. The attacker waits on the board for as long as InFatality is set.
    void StartPutFigure(Ref<figureMover> /*attacker*/, Ref<figureMover> /*victim*/, std::string /*fatalityName*/) {}
    // Ends a running cinematic without telling the board, which calls this whenever it skips its animations.
    void stopCinematic() { InFatality = false; }

    bool InFatality = false;
    Event<> ONSkip;
};

} // namespace kestrava
