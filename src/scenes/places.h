// Puts one of the places into the current scene, with its sky, its lights and its ambient motion.
// "Places" in docs/assets.md says what the models hold.
#pragma once

#include "platform/core/scene_object.h"
#include "platform/render/sky.h"

namespace kestrava {

enum class PlaceName { Beach, Yard, Room, Menu };

// Level ground at the marker's height, clear for 5.5 m all round. The marker's +z looks at the best backdrop.
struct ArenaSpot {
    Ref<SceneObject> marker;
    bool ropes = false; // ropes run all round, 6 m away
    bool lane = false;  // also clear 4 m wide for 30 m along the marker's +z
    bool alternativeCamera = false;
};

struct Place {
    Ref<SceneObject> board;       // the squares and the rim alone, without colliders; the menu has none
    Ref<SceneObject> environment; // everything else: what the environment switch hides
    Ref<SceneObject> viewpoint;   // a camera set here sees the place at its best: the menu's view
    std::vector<ArenaSpot> spots; // the markers keep their places while the environment is hidden
    SharedSky sky;
    SharedSky cinematicSky;

    // The indexes of the spots of one kind: `place.spotsWith(&ArenaSpot::ropes)`.
    std::vector<int> spotsWith(bool ArenaSpot::*kind) const;
};

// Also makes the place's sky the scene's. `board` and `environment` are top objects, and may be given other parents.
Place addPlace(PlaceName name);

} // namespace kestrava
