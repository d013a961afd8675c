/*
 * Gives a skeleton the rigid bodies, colliders and joints it needs to fall under physics, and a
 * dropped weapon a body of its own. wholeBody() lists the trunk and then both sides, which limbs()
 * derives from one set of measures. addRagdoll() walks that list in order and ties each limb to
 * the nearest body above it, so a limb must be listed after the one it hangs from.
 */
#include "scenes/arena/ragdoll.h"

#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

namespace kestrava {
namespace {

// The limits are the lowest and highest angles about the x, y and z axes, in degrees. The root
// leaves them at zero, as it has no limb above it.
struct Limb {
    std::string joint; // hangs from the nearest limb above it in the skeleton
    float mass;
    ColliderShape shape; // with room for clothes and armour
    vec3 lowest, highest;
};

// Of the right side where there are two; the left is its mirror image.
std::vector<Limb> limbs(float side, const std::string& suffix) {
    const auto along = [&](vec3 from, vec3 to, float radius) {
        return ColliderShape::capsule(from * vec3(side, 1, 1), to * vec3(side, 1, 1), radius);
    };
    std::vector<Limb> list{
        {"Shoulder" + suffix, 4, along({0.03f, -0.03f, 0}, {0.19f, -0.19f, 0}, 0.075f), {-110, -70, -45}, {50, 50, 90}},
        {"Elbow" + suffix, 3, along({}, {0.23f, -0.23f, 0}, 0.06f), {-70, -70, -15}, {5, 5, 15}},
        {"Hip" + suffix, 9, along({0, -0.08f, 0}, {0, -0.38f, 0}, 0.1f), {-75, -30, -10}, {20, 30, 35}},
        {"Knee" + suffix, 5, along({}, {0, -0.42f, 0.02f}, 0.08f), {0, -5, -3}, {110, 5, 3}}};
    for (Limb& limb : list) {
        for (const int mirrored : {1, 2}) {
            // Mirroring keeps the bend about x, and swaps and negates the limits about y and z.
            // The hip's z range of -10 to 35 becomes -35 to 10 on the left.
            if (side < 0) limb.lowest[mirrored] = -std::exchange(limb.highest[mirrored], -limb.lowest[mirrored]);
        }
    }
    return list;
}

std::vector<Limb> wholeBody() {
    std::vector<Limb> list{
        {"Root_M", 12, ColliderShape::box({0.36f, 0.22f, 0.26f})},
        {"Spine_M", 9, ColliderShape::box({0.34f, 0.18f, 0.27f}, {0, 0.09f, 0}), {-15, -20, -12}, {25, 20, 12}},
        {"Chest_M", 14, ColliderShape::box({0.38f, 0.22f, 0.29f}, {0, 0.1f, 0}), {-12, -20, -12}, {20, 20, 12}},
        {"Neck_M", 5, ColliderShape::sphere(0.15f, {0, 0.18f, 0.01f}), {-35, -60, -30}, {35, 60, 30}}};
    for (const auto& half : {limbs(1, "_R"), limbs(-1, "_L")}) list.insert(list.end(), half.begin(), half.end());
    return list;
}

} // namespace

void addRagdoll(SceneObject& person) {
    // Built once and shared by all later ragdolls, since it doesn't depend on the person.
    static const std::vector<Limb> body = wholeBody();
    for (const Limb& limb : body) {
        SceneObject& joint = *person.findDescendant(limb.joint);
        // The search for a holder comes before this joint gets its own body, which the search
        // might otherwise find. For the root it normally finds nothing, so the root moves freely.
        if (const auto holder = joint.getInParents<RigidBody>()) joint.add<Joint>(holder, limb.lowest, limb.highest);
        joint.add<Collider>(limb.shape, true);
        joint.add<RigidBody>(limb.mass);
    }
}

Ref<RigidBody> addWeaponBody(SceneObject& point, Characters::Weapon kind) {
    // Metres behind and ahead of the grip.
    constexpr ByMember<Characters::Weapon, vec2> reaches{
        {vec2(0.21f, 0.86f), vec2(0.75f, 1.3f), vec2(0.33f, 1.3f), vec2(0.09f, 0.42f), vec2(0.62f, 1.15f)}};
    const vec2 reach = reaches[kind];
    // The length is the sum of the two reaches and the centre half their difference: 0.21 behind
    // and 0.86 ahead give a box 1.07 long centred at 0.325, which spans -0.21 to 0.86 along z.
    point.add<Collider>(ColliderShape::box({0.08f, 0.12f, reach.x + reach.y}, {0, 0, (reach.y - reach.x) / 2}));
    return point.add<RigidBody>(1.5f);
}

} // namespace kestrava
