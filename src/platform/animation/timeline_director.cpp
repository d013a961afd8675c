/*
 * Keeps a clock for the current timeline and hands its moments out in two steps. In onFrame the
 * bound animators are given their clips; in onLateFrame the shots are turned from the stage's
 * space into the world's and aim an animator's object, the camera, or both. There is one binding
 * for each track, and none when nothing plays.
 */
#include "platform/animation/timeline_director.h"

#include "platform/animation/animator.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"

namespace kestrava {
namespace {

void aim(SceneObject& object, const Framing& framing, const SceneObject& stage) {
    object.setPosition(stage.toWorld(framing.position));
    object.lookAt(stage.toWorld(framing.lookAt), stage.up());
}

} // namespace

void CameraBrain::frame(const Framing& framing, const SceneObject& stage) {
    aim(object(), framing, stage);
    if (const Ref<Camera> camera = object().get<Camera>()) camera->fieldOfView = framing.fieldOfView;
}

void TimelineDirector::play(SharedTimeline timeline) {
    current = std::move(timeline);
    // Sized from the new timeline, so this has to follow the line above.
    bindings.assign(outputTracks().size(), nullptr);
    elapsed = 0;
}

std::span<const TimelineTrack> TimelineDirector::outputTracks() const {
    if (!current) return {};
    return current->tracks;
}

void TimelineDirector::bind(std::size_t track, Ref<Animator> animator) {
    bindings.at(track) = animator;
    // Shown at once, so that a newly bound track does not wait for the next onFrame.
    showClips(track);
}

void TimelineDirector::onFrame() {
    if (!current) return;
    elapsed += GameClock::delta();
    for (std::size_t track = 0; track < bindings.size(); ++track) showClips(track);
}

void TimelineDirector::onLateFrame() {
    const SceneObject& space = stage ? *stage : object();
    for (std::size_t track = 0; track < bindings.size(); ++track) {
        // With nothing playing there are no bindings, so this is not reached with a null timeline.
        const auto framing = current->framingAt(current->tracks[track], elapsed);
        if (!framing) continue;
        if (bindings[track]) aim(bindings[track]->object(), *framing, space);
        if (brain && brain->running()) brain->frame(*framing, space);
    }
}

void TimelineDirector::showClips(std::size_t track) const {
    if (!bindings[track]) return;
    for (const TimedClip& timed : current->tracks[track].clips) {
        // A clip that starts at 2 with speed 2 is 3 seconds in when 3.5 have elapsed.
        const float time = (elapsed - timed.start) * timed.speed;
        if (time >= 0 && time <= timed.clip->duration) bindings[track]->showClip(timed.clip, time);
    }
}

} // namespace kestrava
