#include "platform/physics/rigid_body.h"

#include "platform/physics/simulation.h"

namespace kestrava {

RigidBody::RigidBody(float mass, bool kinematic) : mass(mass), kinematic(kinematic) {
    Simulation::install();
}

} // namespace kestrava
