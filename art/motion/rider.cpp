/*
 * Bakes one rider clip for each gait of the horse, by seating the humanoid and letting it answer
 * the horse's movement at each sampled moment.
 */
#include "motion/rider.h"

#include "motion/horse.h"
#include "motion/puppet.h"

#include <cmath>

namespace art::motion {

Attitude mounted() {
    Attitude rider;
    rider.hips = horse::saddle + vec3(0, 0.12f, -0.02f);
    rider.rightFoot = {horse::stirrup, 28};
    rider.leftFoot = {horse::stirrup * vec3(-1, 1, 1), -28};
    return rider.torso(2).right({{0.08f, -0.4f, 0.27f}, 70}).leftHolding({{-0.38f, -0.32f, 0.24f}, 80, -8, -20});
}

std::vector<Clip> riderClips() {
    std::vector<Clip> clips;
    for (const horse::Gait& gait : horse::gaits())
        clips.push_back(bake("rider_" + gait.name, humanoid::skeleton(), sampleTimes(0, gait.period), [&](float time) {
            const float phase = time / gait.period;
            const horse::Bearing bearing = gait.bearingAt(phase);
            Attitude rider = mounted();
            if (gait.name == "battle") rider.torso(4, 14).leftHolding({{-0.36f, -0.2f, 0.36f}, 84, -6, -25});
            // He takes back part of the horse's rise: when it lifts by 0.1, he sits 0.06 lower.
            if (gait.name == "run") rider.torso(20).height(rider.hips.y + 0.01f - 0.6f * bearing.offset.y);
            // He breathes, and his back takes up the horse's rocking.
            rider.lean += 1.5f * std::sin(2 * fullTurn * phase) - 1.2f * bearing.pitch;
            rider.side -= 2 * bearing.roll;
            rider.look = -bearing.turn;
            Pose pose = solve(rider, reaches::tanto);
            // Solved in the horse's space, then measured from the saddle, which becomes the clip's
            // origin.
            for (Frame& joint : pose) joint.position -= horse::saddle;
            return pose;
        }));
    return clips;
}

} // namespace art::motion
