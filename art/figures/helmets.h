// The flared helmet, its crests, and the iron half mask.
#pragma once

#include "figures/figure.h"

namespace art::figures {

// `flare` is the radius that the neck guard spreads to.
void addHelmet(Figure& figure, float flare);

// Small, and one of several by the character's look.
void addBadgeCrest(Figure& figure);
// Horns wider than the shoulders.
void addWideCrest(Figure& figure);
void addCrescentCrest(Figure& figure);

void addHalfMask(Figure& figure);
// Ties a hat or helmet under the chin.
void addChinCord(Figure& figure, Color color);

} // namespace art::figures
