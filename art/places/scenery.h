// A whole place while it is being dressed, and its conversion to a model.
#pragma once

#include "places/strokes.h"

namespace art::places {

// The height of the ground around the board, whose top is at 0.
constexpr float groundLevel = -0.3f;

enum class SpotKind { Plain, Ropes, Lane, AlternativeCamera };

// Props are put in with the ground at y = 0; the model has them lowered to `groundLevel`.
struct Scenery : Prop {
    // Where a cinematic may be staged: level, and clear for 5.5 m all round. A lane runs 30 m along `yaw`.
    void addSpot(const std::string& name, vec3 position, float yaw, SpotKind kind = SpotKind::Plain);
    // From where the place is seen at its best. Degrees; a positive pitch looks down.
    void addViewpoint(vec3 position, float yaw, float pitch);
    // An empty node, for the game to hang a light, a camera or an effect on.
    Node& addMarker(const std::string& name, vec3 position, Extras extras = {});
    // Mist or gliding birds, which the game moves from side to side.
    void addDrifting(const Mesh& mesh, vec3 position, float yaw = 0);

    Mesh board;
    float swell = 0.05f; // metres
    std::vector<Node> markers;
};

// Top-level nodes: "Board" (if there is one), "Scenery", in chunks that can be culled, and the markers below "Markers".
Model toModel(const Scenery& scenery);

} // namespace art::places
