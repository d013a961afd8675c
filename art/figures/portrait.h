// Pictures of the real figures, on painted grounds.
#pragma once

#include "figures/character.h"
#include "kit/image.h"

namespace art::figures {

// Head and chest, before a sun and hills in the clan's colours.
Image portraitOf(const Character& character, const Model& model);

// The face, closer, before a sun and hills whose colours change with `number`. It bears being cropped to a circle.
Image avatarOf(const Model& model, int number);

} // namespace art::figures
