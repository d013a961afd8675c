// How the parts of a figure follow the skeleton. A binding gives the joints that pull on a point of the figure at rest.
// Those of limbs are for the right side; the left is made by mirroring.
#pragma once

#include "motion/humanoid.h"

#include <functional>

namespace art::figures {

using Pulls = std::array<float, humanoid::JointCount>; // they add up to 1
using Binding = std::function<Pulls(vec3)>;

namespace follows {

Binding only(humanoid::Joint joint);
Pulls trunk(vec3 point);
// The neck, and what hangs from the head on to the shoulders and back.
Pulls neck(vec3 point);
// Down to the wrist. A hand follows its wrist alone, as a blend there would pinch whenever it turns.
Pulls arm(vec3 point);
// Tied at the collarbone and pushed about by the upper arm.
Pulls shoulderGuard(vec3 point);
Pulls leg(vec3 point);
// Plates that hang from the waist and ride on the nearer thigh.
Pulls tassets(vec3 point);
// Hangs from the shoulders; the thighs push its front aside.
Pulls coat(vec3 point);
// Cloth that hangs around both legs.
Pulls skirt(vec3 point);

} // namespace follows

Mesh bound(Mesh mesh, const Binding& binding);

// The point inside a triangle at these shares of its corners, with their normals and pulls blended.
Vertex within(const std::array<Vertex, 3>& corners, vec3 shares);

// A bound mesh of the right side, for the left.
Mesh onOtherSide(const Mesh& mesh);

// Arms are modelled hanging straight down from the origin, the back of the hand towards +x. This puts one in its place.
mat4 armPlacement();
constexpr float elbowY = -0.297f, wristY = -0.566f, gripY = -0.651f;

} // namespace art::figures
