// Builds the effects of a fight. Each comes hidden, and plays when it is shown. `ground` is what blood lands on.
#pragma once

#include "scenes/arena/staging.h"

namespace kestrava {

inline constexpr Color cutFaceColor = rgb(0xa82a22);

// Reads their pictures and models in the background, so that no cinematic has to.
void preloadGore();

// A new child of the person's joint, whose +z is the mark's direction.
Ref<SceneObject> addMark(SceneObject& person, const Staging::Mark& mark, std::string name);

// Makes an object a spray along its +z.
void makeSpray(SceneObject& wound, Staging::Wound::Cause cause, Ref<SceneObject> ground);
// Makes an object a stain that spreads on the ground below a wound.
void makeStain(SceneObject& stain, Ref<SceneObject> wound, Ref<SceneObject> ground, vec3 offset);
// Gives a spray a pool, which forms once its wound lies on the ground.
void addDeathPool(SceneObject& wound, Ref<SceneObject> ground, float width);
// Makes an object an arrow stuck in a wound whose blood flies along the object's +z.
void makeStuckArrow(SceneObject& wound);
// Makes an object the flight of an archer's arrow into that wound; it holds the flying arrow, hidden until loosed.
void makeFlyingArrow(SceneObject& holder, Ref<SceneObject> stuck);
// Unlike the others, sparks show by themselves, after the delay.
void addSparks(SceneObject& parent, vec3 position, float delay);

} // namespace kestrava
