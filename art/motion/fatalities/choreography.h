// The clips of the thirteen fatalities. Each is written as a short script in the cinematic's own seconds: first the
// victim's part, then the attacker's, whose blows are aimed at where the victim then is.
#pragma once

#include "motion/fatalities/staging.h"

namespace art::motion {

struct FatalityClips {
    std::vector<Clip> humanoid;
    std::vector<Clip> horse;
};

// Throws, naming the fatality, when the staging lacks something that its script needs.
FatalityClips choreograph(const std::filesystem::path& stagingFile);

} // namespace art::motion
