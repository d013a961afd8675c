/*
 * Solves an attitude into a full pose, from the trunk outwards. The trunk is set first, since hips
 * and shoulders hang from it; the hips then sink until standing feet can be reached and rise until
 * the body clears the ground. The arms come last, because their targets are measured from the
 * finished shoulders. Rotations in the pose are in model space, not relative to the parent, and
 * the weapon's attachment points are posed along with the joints.
 */
#include "motion/puppet.h"

#include <algorithm>
#include <cmath>

namespace art::motion {

namespace {

using namespace humanoid;

// Hip to ankle is 0.84 at rest, so a leg stops 5 mm short of straight.
constexpr float legLength = 0.835f;
// The rest distance from shoulder to grip is about 0.65.
constexpr float armLength = 0.63f; // to the grip, short of locking the elbow
constexpr float handLength = 0.085f;
// The least height of a grip above the ground.
constexpr float handClearance = 0.06f;

struct Arm {
    int shoulder;
    int weapon;
    float side;
};
constexpr Arm rightArm{RightShoulder, rightWeapon, 1};
constexpr Arm leftArm{LeftShoulder, leftWeapon, -1};

// A lifted heel turns the foot about its ball, lifted toes about the heel.
Frame ankleOf(const Foot& foot) {
    // Positive pitch lifts the heel. At pitch 0 the two uses of the pivot cancel out, and the
    // ankle stands 0.09 straight above `foot.position`.
    const vec3 pivot{0, 0, foot.pitch > 0 ? 0.16f : -0.06f};
    const quat rotation = turned(foot.yaw, foot.pitch);
    return {foot.position + turned(foot.yaw) * pivot + rotation * (vec3(0, joints[RightAnkle].position.y, 0) - pivot),
            rotation};
}

class Puppet {
public:
    Puppet(const Attitude& attitude, Reach weapon)
        : attitude(attitude), weapon(weapon), body(turned(attitude.yaw, attitude.pitch, attitude.roll)) {}

    Pose solve() {
        vec3 hips = attitude.hips;
        // A first pass, just to learn where the hips are before measuring the drop.
        poseTrunk(hips);
        hips.y -= std::max(dropToReach(RightHip, attitude.rightFoot), dropToReach(LeftHip, attitude.leftFoot));
        // Raising the hips bends the knees differently, which changes the depth, so the pose is
        // worked out again. A round that finds no depth leaves the hips where they are.
        for (int round = 0; round < 4; ++round) {
            poseTrunk(hips);
            poseLeg(RightHip, attitude.rightFoot);
            poseLeg(LeftHip, attitude.leftFoot);
            hips.y += depthInGround();
        }
        poseArms();
        return pose;
    }

private:
    // Reads the parent's place in the pose, so parents must be posed first.
    void hang(int joint, quat rotation) {
        const int parent = joints[joint].parent;
        pose[joint] = {pose[parent] * (joints[joint].position - joints[parent].position), rotation};
    }

    void poseTrunk(vec3 hips) {
        const auto bent = [&](float share, float twistShare) {
            return body * turned(0, attitude.lean * share, attitude.side * share) * turned(attitude.twist * twistShare);
        };
        // The shares are totals, not steps from joint to joint: a lean of 20 turns the pelvis by
        // 5, the waist by 14 and the chest by 22 degrees.
        pose[Root] = {hips, bent(0.25f, 0.35f)};
        hang(Spine, bent(0.7f, 0.65f));
        hang(Chest, bent(1.1f, 1));
        // The eyes stay on the opponent while the shoulders turn.
        const quat head = body * turned(attitude.look + attitude.twist * 0.15f, attitude.nod + attitude.lean * 0.35f,
                                        attitude.side * 0.8f);
        hang(Neck, glm::slerp(pose[Chest].rotation, head, 0.5f));
        hang(Head, head);
        // The limb solvers need these positions; the limbs themselves are turned later.
        for (const int joint : {RightShoulder, LeftShoulder, RightHip, LeftHip}) hang(joint, body);
    }

