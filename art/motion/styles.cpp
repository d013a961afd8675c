/*
 * Makes looping clips from a table of still attitudes and a few periodic motions. For each style,
 * styleClips lays breathing over the idle and battle attitudes and striding over the walking and
 * running ones, has solve turn the result into a pose for the style's weapon, and bakes the
 * samples. A clip lasts one full period of its motion, so its last key meets its first. The
 * motions work on copies of the attitudes, which leaves the shared table unchanged.
 */
#include "motion/styles.h"

#include "motion/puppet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art::motion {

namespace {

using namespace footing;

constexpr vec3 onScabbard{-0.22f, -0.42f, 0.16f};
constexpr vec3 pumping{-0.27f, -0.34f, 0.14f};
constexpr Hand lowered{{0.33f, -0.53f, 0.1f}, -32, 0, 34};
constexpr Hand trailing{{0.38f, -0.42f, -0.08f}, -150, 0, -22};
constexpr Hand onShoulder{{0.25f, -0.08f, 0.32f}, 148, 6, -8};
constexpr Hand staff{{0.36f, -0.3f, 0.26f}, 88, 3};
constexpr Hand fanAtChest{{-0.2f, -0.24f, 0.32f}, 78, 18, -75};

Attitude standing(const Footing& footing) {
    return Attitude().stand(footing);
}

Attitude walking() {
    return Attitude().height(0.95f).torso(4);
}

Attitude running() {
    return Attitude().height(0.9f).torso(20).left(pumping);
}

// The fields go by position: name, weapon, idle, battle, walking, running, strideScale, armSwing.
// A row that ends early takes the defaults of 1, as "nodachi" does for armSwing. A low armSwing
// keeps the left hand near the place its attitude gives it, such as the scabbard.
std::vector<Style> makeStyles() {
    constexpr Footing demure{0.96f, 0, {{0.07f, 0, 0.07f}, -4}, {{-0.08f, 0, -0.06f}, -6}};
    constexpr Footing poised{0.92f, 0, {{0.11f, 0, -0.14f}, 30}, {{-0.08f, 0, 0.14f}, -5}};
    constexpr Hand middleGuard{{0.03f, -0.33f, 0.36f}, 48};
    constexpr Hand highGuard{{0.24f, -0.04f, 0.24f}, 102, 10};
    constexpr Hand knifeOut{{0.24f, -0.26f, 0.42f}, 28, 0, -12};
    constexpr Hand knifeBack{{0.42f, -0.3f, -0.3f}, -165, 0, -20};
    constexpr Hand levelled{{0.1f, -0.16f, 0.46f}, 47, 0, 38};
    constexpr vec3 atSash{-0.06f, -0.36f, 0.2f};
    return {
        {"katana", reaches::katana, standing(upright).right(lowered), standing(ready).torso(7, -8).both(middleGuard),
         walking().right(lowered), running().right(trailing)},
        {"samurai", reaches::katana, standing(planted).right(lowered).left(onScabbard),
         standing(ready.mirrored()).torso(4, 24).both(highGuard), walking().right(lowered).left(onScabbard),
         running().torso(16, 18).both(highGuard), 1, 0.1f},
        {"tanto", reaches::tanto, standing(upright).right(lowered),
         standing(ready).height(0.85f).torso(14, -18).right(knifeOut).left({-0.2f, -0.2f, 0.24f}),
         walking().right(lowered), running().right({{0.3f, -0.34f, 0.2f}, 30})},
        {"nodachi", reaches::nodachi, standing(planted).right(onShoulder),
         standing(wide.mirrored()).height(0.86f).torso(5, 20).both({{0.2f, -0.08f, 0.3f}, 104, 14}).grip(-0.2f),
         walking().right(onShoulder), running().right(onShoulder), 1.08f},
        {"oni", reaches::nodachi, standing(planted).torso(8).right(onShoulder).left({-0.38f, -0.52f, 0.1f}),
         standing(wide).torso(16, 8).head(-6).right({{0.44f, -0.06f, 0.28f}, 132, 20, 0}).left({-0.46f, -0.34f, 0.28f}),
         walking().height(0.92f).torso(12).right(onShoulder).left({-0.4f, -0.5f, 0.1f}),
         running().torso(26).right(onShoulder), 1.12f, 1.3f},
        {"naginata", reaches::naginata,
         standing(upright).right({{0.38f, -0.56f, 0.14f}, 88, 3}).left({-0.03f, -0.16f, 0.24f}),
         standing(ready).torso(6, -28).both(levelled).grip(-0.4f), walking().right(staff),
         running().torso(16, -22).both({{0.06f, -0.24f, 0.36f}, 35, 0, 18}).grip(-0.4f)},
        {"ninja", reaches::tanto, standing(ready).torso(10).right(lowered).left({-0.02f, -0.12f, 0.26f}),
         standing(crouched)
             .torso(30, 14)
             .head(-8)
             .right({{0.36f, -0.02f, 0.22f}, 12, 80, -35})
             .left({-0.24f, -0.24f, 0.44f}),
         walking().height(0.8f).torso(28).head(-6).right(knifeOut).left({-0.34f, -0.36f, 0.16f}),
         running().height(0.82f).torso(46).head(-12).right(knifeBack).left({-0.4f, -0.28f, -0.36f}), 0.9f, 0.25f},
        {"kimono", reaches::katana, standing(demure).right(lowered).left(atSash),
         standing(poised).torso(0, 22, -3).right({{0.42f, -0.42f, 0.05f}, -42, 20, 40}).left({-0.1f, -0.14f, 0.32f}),
         walking().torso(1).right(lowered).left(atSash), running().height(0.92f).torso(12).right(trailing).left(atSash),
         0.68f, 0.05f},
        {"lord", reaches::katana, standing(planted).torso(-2).right(lowered).left(onScabbard),
         standing(planted).torso(-3, 6).right({{0.36f, -0.3f, 0.28f}, 80, 10}).left(onScabbard),
         walking().torso(-1).right(lowered).left(onScabbard), running().torso(13).right(trailing).left(onScabbard),
         1.05f, 0.1f},
        {"fan", reaches::katana, standing(upright).torso(-2).right(lowered).leftHolding(fanAtChest),
         standing(planted).torso(-3, 8).right(lowered).leftHolding({{-0.36f, -0.16f, 0.36f}, 80, -8, -80}),
         walking().torso(-1).right(lowered).leftHolding(fanAtChest),
         running().torso(12).right(trailing).leftHolding(fanAtChest), 0.92f, 0.1f},
    };
}

const std::vector<Style>& styles() {
    // The table is constant once built, so the references that style() hands out last as long as
    // the program.
    static const std::vector<Style> all = makeStyles();
    return all;
}

// Two breaths, over which the weight shifts from foot to foot once.
Attitude breathing(Attitude attitude, float phase) {
    // Every term below turns once or twice as the phase goes from 0 to 1, so the loop closes
    // without a jump.
    const float breath = std::sin(2 * fullTurn * phase);
    const float sway = std::sin(fullTurn * phase);
    // The minus 1 keeps the hips between the attitude's own height and 0.016 below it, so a breath
    // does not lift them and stretch the legs.
    attitude.hips += vec3(0.016f * sway, 0.008f * (breath - 1), 0);
    attitude.lean -= 1.6f * breath;
    attitude.twist += 2.5f * std::cos(fullTurn * phase);
    attitude.side -= 1.2f * sway;
    // Cubing keeps the look nearly still until the weight is well over: 0.625 at half sway, 5 at
    // full sway.
    attitude.look += 5 * sway * sway * sway;
    attitude.rightHand.swing += 2.5f * std::sin(2 * fullTurn * phase - 0.9f);
    attitude.leftHand.swing += 7 * breath;
    attitude.leftHand.position.y += 0.008f * breath;
    return attitude;
}

struct Gait {
    Stride stride;
    float bounce; // above 0 the hips are highest over the standing foot, as in a walk; below 0 lowest, as in a run
    float heelLift;
    float behind; // how far the feet trail the hips
};

// The speed is fixed and the period scales, so at a strideScale of 0.68 a stride lasts 0.68 s and
// covers 0.82 m. The duty is above half, so both feet are down together for a tenth of the period,
// twice in a stride.
Gait walkOf(const Style& style) {
    return {{walkSpeed, 1.f * style.strideScale, 0.6f, 0.07f * style.strideScale}, 0.016f, 36, 0.04f};
}

// With a duty below half, the feet leave 0.14 of the period with neither on the ground, twice in a
// stride.
Gait runOf(const Style& style) {
    return {{runSpeed, 0.68f * style.strideScale, 0.36f, 0.26f * style.strideScale}, -0.035f, 52, 0.12f};
}

Foot stepping(const Gait& gait, float phase, float side) {
    phase = glm::fract(phase);
    const float air = gait.stride.swing(phase);
    const float borne = phase / gait.stride.duty;
    constexpr float toesUp = -14;
    // The foot lands toes up, is flat by 22% of its contact, begins to raise its heel at 55% and
    // leaves the ground at heelLift. In the air it tips back to toesUp. The two branches agree at
    // lift-off and at set-down, so the pitch does not jump.
    const float pitch = air > 0 ? glm::mix(gait.heelLift, toesUp, glm::smoothstep(0.2f, 0.95f, air))
                                : toesUp * (1 - glm::smoothstep(0.f, 0.22f, borne)) +
                                      gait.heelLift * glm::smoothstep(0.55f, 1.f, borne);
    return {gait.stride.offset(phase) + vec3(0.1f * side, 0, -gait.behind), 5 * side, pitch};
}

Attitude striding(Attitude attitude, const Gait& gait, float armSwing, float time) {
    const float phase = time / gait.stride.period;
    const float rightAhead = std::cos(fullTurn * (phase + 0.04f));
    // Zero halfway through the right foot's contact and half a turn halfway through the left's.
    // Its cosine therefore shifts the hips to the bearing side, while the cosine of its double
    // peaks over both feet. In a run that puts the hips 0.0175 low at mid-contact and 0.0525 high
    // between.
    const float overFoot = fullTurn * (phase - gait.stride.duty / 2);
    attitude.rightFoot = stepping(gait, phase, 1);
    attitude.leftFoot = stepping(gait, phase + 0.5f, -1);
    attitude.hips += vec3(0.018f * std::cos(overFoot), gait.bounce * (std::cos(2 * overFoot) - 0.5f), 0);
    attitude.twist += 7 * rightAhead;
    attitude.side -= 1.5f * std::cos(overFoot);
    // The left arm goes forward with the right leg, and the squared term raises the hand at both
    // ends of its swing.
    attitude.leftHand.position += armSwing * vec3(0, 0.04f * rightAhead * rightAhead, 0.19f * rightAhead);
    // The last factor fades this movement out as twoHanded nears 1.
    attitude.rightHand.position.z -= 0.06f * rightAhead * (1 - attitude.twoHanded);
    attitude.rightHand.swing += 3 * std::sin(2 * overFoot);
    return attitude;
}

} // namespace

