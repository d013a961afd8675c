// The clans' crests, and the blossom that patterns fine cloth, as motifs of radius 1.
#pragma once

#include "figures/character.h"
#include "figures/form.h"
#include "figures/motif.h"

namespace art::figures {

Motif crestOf(Clan clan, Color color, Detail detail);
Motif blossom(Color petals, Color heart);

} // namespace art::figures
