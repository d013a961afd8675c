// Hands, feet, and what is wrapped closely around forearms and shins.
#pragma once

#include "figures/figure.h"

namespace art::figures {

// Closed about the weapon grips.
void addFists(Figure& figure, Color color, float size = 1.08f);
// From just above the elbow to the wrist, bound with bands of `ties`.
void addForearms(Figure& figure, Color color, Color ties);
// Only what shows of a forearm in a wide sleeve.
void addWrists(Figure& figure);
// From the knee to the ankle, bound with bands of `ties`.
void addShins(Figure& figure, Color color, Color ties);
// On straw sandals.
void addFeet(Figure& figure, Color socks);

} // namespace art::figures
