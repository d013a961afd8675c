/*
 * Pairs each skeleton with its clips; the humanoid also gains the rider's clips and the bow's
 * rigging.
 */
#include "motion/clip_files.h"

#include "motion/horse.h"
#include "motion/puppet.h"
#include "motion/rider.h"
#include "motion/styles.h"
#include "motion/weapons.h"

#include <algorithm>

namespace art::motion {

Model humanoidClips() {
    Model model{humanoid::skeleton(), styleClips()};
    std::ranges::move(riderClips(), std::back_inserter(model.clips));
    // Parenting to leftWeapon lets addArchery write its tracks in the bow's space.
    for (Node node : bowRigging(0)) {
        node.parent = leftWeapon;
        model.nodes.push_back(node);
    }
    return model;
}

Model horseClips() {
    return {horse::skeleton(), horse::gaitClips()};
}

} // namespace art::motion
