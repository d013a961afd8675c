// The three places of a match, and the landscape behind the menu. `towardsLight` is the place's key light, along which
// its shadows are baked.
#pragma once

#include "places/scenery.h"

namespace art::places {

Scenery beach(vec3 towardsLight);
Scenery yard(vec3 towardsLight);
Scenery room(vec3 towardsLight);
Scenery menu(vec3 towardsLight);
Scenery alcove(vec3 towardsLight); // behind the character panel's figure

} // namespace art::places
