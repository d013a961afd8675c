// The bodies that let a person, and what it holds, fall. They are all kinematic at first.
#pragma once

#include "platform/physics/rigid_body.h"
#include "player/enumerations.h"

namespace kestrava {

// `person` is the parent of a humanoid skeleton.
void addRagdoll(SceneObject& person);

// On an attachment point, in the shape of that kind of weapon.
Ref<RigidBody> addWeaponBody(SceneObject& point, Characters::Weapon kind);

} // namespace kestrava
