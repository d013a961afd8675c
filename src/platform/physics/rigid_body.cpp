#include "platform/physics/rigid_body.h"

#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/physics/simulation.h"

namespace kestrava {

RigidBody::RigidBody(float mass, bool kinematic) : mass(mass), kinematic(kinematic) {
    Simulation::install();
}

void RigidBody::onLateFrame() {
    constexpr float fastest = 3; // metres a second; more than that is a jump in the animation
    const vec3 position = object().position();
    if (kinematic && lastPosition && GameClock::delta() > 0)
        velocity = moveTowards({}, (position - *lastPosition) / GameClock::delta(), fastest);
    lastPosition = position;
}

} // namespace kestrava
