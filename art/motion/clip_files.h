// The two clip files: a bare skeleton each, with every clip that plays on it.
#pragma once

#include "kit/model.h"

namespace art::motion {

Model humanoidClips();
Model horseClips();

} // namespace art::motion
