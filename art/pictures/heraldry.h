// The three clans' colours and crests.
#pragma once

#include "pictures/canvas.h"

#include <array>
#include <string>

namespace art::pictures {

struct Clan {
    std::string name;
    Colour ground;
    Colour emblem;
    const char* writtenName;
    // Fills the 0 to 100 square; the second colour parts its shapes.
    void (*drawCrest)(Canvas&, Colour crest, Colour ground);
};

const std::array<Clan, 3>& clans();

} // namespace art::pictures
