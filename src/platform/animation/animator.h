// Poses the objects below its own by following a state graph, after the frame's routines have run.
//
// Clips find their objects by name. What lies below another animator, such as a rider on a horse, is left to that one.
// A copy of an animator carries on from the same moment, with the same parameters.
#pragma once

#include "platform/animation/state_graph.h"
#include "platform/core/enrolled.h"

namespace kestrava {

class Animator : public Enrolled<Animator> {
public:
    // One without a graph does nothing until a timeline drives it.
    explicit Animator(SharedStateGraph graph = {}) : graph(std::move(graph)) {}

    float speed = 1; // 0 holds the pose, cross-fades included
    // Where in its cycle, from 0 to 1, it enters a looping state: keeps a crowd out of step.
    float phase = 0;

    void setBool(AnimationKey key, bool value);
    bool getBool(AnimationKey key) const;
    // A trigger stays set until a transition uses it.
    void setTrigger(AnimationKey key) { setBool(key, true); }
    void resetTrigger(AnimationKey key) { setBool(key, false); }

    // During a cross-fade these tell of the state being entered. Without a graph: empty, and 0.
    std::string_view stateName() const;
    // How many times over the clip has played; it goes on counting past 1.
    float normalizedTime() const;

    // Jumps to a state. One that the graph lacks is logged and changes nothing.
    void play(AnimationKey state, float normalizedTime = 0);
    // Finds its objects again after the tree has changed, clears every parameter and returns to the first state.
    void rebind();
    // Only finds them again, and carries on as it was.
    void findObjectsAgain() { bind(); }
    const SharedStateGraph& stateGraph() const { return graph; }
    void setGraph(SharedStateGraph newGraph);

    // For timelines: shows that moment of a clip in place of the graph's pose, for this frame only.
    void showClip(SharedAnimation clip, float time);

private:
    struct Playing {
        std::size_t state = 0;
        float time = 0; // seconds of the clip
    };
    struct Target {
        Ref<SceneObject> object;
        LocalPose rest;
        LocalPose shown;
        LocalPose fadingFrom; // used when a cross-fade was interrupted
    };
    struct Fade {
        std::optional<Playing> from; // none to fade from a still pose
        float elapsed = 0;
        float duration = 0;
    };

    static void animateAll();

    void onCreate() override;
    void bind();
    bool hasStates() const { return graph && !graph->states().empty(); }
    Playing entering(std::size_t state) const;
    void advance(float seconds);
    bool allows(const Transition& transition) const;
    void take(const Transition& transition);
    LocalPose poseOf(const Playing& playing, std::size_t target) const;
    void pose();
    void poseByShownClip();

    SharedStateGraph graph;
    std::vector<Target> targets; // one for each of the graph's objects
    std::vector<AnimationKey> raised;
    std::optional<Playing> current; // none until it has started
    std::optional<Fade> fade;
    SharedAnimation shownClip;
    float shownTime = 0;
};

} // namespace kestrava
