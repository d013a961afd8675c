// The oni: a giant in a horned mask and a wild mane, with bare arms and a tiger's pelt.
#pragma once

#include "figures/figure.h"

namespace art::figures {

void addDemonMask(Figure& figure);
void addMane(Figure& figure);
void addBareTrunk(Figure& figure);
void addBareArms(Figure& figure);
void addPelt(Figure& figure);

} // namespace art::figures
