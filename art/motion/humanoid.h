// The one skeleton that every person is skinned to, so that every clip plays on every class.
//
// At rest the figure stands on the origin, faces +z and has its right side towards +x. It is 1.8 m tall, in an A-pose:
// the arms hang straight, 45 degrees from the body, palms down and thumbs forward. Every joint's rest rotation is the
// identity. Stature comes from a uniform scale of the whole figure, never from moving a joint.
#pragma once

#include "kit/model.h"

#include <array>
#include <string_view>

namespace art::humanoid {

// Parents come before their children. A joint moves the limb that starts at it: `RightElbow` is the forearm.
enum Joint : int {
    Root,  // the pelvis
    Spine, // the waist
    Chest,
    Neck,
    Head,
    RightShoulder,
    RightElbow,
    RightWrist,
    LeftShoulder,
    LeftElbow,
    LeftWrist,
    RightHip,
    RightKnee,
    RightAnkle,
    LeftHip,
    LeftKnee,
    LeftAnkle,
    JointCount
};

struct JointAtRest {
    std::string_view name;
    int parent;
    vec3 position; // in model space
};

inline constexpr std::array<JointAtRest, JointCount> joints{{
    {"Root_M", -1, {0, 0.98f, 0}},
    {"Spine_M", Root, {0, 1.10f, 0}},
    {"Chest_M", Spine, {0, 1.28f, 0}},
    {"Neck_M", Chest, {0, 1.50f, 0}},
    {"Head_M", Neck, {0, 1.58f, 0}},
    {"Shoulder_R", Chest, {0.19f, 1.44f, 0}},
    {"Elbow_R", RightShoulder, {0.40f, 1.23f, 0}},
    {"Wrist_R", RightElbow, {0.59f, 1.04f, 0}},
    {"Shoulder_L", Chest, {-0.19f, 1.44f, 0}},
    {"Elbow_L", LeftShoulder, {-0.40f, 1.23f, 0}},
    {"Wrist_L", LeftElbow, {-0.59f, 1.04f, 0}},
    {"Hip_R", Root, {0.10f, 0.93f, 0}},
    {"Knee_R", RightHip, {0.10f, 0.51f, 0}},
    {"Ankle_R", RightKnee, {0.10f, 0.09f, 0}},
    {"Hip_L", Root, {-0.10f, 0.93f, 0}},
    {"Knee_L", LeftHip, {-0.10f, 0.51f, 0}},
    {"Ankle_L", LeftKnee, {-0.10f, 0.09f, 0}},
}};

constexpr float height = 1.8f;    // the crown; the chin is at 1.55
constexpr float toeReach = 0.18f; // the sole lies on y = 0, from z = -0.07 to this

// Hands are fists. The hole through each is at its grip and runs along z at rest.
// A weapon model has its origin where the hand holds it, its blade along +z and its cutting edge towards -y. The
// attachment points "Weapon_R" and "Weapon_L" are children of the wrists, placed and turned so that such a model sits
// in the fist with its blade on the thumb's side and its edge in line with the knuckles.
inline constexpr vec3 rightGrip{0.65f, 0.98f, 0};
inline constexpr vec3 leftGrip{-0.65f, 0.98f, 0};

// The turn of an attachment point on its wrist; `side` is 1 for the right hand and -1 for the left.
inline quat gripRotation(float side) {
    return glm::angleAxis(glm::radians(45.f * side), vec3(0, 0, 1));
}

// The joints, each at the index of its `Joint`, followed by the two attachment points. A figure starts with these
// nodes.
inline std::vector<Node> skeleton() {
    std::vector<Node> nodes;
    const auto add = [&](std::string_view name, int parent, vec3 position) -> Node& {
        Node& node = nodes.emplace_back();
        node.name = name;
        node.parent = parent;
        node.position = parent < 0 ? position : position - joints[parent].position;
        return node;
    };
    for (const JointAtRest& joint : joints) add(joint.name, joint.parent, joint.position);
    add("Weapon_R", RightWrist, rightGrip).rotation = gripRotation(1);
    add("Weapon_L", LeftWrist, leftGrip).rotation = gripRotation(-1);
    return nodes;
}

} // namespace art::humanoid
