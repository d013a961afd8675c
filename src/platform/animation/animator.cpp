/*
 * Plays a graph of animation states on the objects below an animator. Once a frame, animateAll
 * advances each running animator, takes at most one transition and writes the blended pose, then
 * lays a clip given to showClip over it. Targets follow the order of the graph's object names, and
 * a state's tracks are looked up by the same index, so the two must stay aligned.
 */
#include "platform/animation/animator.h"

#include "platform/core/frame.h"
#include "platform/core/game_clock.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

#include <utility>

namespace kestrava {
namespace {

// Searches depth first. A child with its own Animator can be found by name, but what lies below it
// is left to that animator.
Ref<SceneObject> findAnimated(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.childObjects()) {
        if (child->name == name) return child.get();
        if (child->get<Animator>()) continue;
        if (const Ref<SceneObject> found = findAnimated(*child, name)) return found;
    }
    return {};
}

LocalPose localPoseOf(const SceneObject& object) {
    return {object.localPosition(), object.localRotation(), object.localScale()};
}

void place(SceneObject& object, const LocalPose& pose) {
    object.setLocalPosition(pose.position);
    object.setLocalRotation(pose.rotation);
    object.setLocalScale(pose.scale);
}

} // namespace

void Animator::setBool(AnimationKey key, bool value) {
    // Erasing first keeps a key in the list at most once, however often it is set.
    std::erase(raised, key);
    if (value) raised.push_back(key);
}

bool Animator::getBool(AnimationKey key) const {
    return std::ranges::find(raised, key) != raised.end();
}

std::string_view Animator::stateName() const {
    // Before the first frame there is no current state, so this names state 0, the one that
    // advance starts with.
    return hasStates() ? graph->states()[current.value_or(Playing{}).state].name : std::string_view();
}

float Animator::normalizedTime() const {
    if (!current) return 0;
    const float duration = graph->states()[current->state].clip->duration;
    // Loops count on beyond 1: 5 seconds into a 2 second clip gives 2.5. A clip without length
    // counts as finished.
    return duration > 0 ? current->time / duration : 1;
}

void Animator::play(AnimationKey state, float normalizedTime) {
    const auto index = graph ? graph->find(state) : std::nullopt;
    if (!index) return Log::warning("The animator of {} was asked to play a state that it lacks", object().path());
    // Cuts straight to the state, dropping any fade.
    current = Playing{*index, normalizedTime * graph->states()[*index].clip->duration};
    fade.reset();
}

void Animator::rebind() {
    raised.clear();
    current.reset();
    fade.reset();
    bind();
}

void Animator::setGraph(SharedStateGraph newGraph) {
    graph = std::move(newGraph);
    rebind();
}

void Animator::showClip(SharedAnimation clip, float time) {
    shownClip = std::move(clip);
    shownTime = time;
}

void Animator::onCreate() {
    // The static runs its initializer once, so the stage gets one call that serves all animators.
    [[maybe_unused]] static const bool joinedFrame = (frameStage(FrameStage::Animation).add(animateAll), true);
    bind();
}

void Animator::animateAll() {
    for (Animator* animator : allRunning()) {
        if (animator->hasStates()) {
            animator->advance(GameClock::delta() * animator->speed);
            animator->pose();
        }
        animator->poseByShownClip();
    }
}

// An object that was bound before is in some pose by now, so it keeps the rest pose that it had then.
void Animator::bind() {
    const std::vector<Target> earlier = std::exchange(targets, {});
    if (!graph) return;
    for (const std::string& name : graph->objects()) {
        const Ref<SceneObject> found = findAnimated(object(), name);
        const auto known = std::ranges::find(earlier, found, &Target::object);
        const LocalPose now = found ? localPoseOf(*found) : LocalPose{};
        // A name that was not found still gets a target, since leaving it out would shift the
        // indexes of those after it.
        targets.push_back(known != earlier.end() ? *known : Target{found, now, now, now});
    }
}

