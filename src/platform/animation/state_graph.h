// The states that an animator can be in and the ways between them. Built once in code, then shared:
//
//     graph->addLoop("idle", idleClip);
//     graph->addLoop("walk", walkClip);
//     graph->addOnce("strike", strikeClip);
//     graph->link("idle", "walk").when("forward_walk");
//     graph->link("walk", "idle").unless("forward_walk");
//     graph->linkAny("strike").on("Attack").fade(0.1f);
//     graph->link("strike", "idle").atEnd();
#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_key.h"

#include <optional>

namespace kestrava {

struct AnimationState {
    std::string name;
    AnimationKey key;
    SharedAnimation clip;
    bool loops;
    float speed;
    // For each of the graph's objects, the clip's track for it; none or missing where the clip leaves it at rest.
    std::vector<const AnimationTrack*> tracks;
};

// Taken as soon as everything asked of it holds.
struct Transition {
    Transition& when(AnimationKey flag);
    Transition& unless(AnimationKey flag);
    // Taking the transition uses the trigger up.
    Transition& on(AnimationKey trigger);
    // Not before the state has played this share of its clip.
    Transition& atEnd(float normalizedTime = 1);
    Transition& fade(float seconds);

    std::optional<std::size_t> from; // none for any state
    std::size_t to = 0;
    std::vector<AnimationKey> raised, lowered;
    std::optional<AnimationKey> trigger;
    float earliest = 0;
    float fadeTime = 0.2f;
};

// Whatever names a state that the graph lacks throws std::invalid_argument.
class StateGraph {
public:
    // The first state added is the one that an animator starts in.
    void addLoop(std::string name, SharedAnimation clip, float speed = 1);
    // Holds its last pose when it has played.
    void addOnce(std::string name, SharedAnimation clip, float speed = 1);

    // Transitions are tried in the order in which they were added. The result is valid until the next is added.
    Transition& link(std::string_view from, std::string_view to);
    // From any other state. Its trigger also restarts `to` itself, unless that loops.
    Transition& linkAny(std::string_view to);

    std::optional<std::size_t> find(AnimationKey state) const;
    const std::vector<AnimationState>& states() const { return allStates; }
    const std::vector<Transition>& transitions() const { return allTransitions; }
    // The name of every object that some clip moves.
    const std::vector<std::string>& objects() const { return objectNames; }

private:
    void add(std::string name, SharedAnimation clip, bool loops, float speed);
    std::size_t indexOf(std::string_view state) const;

    std::vector<AnimationState> allStates;
    std::vector<Transition> allTransitions;
    std::vector<std::string> objectNames;
};

using SharedStateGraph = std::shared_ptr<const StateGraph>;

} // namespace kestrava
