// The walls and furniture of a hall. Walls are flat and have one side only, so that a camera outside looks through
// them.
#pragma once

#include "places/paintings.h"

namespace art::places {

constexpr float bayWidth = 2.6f;
constexpr float doorHeight = 3;
constexpr float hallHeight = 8;

enum class Bay { Open, WithoutPost, LitPaper, MoonlitPaper };

// One bay of wall, with its left post.
Prop wallBay(Bay bay);
// A swag of cloth with a crest, to hang above the doors of two bays.
Prop valance();
// Sliding doors with a painting across them, to stand in three open bays.
Prop paintedDoors(Motif motif);
// Six leaves, 5.6 m wide and 2.2 m high.
Prop foldingScreen(Motif motif);
// Mats in a basket weave, over so many bays each way from the origin.
Mesh tatami(glm::ivec2 bays);
// A suit of armour, seated on its chest.
Prop armourStand(Color lacquer, Color cords);
Prop swordStand();
Prop cushion(Color color);
// A low table with a flask and cups.
Prop tray();
Prop vase();

} // namespace art::places
