/*
 * Animates a horse by turning a phase, which runs from 0 to 1 over a loop, into a Bearing, and
 * solving that into a Pose. Each gait is a function of phase alone, and its sine waves complete
 * whole turns per loop so that the ends meet. The skeleton gives the joints that solving and
 * baking share, in the order that the Joint enum and jointOf count on.
 */
#include "motion/horse.h"

#include "motion/styles.h"

#include <cmath>

namespace art::motion::horse {

namespace {

bool isFore(int leg) {
    return leg < RightHind;
}

// A pulse from 0 to 1 and back, between two phases.
float pulse(float phase, float from, float to) {
    // Rises and falls without a jerk: from 0.2 to 0.3 it is 0.5 at 0.225 and 1 at 0.25. The phase
    // is not wrapped, so a pulse can't span the loop's end.
    return phase > from && phase < to ? 0.5f - 0.5f * std::cos(fullTurn * (phase - from) / (to - from)) : 0;
}

Bearing resting(float phase) {
    Bearing bearing;
    bearing.neck = 4 + 2 * std::sin(2 * fullTurn * phase) + 9 * pulse(phase, 0.5f, 0.95f);
    bearing.turn = 9 * std::sin(fullTurn * phase);
    bearing.nod = 3 * std::sin(3 * fullTurn * phase);
    bearing.tailSwish = 22 * pulse(phase, 0.1f, 0.5f) * std::sin(5 * fullTurn * phase);
    return bearing;
}

// Head tucked in, and a forehoof that paws the ground.
Bearing eager(float phase) {
    Bearing bearing = resting(phase);
    bearing.neck -= 7;
    bearing.nod += 8 - 16 * pulse(phase, 0.2f, 0.3f);
    bearing.tailLift = 10;
    const float pawing = pulse(phase, 0.6f, 0.72f) + pulse(phase, 0.72f, 0.84f);
    bearing.hooves[RightFore] = {vec3(0, 0.2f, 0.08f) * pawing, 60 * pawing};
    return bearing;
}

Bearing onTheMove(const Stride& stride, const std::array<float, LegCount>& footfalls, float phase) {
    Bearing bearing;
    // A leg's cycle begins at its footfall. The hoof's curl is gone by 0.9 of the swing, so that
    // it is flat before it meets the ground.
    for (int leg = 0; leg < LegCount; ++leg)
        bearing.hooves[leg] = {stride.offset(phase - footfalls[leg]),
                               75 * pulse(stride.swing(phase - footfalls[leg]), 0, 0.9f)};
    return bearing;
}

constexpr Stride walk{walkSpeed, 0.8f, 0.6f, 0.12f};
constexpr Stride canter{runSpeed, 0.56f, 0.34f, 0.26f};

Bearing walking(float phase) {
    // Footfalls are listed in the order of Leg: left hind at 0, left fore at 0.25, right hind at
    // 0.5, right fore at 0.75.
    Bearing bearing = onTheMove(walk, {0.75f, 0.25f, 0.5f, 0}, phase);
    bearing.offset.y = -0.012f + 0.006f * std::sin(2 * fullTurn * phase);
    bearing.roll = 1.5f * std::sin(fullTurn * phase);
    bearing.neck = 9 + 4 * std::sin(2 * fullTurn * phase + 1);
    bearing.tailLift = 8;
    bearing.tailSwish = 9 * std::sin(fullTurn * phase - 1);
    return bearing;
}

Bearing cantering(float phase) {
    Bearing bearing = onTheMove(canter, {0.46f, 0.3f, 0.16f, 0}, phase);
    const float plunge = -std::cos(fullTurn * (phase - 0.05f));
    bearing.offset.y = -0.005f + 0.035f * std::cos(fullTurn * (phase - 0.9f));
    bearing.pitch = 5 * plunge;
    bearing.neck = 20 + 7 * plunge;
    // Works against the neck: at full plunge pitch, neck and nod add up to 5 + 27 - 25 = 7
    // degrees, so the head swings less than the neck.
    bearing.nod = -20 - 5 * plunge;
    bearing.tailLift = 52 + 14 * std::sin(fullTurn * phase);
    return bearing;
}

} // namespace

std::vector<Node> skeleton() {
    std::vector<Node> nodes;
    std::vector<vec3> places;
    const auto add = [&](std::string name, int parent, vec3 place) {
        // Places are given from the ground but stored from the parent, which must have been added
        // before: the head becomes 0.52 up and 0.26 ahead of the neck.
        nodes.push_back({std::move(name), parent, parent < 0 ? place : place - places[parent]});
        places.push_back(place);
    };
    add("Root_M", -1, {0, 1, 0});
    add("HorseNeck_M", Root, {0, 1.1f, 0.42f});
    add("HorseHead_M", Neck, {0, 1.62f, 0.68f});
    add("HorseTail_M", Root, {0, 1.17f, -0.64f});
    add("Saddle", Root, saddle);
    for (int leg = 0; leg < LegCount; ++leg) {
        const float x = leg % 2 ? -0.14f : 0.14f;
        const std::string name = isFore(leg) ? "Fore" : "Hind";
        const char* side = leg % 2 ? "_L" : "_R";
        add(name + "Leg" + side, Root, {x, 0.98f, isFore(leg) ? 0.38f : -0.44f});
        add(name + "Cannon" + side, jointOf(leg), isFore(leg) ? vec3(x, 0.45f, 0.4f) : vec3(x, 0.5f, -0.58f));
        add(name + "Hoof" + side, jointOf(leg) + 1, {x, 0.13f, isFore(leg) ? 0.38f : -0.52f});
    }
    return nodes;
}

Pose solve(const Bearing& bearing) {
    static const std::vector<Node> nodes = skeleton();
    static const Pose rest = restPose(nodes);
    Pose pose = rest;
    pose[Root] = {rest[Root].position + bearing.offset, turned(0, bearing.pitch, bearing.roll)};
    const auto hang = [&](int joint, quat rotation) {
        // Needs the parent's final frame, so joints are hung from the root outwards.
        pose[joint] = pose[nodes[joint].parent] * Frame{nodes[joint].position, rotation};
    };
    hang(Neck, turned(bearing.turn, bearing.neck));
    hang(Head, turned(bearing.turn, bearing.nod));
    hang(Tail, turned(0, bearing.tailLift, bearing.tailSwish));
    hang(Saddle, turned(0));
    for (int leg = 0; leg < LegCount; ++leg) {
        const int joint = jointOf(leg);
        hang(joint, turned(0));
        // Measured from rest and not from the moved root, so planted hooves stay put while the
        // body bobs.
        const vec3 target = rest[joint + 2].position + bearing.hooves[leg].offset;
        // Knees bend forwards and hocks backwards.
        const float bend = isFore(leg) ? 1 : -1;
        reach(pose, rest, {joint, forward * bend}, target,
              glm::cross(target - pose[joint].position, pose[Root].rotation * rightward) * bend);
        // Set outright after reach, so that the hoof's angle to the ground doesn't follow the
        // leg's.
        pose[joint + 2].rotation = turned(0, bearing.hooves[leg].curl);
    }
    return pose;
}

const std::vector<Gait>& gaits() {
    static const std::vector<Gait> all{{"idle", 6.4f, resting},
                                       {"battle", 6.4f, eager},
                                       {"walk", walk.period, walking},
                                       {"run", canter.period, cantering}};
    return all;
}

// Time becomes phase by dividing by the period: 3.2 s into the 6.4 s of \"idle\" is 0.5.
std::vector<Clip> gaitClips() {
    std::vector<Clip> clips;
    for (const Gait& gait : gaits())
        clips.push_back(bake("horse_" + gait.name, skeleton(), sampleTimes(0, gait.period),
                             [&](float time) { return solve(gait.bearingAt(time / gait.period)); }));
    return clips;
}

} // namespace art::motion::horse
