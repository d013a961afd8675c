// The two clip files: a bare skeleton each, with its looping clips. The generator adds the fatalities' to them.
#pragma once

#include "kit/model.h"

namespace art::motion {

Model humanoidClips();
Model horseClips();

} // namespace art::motion
