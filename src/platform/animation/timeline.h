// A cut-scene: tracks that run side by side, each holding clips for an animator or shots for a camera.
#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/core/math.h"

#include <optional>

namespace kestrava {

// Where a camera is and what it looks at, in the space of the director's stage.
struct Framing {
    vec3 position;
    vec3 lookAt{0, 0, 1};
    float fieldOfView = 40; // degrees
};

// Moves from one framing to another, and lasts until the next shot starts or the timeline ends.
struct Shot {
    float start = 0; // seconds
    Framing from;
    Framing to = from;
    bool eased = false; // starts and stops gently; otherwise it is moving at both cuts
    float blendIn = 0;  // seconds of gliding from where the shot before ended; 0 is a cut
};

// A track of the clip that names no object moves the animator's own.
struct TimedClip {
    float start = 0;
    SharedAnimation clip;
    float speed = 1;
};

// Clips and shots are in order of their start. A track with neither leaves its animator to its own graph.
struct TimelineTrack {
    std::string name;
    std::vector<TimedClip> clips;
    std::vector<Shot> shots;
};

struct Timeline {
    std::string name;
    float duration = 0; // seconds; the last framing is held after it
    std::vector<TimelineTrack> tracks;

    // None when the track has no shots.
    std::optional<Framing> framingAt(const TimelineTrack& track, float time) const;
};

using SharedTimeline = std::shared_ptr<const Timeline>;

} // namespace kestrava
