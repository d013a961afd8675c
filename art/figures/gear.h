// What figures carry or tie on: scabbards, quiver, beads, scarf and the back flag.
#pragma once

#include "figures/figure.h"

namespace art::figures {

// An empty scabbard and a short sword, through the sash on the left, `margin` outside the bare waist.
void addScabbards(Figure& figure, float margin);
// Across the small of the back.
void addDaggerSheath(Figure& figure);
void addQuiver(Figure& figure);
void addBeads(Figure& figure);
// A twisted rope about the waist.
void addRopeBelt(Figure& figure, Color color, float margin);
// The foot soldier's rations, knotted in a cloth and slung over one shoulder.
void addRationRoll(Figure& figure);
void addScarf(Figure& figure, Color cloth);
// Spotted deerskin over the legs.
void addChaps(Figure& figure);

void addBackFlag(Figure& figure);

} // namespace art::figures
