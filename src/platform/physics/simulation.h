// The physics step. It costs nothing while no body is dynamic.
#pragma once

namespace kestrava::Simulation {

// Joins the frame; further calls do nothing. The first RigidBody calls it.
void install();

// How many bodies are being simulated.
int dynamicBodyCount();

} // namespace kestrava::Simulation
