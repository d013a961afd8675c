// Steel, cloth, feet, hooves and voices. Everything returned has a peak of 1; a seed makes one take differ from the
// next.
#pragma once

#include "sounds/signal.h"

namespace art::sounds {

// A blade or sleeve through the air, loudest at three quarters of its length.
Signal swish(double seconds, double frequency, int seed);
Signal steelClash(double frequency, int seed);
Signal swordDraw(int seed);
// A blade meeting a body. Weight runs from about 0.5, a knife, to 1.5, a blow that cuts through.
Signal cut(double weight, int seed);
Signal spatter(int seed);
Signal bodyFall(int seed);
Signal droppedSword(int seed);

Signal bowCreak(double seconds);
Signal bowString();

// Weight runs from 0, on tiptoe, to 1.
Signal footstep(double weight, int seed);
Signal armourRattle(int seed);
Signal hoof(int seed);

// An open "ah" that rises to the pitch and falls away. Above 260 Hz it is a woman's.
Signal shout(double frequency, double seconds, int seed);
Signal neigh(int seed);
Signal wind(double seconds, int seed);

} // namespace art::sounds
