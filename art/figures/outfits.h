// The twelve classes: what each wears, and how tall it stands.
#pragma once

#include "figures/character.h"
#include "kit/model.h"

namespace art::figures {

// The whole character on the humanoid skeleton, with both levels of detail and its back flag. Throws if its class is
// unknown.
Model modelOf(const Character& character);

} // namespace art::figures
