// The band. Everything returned has a peak of 1; a seed makes one stroke differ from the next.
#pragma once

#include "sounds/signal.h"

namespace art::sounds {

// The pitch of a step of the miyako-bushi scale (D, E flat, G, A, B flat). Step 0 is the D above middle C and five
// steps make an octave.
double darkScale(int step);
// Likewise for the brighter yo scale (D, E, G, A, B).
double brightScale(int step);

Signal taiko(double frequency, int seed = 0);
// The small, tight drum that keeps time.
Signal shimeDrum(int seed = 0);
Signal woodBlock(double frequency);
Signal templeBell(double frequency);
Signal chime(double frequency);
Signal koto(double frequency);
// A bamboo flute's note, scooped into and given a late vibrato.
Signal flute(double frequency, double seconds, int seed = 0);
// A soft, reedy held tone.
Signal drone(double frequency, double seconds);
// The conch that calls an army.
Signal conch(double frequency, double seconds);

} // namespace art::sounds
