// The thirteen fatalities on a figure. A template carries only their components; the clip, wounds and ragdoll for the
// one that is played are added to its arena copy.
#pragma once

#include "figures/fatality_controller.h"

namespace kestrava {

// Every figure gets them all, since it must be able to suffer each; their names say which it performs.
void addFatalities(figureMover& figureTemplate);

// What the director's `outfit` calls. An unknown name changes nothing.
void outfitForFatality(figureMover& copy, const std::string& fatalityName, FatalityController::Side side,
                       Ref<SceneObject> arena);

} // namespace kestrava
