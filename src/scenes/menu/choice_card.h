// A large card to pick among a few: a picture, a name on a brush stroke, and an outline that shows on the chosen one.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

struct ChoiceCard {
    Panel card;    // the button
    Panel picture; // an empty box to fill
    Panel title;   // its image is the brush stroke
    Panel outline;
};

ChoiceCard addChoiceCard(Panel row, const std::string& name, std::string description, vec2 pictureSize);

} // namespace kestrava