    float dropToReach(int hip, const Foot& foot) const {
        const vec3 leg = pose[hip].position - ankleOf(foot).position;
        // The cap keeps the root below well above zero. With the foot 0.3 away the leg spans 0.78
        // in height, so a hip 0.84 above the ankle drops by 0.06.
        const float across = std::min(glm::length(vec2(leg.x, leg.z)), 0.6f);
        // A foot on the ground pulls the hips down fully, one lifted by 0.1 not at all.
        const float bearing = 1 - glm::smoothstep(0.f, 0.1f, foot.position.y);
        return bearing * std::clamp(leg.y - std::sqrt(legLength * legLength - across * across), 0.f, 0.15f);
    }

    void poseLeg(int hip, const Foot& foot) {
        const Frame ankle = ankleOf(foot);
        // The knee bends towards the toes, but by no more than 50 degrees away from the body's
        // front.
        const vec3 hinge = body * turned(std::clamp(foot.yaw - attitude.yaw, -50.f, 50.f)) * rightward;
        reach(pose, rest, {hip, forward}, ankle.position, glm::cross(ankle.position - pose[hip].position, hinge));
        pose[hip + 2].rotation = ankle.rotation;
    }

    float depthInGround() const {
        // The largest shortfall of any point from its own least height. The 0 makes sure that the
        // hips are only ever raised.
        return std::max({0.f, 0.12f - pose[Root].position.y, 0.14f - pose[Chest].position.y,
                         0.12f - (pose[Head] * vec3(0, 0.1f, 0)).y, 0.06f - pose[RightKnee].position.y,
                         0.06f - pose[LeftKnee].position.y});
    }

    Frame frameOf(const Hand& hand) const {
        const vec3 shoulders = (pose[RightShoulder].position + pose[LeftShoulder].position) / 2.f;
        return {shoulders + body * hand.position, body * hand.rotation()};
    }

    vec3 withinReach(Arm arm, vec3 grip) const {
        const vec3 shoulder = pose[arm.shoulder].position;
        grip.y = std::max(grip.y, handClearance);
        // Pulls a far grip in along its line and leaves a near one alone: at 0.9 the factor is
        // 0.7. At the shoulder itself the division gives infinity, which `min` turns into 1.
        return shoulder + (grip - shoulder) * std::min(1.f, armLength / glm::distance(grip, shoulder));
    }

    quat aboveGround(const Frame& held) const {
        const vec3 blade = held.rotation * forward;
        const float room = std::max(0.f, held.position.y - 0.04f);
        // `blade.y` is the sine of the blade's slope. With 0.5 of room and a tip 1 away it may
        // point down by 30 degrees at most; the butt limits the upward slope likewise. Both
        // lengths must be positive.
        const float slope = std::clamp(blade.y, -room / weapon.tip, room / weapon.butt);
        if (slope == blade.y) return held.rotation;
        // The small offset keeps the axis from vanishing when the blade is upright.
        const vec3 axis = glm::normalize(glm::cross(blade, upward) + vec3(1e-5f, 0, 0));
        return glm::angleAxis(std::asin(slope) - std::asin(glm::clamp(blade.y, -1.f, 1.f)), axis) * held.rotation;
    }

