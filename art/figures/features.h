// What makes one face another's: drawn from a character's class, clan and look, the same in every build.
#pragma once

#include "figures/character.h"
#include "kit/model.h"

namespace art::figures {

enum class Whiskers { None, Moustache, Goatee, Stubble, Drooping, FullBeard };
enum class Mark { None, Scar, Lines, WarPaint, EyePatch };

struct Features {
    bool woman = false;
    Color skin;
    Color hair;
    float jaw = 1;       // the width of the lower face
    float eyeHeight = 1; // how far the eyes are open
    float frown = 1;     // how steeply the brows slant
    float browWeight = 1;
    float nose = 1;
    float scowl = 1; // how far the corners of the mouth turn down
    Whiskers whiskers = Whiskers::None;
    Mark mark = Mark::None;
};

Features featuresOf(const Character& character);

} // namespace art::figures
