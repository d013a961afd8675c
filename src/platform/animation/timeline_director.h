// Plays a timeline in game time. Its shots reach a camera in either of two ways: through a running CameraBrain, or
// through an animator bound to their track, which moves that animator's object but leaves the field of view alone.
#pragma once

#include "platform/animation/timeline.h"
#include "platform/core/component.h"

#include <span>

namespace kestrava {

class Animator;

// On the object of a Camera. While it is enabled, the shots of its director place the camera and set its field of view.
class CameraBrain : public Component {
public:
    void frame(const Framing& framing, const SceneObject& stage);
};

class TimelineDirector : public Component {
public:
    Ref<SceneObject> stage; // the space that shots are given in; by default the director's own object
    Ref<CameraBrain> brain;

    // Starts from the beginning, with no track bound. None is as good as stop().
    void play(SharedTimeline timeline);
    void stop() { play(nullptr); }
    bool playing() const { return current != nullptr; }
    const SharedTimeline& timeline() const { return current; }
    float time() const { return elapsed; }

    // In order; empty when nothing plays.
    std::span<const TimelineTrack> outputTracks() const;
    // Throws std::out_of_range for a track that the timeline lacks.
    void bind(std::size_t track, Ref<Animator> animator);
    Ref<Animator> binding(std::size_t track) const { return bindings.at(track); }

private:
    void onFrame() override;
    void onLateFrame() override;
    void showClips(std::size_t track) const;

    SharedTimeline current;
    std::vector<Ref<Animator>> bindings;
    float elapsed = 0;
};

} // namespace kestrava
