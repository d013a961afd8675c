/*
 * Mixes poses part by part and reads a track's pose at a given time; share 0 gives the first pose
 * and 1 the second.
 */
#include "platform/animation/animation_clip.h"

namespace kestrava {

glm::vec3 blend(glm::vec3 from, glm::vec3 to, float share) {
    return glm::mix(from, to, share);
}

// Normalized again so that rounding cannot pull the rotation off unit length.
glm::quat blend(glm::quat from, glm::quat to, float share) {
    return glm::normalize(glm::slerp(from, to, share));
}

LocalPose blend(const LocalPose& from, const LocalPose& to, float share) {
    return {blend(from.position, to.position, share), blend(from.rotation, to.rotation, share),
            blend(from.scale, to.scale, share)};
}

LocalPose AnimationTrack::at(float time, const LocalPose& rest) const {
    return {positions.at(time, rest.position), rotations.at(time, rest.rotation), scales.at(time, rest.scale)};
}

} // namespace kestrava