Animator::Playing Animator::entering(std::size_t index) const {
    const AnimationState& state = graph->states()[index];
    // A phase of 0.25 starts a looping 4 second clip at 1 second; others start at 0.
    return {index, state.loops ? phase * state.clip->duration : 0};
}

void Animator::advance(float seconds) {
    const auto run = [&](Playing& playing) { playing.time += seconds * graph->states()[playing.state].speed; };
    const bool starting = !current;
    if (starting) {
        current = entering(0);
    } else {
        run(*current);
    }
    if (fade) {
        if (fade->from) run(*fade->from);
        // The absolute value lets a fade end even when the speed is negative.
        fade->elapsed += std::abs(seconds);
        if (fade->elapsed >= fade->duration) fade.reset();
    }

    // The first transition allowed in the graph's order wins.
    const auto next = std::ranges::find_if(graph->transitions(), [&](const Transition& way) { return allows(way); });
    if (next != graph->transitions().end()) take(*next);
    if (starting) fade.reset(); // nothing has been shown that it could fade from
}

bool Animator::allows(const Transition& transition) const {
    const auto isRaised = [&](AnimationKey key) { return getBool(key); };
    // A transition without a source may start anywhere, but re-enters its own target only when it
    // has a trigger. Otherwise it would restart that state each frame.
    const bool leadsFromHere = transition.from ? transition.from == current->state
                                               : transition.to != current->state || transition.trigger.has_value();
    return leadsFromHere && (!transition.trigger || isRaised(*transition.trigger)) &&
           std::ranges::all_of(transition.raised, isRaised) && std::ranges::none_of(transition.lowered, isRaised) &&
           (transition.earliest <= 0 || normalizedTime() >= transition.earliest);
}

void Animator::take(const Transition& transition) {
    // The trigger is used up even if the looping state simply plays on, so it cannot fire again
    // later.
    if (transition.trigger) resetTrigger(*transition.trigger);
    if (transition.to == current->state && graph->states()[transition.to].loops) return;

    for (Target& target : targets) target.fadingFrom = target.shown;
    // A fade cut short by another has no single state to come from, so the new one starts from the
    // frozen pose last shown.
    fade = Fade{.from = fade ? std::nullopt : current, .duration = transition.fadeTime};
    // Without this, smoothstep would get two equal edges.
    if (transition.fadeTime <= 0) fade.reset();
    current = entering(transition.to);
}

LocalPose Animator::poseOf(const Playing& playing, std::size_t target) const {
    const AnimationState& state = graph->states()[playing.state];
    const AnimationTrack* track = target < state.tracks.size() ? state.tracks[target] : nullptr;
    if (!track) return targets[target].rest;
    const float duration = state.clip->duration;
    // A loop wraps round: 5 seconds in a 2 second clip reads at 1, and -0.5 at 1.5.
    return track->at(state.loops && duration > 0 ? glm::mod(playing.time, duration) : playing.time,
                     targets[target].rest);
}

void Animator::pose() {
    for (std::size_t index = 0; index < targets.size(); ++index) {
        Target& target = targets[index];
        if (!target.object) continue;
        target.shown = poseOf(*current, index);
        // The share eases in and out: a quarter of the way through the fade it is about 0.16,
        // halfway 0.5.
        if (fade)
            target.shown = blend(fade->from ? poseOf(*fade->from, index) : target.fadingFrom, target.shown,
                                 glm::smoothstep(0.f, fade->duration, fade->elapsed));
        place(*target.object, target.shown);
    }
}

void Animator::poseByShownClip() {
    // Taken out as it is read, so a clip lasts one frame unless showClip is called again.
    const SharedAnimation clip = std::exchange(shownClip, nullptr);
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        const Ref<SceneObject> target = track.object.empty() ? Ref(object()) : findAnimated(object(), track.object);
        // Parts without keys keep the pose that the states have just given them.
        if (target) place(*target, track.at(shownTime, localPoseOf(*target)));
    }
}

} // namespace kestrava
