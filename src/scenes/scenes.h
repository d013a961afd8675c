// The game's scenes and its start, which the program, the driver and the journeys share.
#pragma once

namespace kestrava {

// Tells the SceneLoader how each scene is built.
void registerScenes();

// Asks for the first scene; stepping frames does the rest. The data folder must be open.
void startGame();

} // namespace kestrava
