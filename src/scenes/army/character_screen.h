// The character panel with its figure, achievements and inventory, for the main menu and for a match.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

class Camera;

// It starts hidden and carries the CharacterPanel; the caller wires its child "Back". While it is open its own camera
// replaces `mainCamera`. The scene needs an ItemsService.
Panel buildCharacterScreen(Panel canvas, Ref<Camera> mainCamera, bool inMainMenu);

} // namespace kestrava
