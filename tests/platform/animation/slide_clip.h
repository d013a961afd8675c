// The simplest clip that shows its own time.
#pragma once

#include "platform/animation/animation_clip.h"

namespace kestrava {

// Moves one object along x.
inline SharedAnimation slideClip(std::string object, float from, float to, float duration = 1) {
    const AnimationTrack track{std::move(object), {{0, duration}, {{from, 0, 0}, {to, 0, 0}}}};
    return std::make_shared<AnimationClip>(AnimationClip{"slide", duration, {track}});
}

} // namespace kestrava
