/*
 * Collects states and the transitions between them. States have to be added before the transitions
 * that name them, because a link stores positions in the list of states, not names. States are
 * appended and not removed, so those positions stay right. The clips share one list of object
 * names, and a state's tracks are filed under the positions in it.
 */
#include "platform/animation/state_graph.h"

#include <fmt/format.h>

#include <stdexcept>

namespace kestrava {

Transition& Transition::when(AnimationKey flag) {
    raised.push_back(flag);
    return *this;
}

Transition& Transition::unless(AnimationKey flag) {
    lowered.push_back(flag);
    return *this;
}

Transition& Transition::on(AnimationKey key) {
    trigger = key;
    return *this;
}

Transition& Transition::atEnd(float normalizedTime) {
    earliest = normalizedTime;
    return *this;
}

Transition& Transition::fade(float seconds) {
    fadeTime = seconds;
    return *this;
}

void StateGraph::addLoop(std::string name, SharedAnimation clip, float speed) {
    add(std::move(name), std::move(clip), true, speed);
}

void StateGraph::addOnce(std::string name, SharedAnimation clip, float speed) {
    add(std::move(name), std::move(clip), false, speed);
}

void StateGraph::add(std::string name, SharedAnimation clip, bool loops, float speed) {
    const AnimationKey key(name);
    // Both checks come before anything changes, so a refused state leaves the graph as it was.
    if (!clip) throw std::invalid_argument(fmt::format("The animation state \"{}\" has no clip", name));
    if (find(key)) throw std::invalid_argument(fmt::format("The animation state \"{}\" is there twice", name));

    // With hip and arm known, a clip that moves arm and leg adds leg as 2 and gets the tracks
    // none, arm, leg. States added earlier keep their shorter lists, so a reader has to check the
    // length.
    std::vector<const AnimationTrack*> tracks;
    for (const AnimationTrack& track : clip->tracks) {
        const auto object =
            static_cast<std::size_t>(std::ranges::find(objectNames, track.object) - objectNames.begin());
        if (object == objectNames.size()) objectNames.push_back(track.object);
        tracks.resize(objectNames.size());
        tracks[object] = &track;
    }
    allStates.push_back({std::move(name), key, std::move(clip), loops, speed, std::move(tracks)});
}

Transition& StateGraph::link(std::string_view from, std::string_view to) {
    // Both names are looked up first: an unknown one throws before a transition is added.
    return allTransitions.emplace_back(Transition{.from = indexOf(from), .to = indexOf(to)});
}

Transition& StateGraph::linkAny(std::string_view to) {
    return allTransitions.emplace_back(Transition{.to = indexOf(to)});
}

std::optional<std::size_t> StateGraph::find(AnimationKey state) const {
    const auto found = std::ranges::find(allStates, state, &AnimationState::key);
    if (found == allStates.end()) return std::nullopt;
    return found - allStates.begin();
}

std::size_t StateGraph::indexOf(std::string_view state) const {
    if (const auto index = find(AnimationKey(state))) return *index;
    throw std::invalid_argument(fmt::format("There is no animation state \"{}\"", state));
}

} // namespace kestrava