const Style& style(std::string_view name) {
    const auto found = std::ranges::find(styles(), name, &Style::name);
    if (found == styles().end()) throw std::invalid_argument("No style is named " + std::string(name));
    return *found;
}

Attitude runningAt(const Style& style, float time) {
    return striding(style.running, runOf(style), style.armSwing, time);
}

std::vector<Clip> styleClips() {
    const std::vector<Node> skeleton = humanoid::skeleton();
    std::vector<Clip> clips;
    // Raised before its first use, so the ten styles breathe over 5.37 s to 6.9 s.
    float breaths = 5.2f;
    for (const Style& style : styles()) {
        // bake calls the function before it returns, so the loop's variables may be captured by
        // reference.
        const auto add = [&](const char* suffix, float length, auto attitudeAt) {
            clips.push_back(bake(style.name + suffix, skeleton, sampleTimes(0, length),
                                 [&](float time) { return solve(attitudeAt(time), style.weapon); }));
        };
        breaths += 0.17f; // so that neighbours drift out of step
        const Gait walk = walkOf(style);
        add("_idle", breaths, [&](float time) { return breathing(style.idle, time / breaths); });
        add("_battle", breaths, [&](float time) { return breathing(style.battle, time / breaths); });
        add("_walk", walk.stride.period,
            [&](float time) { return striding(style.walking, walk, style.armSwing, time); });
        add("_run", runOf(style).stride.period, [&](float time) { return runningAt(style, time); });
    }
    return clips;
}

} // namespace art::motion
