// Hats and hoods. From the match camera they are most of what shows of a figure, so no two share an outline.
#pragma once

#include "figures/figure.h"

namespace art::figures {

void addConicalHat(Figure& figure);
// A deep dome of straw, with a window cut for the eyes.
void addStrawHat(Figure& figure);
// A brim that curls up at the sides, around a narrow crown for the topknot.
void addRidingHat(Figure& figure);
void addCourtCap(Figure& figure);
// A white cloth wound about the head and draped over the shoulders.
void addCowl(Figure& figure);
// Leaves only a slit for the eyes.
void addHood(Figure& figure, Color cloth);
// With a metal plate on the brow, and ends that fly behind.
void addHeadband(Figure& figure, Color cloth, float margin);
void addTiara(Figure& figure);

} // namespace art::figures
