// Cloth: kimono, sleeves, trousers, robes, sashes and coats.
#pragma once

#include "figures/figure.h"

namespace art::figures {

// The trunk in a kimono whose collar crosses on the chest. Returns the surface, to print on.
Mesh addKimono(Figure& figure, Color cloth, Color collar);
// Only the band about the neck, for under armour.
void addCollar(Figure& figure, Color collar);

// Gathered at the elbow.
void addShortSleeves(Figure& figure, Color cloth, Side side = Side::Both, float fullness = 1);
// Open at the wrist, hanging `drop` below the forearm. In the design, x runs from the arm into the sleeve's bag and y
// down from the shoulder.
void addWideSleeves(Figure& figure, Color cloth, Color cuff, float drop, const Motif& design = {});

// Baggy, and tied below the knee.
void addBreeches(Figure& figure, Color cloth, float fullness = 1);
// Pleated and wide, down to the ankle.
void addHakama(Figure& figure, Color cloth, Color hem);
// Around both legs, from the waist down to `hemLevel`. Returns the surface.
Mesh addRobeSkirt(Figure& figure, Color cloth, Color hem, float hemLevel, float flare);

// From `top` to `bottom`, `margin` outside the bare waist.
void addSash(Figure& figure, Color color, float top, float bottom, float margin);
// A bow with two hanging ends; behind the figure when its z is negative.
void addKnot(Figure& figure, vec3 centre, float size, Color color);

// A sleeveless coat over armour, open in front, with the crest on its back.
void addWarCoat(Figure& figure);
// Pleated, and spreading from the waist behind the legs.
void addTrain(Figure& figure);
// Short, striped and ragged, over the back and shoulders.
void addTravelCape(Figure& figure);
// A monk's patchwork stole, from the left shoulder to the right hip, and its apron.
void addStole(Figure& figure);
// A vest whose stiffened shoulders stand out like wings.
void addWingedVest(Figure& figure, Color cloth);

} // namespace art::figures
