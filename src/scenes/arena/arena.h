// Puts the arena into a battle scene: the director with its places, camera and floor, the skip control and, in
// developer mode, the tester. The director finds the board by the scene's TransitionObjectsHolder.
#pragma once

#include "figures/fatality_controller.h"
#include "scenes/places.h"

namespace kestrava {

Ref<FatalityController> addArena(const Place& place);

} // namespace kestrava
