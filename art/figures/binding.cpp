/*
 * Works out which joints move each vertex of a figure at rest, and how strongly. A function from
 * follows turns a position into pulls on all joints, mostly by layering blends along height or
 * along the arm, and bound stores the four strongest in the vertex. The thresholds are rest-pose
 * coordinates, so a mesh has to be in its final place before it is bound. Limbs are handled on the
 * right side, and onOtherSide makes the left from the finished result.
 */
#include "figures/binding.h"

#include "kit/mesh.h"

#include <algorithm>
#include <utility>

namespace art::figures {

using namespace humanoid;

namespace {

// From 0 at `from` to 1 at `to`, whichever is the greater.
float ramp(float from, float to, float value) {
    // The bounds may run downwards: ramp(1.02, 0.84, 0.93) is 0.5. They must differ, or this
    // divides by zero.
    return std::clamp((value - from) / (to - from), 0.f, 1.f);
}

Pulls all(Joint joint) {
    Pulls pulls{};
    pulls[joint] = 1;
    return pulls;
}

Pulls blend(Pulls from, const Pulls& to, float share) {
    // If both inputs add up to 1 and the share is within 0 to 1, so does the result; the layered
    // blends rely on it.
    for (int joint = 0; joint < JointCount; ++joint) from[joint] = glm::mix(from[joint], to[joint], share);
    return from;
}

float alongArm(vec3 point) {
    // Distance from the shoulder along the resting arm, which slopes down at 45 degrees as
    // armPlacement sets it. The elbow is at 0.297, hence the "along + elbowY" in arm.
    return glm::dot(point - joints[RightShoulder].position, glm::normalize(vec3(1, -1, 0)));
}

void keepStrongest(Vertex& vertex, Pulls pulls) {
    for (int slot = 0; slot < 4; ++slot) {
        const auto strongest = std::ranges::max_element(pulls);
        vertex.joints[slot] = int(strongest - pulls.begin());
        // Zeroing the pull just taken lets the next pass find the next strongest.
        vertex.weights[slot] = std::exchange(*strongest, 0);
    }
    // Pulls beyond the fourth are lost, so the rest are scaled back up to 1. At least one pull
    // must be positive.
    vertex.weights /= glm::dot(vertex.weights, vec4(1));
}

int opposite(int joint) {
    for (const auto& [right, left] : {std::pair(RightShoulder, LeftShoulder), std::pair(RightHip, LeftHip)}) {
        // Needs the three joints of a limb to be consecutive and in the same order on both sides.
        // Joints outside the limbs map to themselves.
        if (joint >= right && joint < right + 3) return joint - right + left;
        if (joint >= left && joint < left + 3) return joint - left + right;
    }
    return joint;
}

} // namespace

namespace follows {

Binding only(Joint joint) {
    return [joint](vec3) { return all(joint); };
}

Pulls trunk(vec3 point) {
    // The ramps meet at 1.17, where Root has faded out before Chest begins, so no point is pulled
    // by more than two joints.
    return blend(blend(all(Root), all(Spine), ramp(1.03f, 1.17f, point.y)), all(Chest), ramp(1.17f, 1.36f, point.y));
}

Pulls neck(vec3 point) {
    return blend(trunk(point), all(Head), ramp(1.47f, 1.6f, point.y));
}

Pulls arm(vec3 point) {
    const float along = alongArm(point);
    // Half the length of the bend. At z -0.26 it is 0.055 + 0.35 * 0.2 = 0.125.
    const float aroundElbow = 0.055f + 0.35f * std::max(-point.z - 0.06f, 0.f); // a hanging sleeve bends more widely
    Pulls pulls = blend(all(Chest), all(RightShoulder), ramp(-0.08f, 0.06f, along));
    return blend(pulls, all(RightElbow), ramp(-aroundElbow, aroundElbow, along + elbowY));
}

Pulls shoulderGuard(vec3 point) {
    return blend(all(Chest), all(RightShoulder), glm::mix(0.5f, 0.8f, ramp(-0.05f, 0.2f, alongArm(point))));
}

Pulls leg(vec3 point) {
    Pulls pulls = blend(trunk(point), all(RightHip), ramp(1.02f, 0.84f, point.y));
    pulls = blend(pulls, all(RightKnee), ramp(0.58f, 0.45f, point.y));
    // Keeps wide trouser hems, which reach down to ankle height, from turning with the foot.
    const bool isFoot = std::abs(point.x - joints[RightAnkle].position.x) < 0.07f;
    return blend(pulls, all(RightAnkle), isFoot ? ramp(0.13f, 0.07f, point.y) : 0);
}

Pulls tassets(vec3 point) {
    const float riding = glm::mix(0.5f, 0.85f, ramp(-0.12f, 0.12f, point.z));
    // In the middle both thighs pull equally, so a central panel does not favour one leg.
    const Pulls thighs = blend(all(LeftHip), all(RightHip), ramp(-0.16f, 0.16f, point.x));
    return blend(trunk(point), thighs, riding * ramp(1.03f, 0.84f, point.y));
}

Pulls coat(vec3 point) {
    const float riding = glm::mix(0.15f, 0.65f, ramp(-0.3f, 0.2f, point.z));
    const Pulls thighs = blend(all(LeftHip), all(RightHip), ramp(-0.25f, 0.25f, point.x));
    return blend(trunk(point), thighs, riding * ramp(1.05f, 0.7f, point.y));
}

Pulls skirt(vec3 point) {
    const float kneeShare = glm::mix(0.45f, 0.8f, ramp(-0.2f, 0.1f, point.z)) * ramp(0.6f, 0.35f, point.y);
    const Pulls legs = blend(blend(all(LeftHip), all(LeftKnee), kneeShare),
                             blend(all(RightHip), all(RightKnee), kneeShare), glm::smoothstep(-0.13f, 0.13f, point.x));
    return blend(trunk(point), legs, ramp(1.03f, 0.72f, point.y));
}

} // namespace follows

Mesh bound(Mesh mesh, const Binding& binding) {
    for (Vertex& vertex : mesh.vertices) keepStrongest(vertex, binding(vertex.position));
    return mesh;
}

Vertex within(const std::array<Vertex, 3>& corners, vec3 shares) {
    Vertex vertex;
    // A joint shared by several corners collects all their pulls. Shares below zero count as zero
    // here, though not for the position, since weights must not be negative.
    Pulls pulls{};
    for (int index = 0; index < 3; ++index) {
        const Vertex& corner = corners[index];
        vertex.position += corner.position * shares[index];
        vertex.normal += corner.normal * shares[index];
        for (int slot = 0; slot < 4; ++slot)
            pulls[corner.joints[slot]] += corner.weights[slot] * std::max(shares[index], 0.f);
    }
    vertex.normal = glm::normalize(vertex.normal);
    keepStrongest(vertex, pulls);
    return vertex;
}

Mesh onOtherSide(const Mesh& mesh) {
    Mesh mirrored = mirroredInX(mesh);
    // Mirroring moves the points but the joints still name the right limbs, so they are swapped
    // too.
    for (Vertex& vertex : mirrored.vertices)
        for (int slot = 0; slot < 4; ++slot) vertex.joints[slot] = opposite(vertex.joints[slot]);
    return mirrored;
}

mat4 armPlacement() {
    return placement(joints[RightShoulder].position, turn({0, 0, 45}));
}

} // namespace art::figures
