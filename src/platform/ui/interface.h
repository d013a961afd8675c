// Joins input and the interface to the frame.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <functional>

namespace kestrava {

class SceneObject;

namespace Interface {

// From now on every frame takes in input, delivers it and lays out the canvases. Further calls do nothing.
void install();

// Gives the object in the world at a screen position, or none. It is asked only where no interface catches the
// pointer, and its answer gets the same pointer events as a Rect would.
using WorldPicker = std::function<Ref<SceneObject>(vec2 pixel)>;
void setWorldPicker(WorldPicker picker);

// What a pointer there would touch: the interface (but for the tree of `ignored`), else the world.
Ref<SceneObject> objectAt(vec2 pixel, Ref<SceneObject> ignored = {});
// Whether the interface keeps the primary pointer from the world.
bool coversPointer();
// What the latest press was over, as the frame that took it saw it.
Ref<SceneObject> lastPressed();

} // namespace Interface
} // namespace kestrava
