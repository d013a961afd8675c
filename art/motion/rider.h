// The horse archer in the saddle. His attitudes are given in the horse's space; his clips are in the saddle's.
#pragma once

#include "motion/attitude.h"

namespace art::motion {

// Seated, with the bow upright in the left hand and the right on the reins.
Attitude mounted();

// "rider_idle", "_battle", "_walk" and "_run".
std::vector<Clip> riderClips();

} // namespace art::motion
