// Bodies that fall, and the joints that make ragdolls of them.
//
// A kinematic body follows its object. A dynamic one moves its object, and has the shape of the solid colliders on that
// object as they were when it was let go. Bodies collide with scenery only, never with each other: the limbs of a pose
// and the halves of a cut begin by overlapping, and would fly apart.
#pragma once

#include "platform/core/enrolled.h"
#include "platform/core/math.h"

#include <optional>

namespace kestrava {

class RigidBody : public Enrolled<RigidBody> {
public:
    explicit RigidBody(float mass = 1, bool kinematic = true);

    float mass; // kilograms
    bool kinematic;
    // In the world. Write them to throw a dynamic body. A kinematic one's velocity is that of its object, so that it
    // carries on when it is let go.
    vec3 velocity;
    vec3 angularVelocity; // radians a second

private:
    void onLateFrame() override;

    std::optional<vec3> lastPosition;
};

// Hangs the body on its own object, at that object's origin, from another body.
class Joint : public Component {
public:
    Joint(Ref<RigidBody> holder, vec3 lowest, vec3 highest) : holder(holder), lowest(lowest), highest(highest) {}

    Ref<RigidBody> holder;
    // Degrees about x, y and z by which the body may turn against its holder; y stays within a quarter turn.
    // A pose that is beyond them when the body is let go widens them.
    vec3 lowest;
    vec3 highest;
};

} // namespace kestrava
