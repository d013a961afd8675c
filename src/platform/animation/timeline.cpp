/*
 * Finds the shot for a moment, moves the framing along it, and blends that in from the end of the
 * shot before.
 */
#include "platform/animation/timeline.h"

namespace kestrava {
namespace {

Framing between(const Framing& from, const Framing& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.lookAt, to.lookAt, share),
            glm::mix(from.fieldOfView, to.fieldOfView, share)};
}

float progress(float start, float end, float time, bool eased) {
    // A span of no length counts as done, which avoids dividing by zero and makes a blendIn of 0 a
    // cut.
    if (end <= start) return 1;
    return eased ? glm::smoothstep(start, end, time) : glm::clamp((time - start) / (end - start), 0.f, 1.f);
}

} // namespace

std::optional<Framing> Timeline::framingAt(const TimelineTrack& track, float time) const {
    const std::vector<Shot>& shots = track.shots;
    if (shots.empty()) return std::nullopt;
    // The search skips the first shot, so a time before its start still gets it. With starts 0, 4
    // and 9, time 4 gives the second.
    const auto next = std::ranges::upper_bound(shots.begin() + 1, shots.end(), time, {}, &Shot::start);
    const auto shot = next - 1;

    const float end = next == shots.end() ? duration : next->start;
    const Framing framing = between(shot->from, shot->to, progress(shot->start, end, time, shot->eased));
    if (shot == shots.begin()) return framing;
    return between((shot - 1)->to, framing, progress(shot->start, shot->start + shot->blendIn, time, true));
}

} // namespace kestrava
