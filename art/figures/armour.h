// Lacquered armour for the trunk and the limbs.
#pragma once

#include "figures/figure.h"

namespace art::figures {

// Rows of overlapping plates that hang between the two hoops of `outline`, laced together with `cordsPerSide` cords
// on each face of each row, and edged in metal.
Mesh lamellar(const Figure& figure, Form outline, int rows, int cordsPerSide);

enum class Cuirass { Plain, Laced };
void addCuirass(Figure& figure, Cuirass kind);

// The skirt of hanging panels. Under a coat or a train only the front ones are worth their triangles.
enum class Tassets { AllRound, Front, FrontOverHakama };
void addTassets(Figure& figure, float length, int rows, Tassets which = Tassets::AllRound);
// `size` 1 reaches the elbow.
void addShoulderGuards(Figure& figure, float size, Side side = Side::Both);
// Plates on the forearms and the backs of the hands.
void addBracers(Figure& figure, Side side = Side::Both);
void addThighGuards(Figure& figure);
void addGreaves(Figure& figure);
void addThroatGuard(Figure& figure);

} // namespace art::figures