    void poseArms() {
        Frame right = frameOf(attitude.rightHand);
        Frame left = frameOf(attitude.leftHand);
        // The left hand is settled first, because a pinching right hand is drawn to the nock of
        // the bow it holds.
        left.position = withinReach(leftArm, left.position);
        right.position =
            withinReach(rightArm, glm::mix(right.position, left * yumi::nock(attitude.drawn), attitude.pinching));
        right.rotation = aboveGround(right);

        const vec3 handle{0, 0, attitude.spacing};
        // Where the left hand cannot reach its place on the handle, the right brings the weapon
        // nearer. Its own reach may cut that short, hence the repeats.
        for (int round = 0; round < 3; ++round) {
            const vec3 shortfall = withinReach(leftArm, right * handle) - right * handle;
            right.position = withinReach(rightArm, right.position + shortfall * attitude.twoHanded);
        }
        left.position = glm::mix(left.position, right * handle, attitude.twoHanded);
        left.rotation = glm::slerp(left.rotation, right.rotation, attitude.twoHanded);
        poseArm(rightArm, right, 1);
        poseArm(leftArm, left, std::max(attitude.twoHanded, attitude.leftHolds));
    }

    // The elbow hangs below a hand held out in front, and is carried from there by the shortest turn. That leaves only
    // one place where it would flip, behind the other shoulder.
    vec3 elbowSide(Arm arm, vec3 grip) const {
        const quat chest = pose[Chest].rotation;
        const vec3 inFront = chest * glm::normalize(vec3(0.5f * arm.side, -0.4f, 0.75f));
        const vec3 hanging = chest * vec3(0.3f * arm.side, -0.75f, -0.6f);
        const vec3 drawing = chest * vec3(arm.side, -0.15f, 0.25f);
        const quat carry(inFront, glm::normalize(grip - pose[arm.shoulder].position));
        // Only the right arm draws the bow.
        return glm::mix(carry * hanging, drawing, arm.side > 0 ? attitude.pinching * attitude.drawn : 0);
    }

    // The fist turns about the handle, and gives a little, to stay near the line of the forearm; the attachment point
    // makes up the difference.
    void poseArm(Arm arm, const Frame& held, float holding) {
        const Limb limb{arm.shoulder, -forward};
        const int wrist = arm.shoulder + 2;
        const float lying = 1 - glm::smoothstep(0.2f, 0.5f, pose[arm.shoulder].position.y);
        vec3 bend = elbowSide(arm, held.position);
        // When the shoulder is near the ground the elbow points up instead of into it: at height
        // 0.35 a bend of -0.75 becomes -0.25.
        bend.y = glm::mix(bend.y, 0.25f, lying);

        const vec3 restHand = glm::normalize(rest[arm.weapon].position - rest[wrist].position);
        const vec3 blade = held.rotation * forward;
        quat hand = body;
        vec3 knuckles = glm::normalize(held.position - pose[arm.shoulder].position);
        // The wrist's place depends on the hand's direction, and that on the forearm, so each
        // round refines the other. The last `reach` uses the final direction.
        for (int round = 0; round < 3; ++round) {
            reach(pose, rest, limb, held.position - knuckles * handLength, bend);
            const quat forearm = pose[wrist - 1].rotation;
            const vec3 along = forearm * restHand;
            const vec3 onWeapon = glm::inverse(held.rotation) * along;
            // In the weapon's own axes the knuckles keep to the edge's side (-y) and lean only
            // partly along the blade.
            const vec3 fist = held.rotation * vec3(onWeapon.x, std::min(onWeapon.y, -0.55f), 0.55f * onWeapon.z);
            hand = glm::slerp(forearm, aligning(restHand, forward, fist, blade), holding);
            knuckles = hand * restHand;
        }
        reach(pose, rest, limb, held.position - knuckles * handLength, bend);
        pose[wrist].rotation = hand;
        // A hand that holds nothing carries the attachment point at its usual turn; a full hold
        // gives the weapon exactly the wanted rotation.
        pose[arm.weapon] = {pose[wrist].position + knuckles * handLength,
                            glm::slerp(hand * gripRotation(arm.side), held.rotation, holding)};
    }

    static inline const Pose rest = restPose(skeleton());
    const Attitude& attitude;
    Reach weapon;
    quat body;
    Pose pose = rest;
};

} // namespace

Pose solve(const Attitude& attitude, Reach weapon) {
    return Puppet(attitude, weapon).solve();
}

} // namespace art::motion
