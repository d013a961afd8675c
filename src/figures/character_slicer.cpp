/*
 * Cuts a figure along a plane and sets the two parts moving. PlaneSlice hands the plane to
 * Sliceable, makeParts supplies the figure itself and a copy of it as the parts, and onSliced
 * launches them through convert. Each part is read for its own slicer and AnimSliceConfiguration,
 * so the configuration has to be filled in before the cut. Once IsDead is set, a further cut still
 * divides and bleeds but launches nothing.
 */
#include "figures/character_slicer.h"

#include "figures/figure_mover.h"
#include "platform/animation/animator.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigid_body.h"

namespace kestrava {
namespace {

// The upper part hops off down the cut's slope and topples, or it would land upright on its flat face.
constexpr float upperSlide = 1.1f; // metres a second
constexpr float upperHop = 1.3f;
constexpr float upperTopple = 3.2f; // radians a second
constexpr float lowerSlide = 0.8f;  // across the slope, so that the legs neither stay kneeling nor fall on the rest

} // namespace

// Leaves severedBones as they were; PlaneSlice reads those separately.
void AnimSliceConfiguration::NewAnimSliceConfiguration(AnimSliceType main, AnimSliceType cutted, vec3 newVelocity,
                                                       vec3 newAngularVelocity, Ref<SceneObject> root,
                                                       Ref<SceneObject> child, bool newDawnPartMain) {
    mainSliceType = main;
    cuttedSliceType = cutted;
    velocity = newVelocity;
    angularVelocity = newAngularVelocity;
    rootBone = root;
    childBone = child;
    dawnPartMain = newDawnPartMain;
}

void CharacterSlicerSampleFast::PlaneSlice(const SceneObject& plane) {
    const int id = newSliceId();
    if (slicing()) return;
    _sliceId = id;
    _lastSliceTime = static_cast<float>(GameClock::now());
    if (const auto configuration = object().get<AnimSliceConfiguration>()) bonesInReach = configuration->severedBones;
    slice(Plane::through(plane.position(), normalizedOrZero(plane.up())), id);
}

std::pair<Ref<SceneObject>, Ref<SceneObject>> CharacterSlicerSampleFast::makeParts() {
    const Ref<SceneObject> own = object();
    const Ref<SceneObject> copy = own->copy(own->parent(), [this](SceneObject& part) {
        part.name += dawnPartMain ? positiveSuffix : negativeSuffix;
        part.tag = figureMover::severedTag;
    });
    // The negative part comes first. With dawnPartMain a figure "A" stays the negative part and
    // its copy is "A_pos"; without it the copy is the negative part, "A_neg".
    return dawnPartMain ? std::pair(own, copy) : std::pair(copy, own);
}

void CharacterSlicerSampleFast::onSliced(const SliceResult& result) {
    if (!result.succeeded) return;
    const auto lower = result.negative->get<CharacterSlicerSampleFast>();
    const auto upper = result.positive->get<CharacterSlicerSampleFast>();

    if (_convertToRagdoll && !IsDead) {
        const auto configuration = result.positive->get<AnimSliceConfiguration>();
        const vec3 velocity = result.positive->rotation() * configuration->velocity;
        // Flattened to the ground. A face whose forward is vertical gives zero here, and then only
        // the hop is left of the pushes.
        const vec3 downhill = normalizedOrZero(lower->cutFace()->forward() * vec3(1, 0, 1));
        const vec3 across = glm::cross(axis::up, downhill);
        lower->convert(result.negative->get<AnimSliceConfiguration>()->mainSliceType, velocity, across * lowerSlide,
                       {});
        // Spinning about `across`, which is up x downhill, carries the top of the part downhill,
        // the way it slides.
        upper->convert(configuration->cuttedSliceType, velocity, downhill * upperSlide + axis::up * upperHop,
                       across * upperTopple);
    }

    // Taken before the loop, because one of the parts is this object. Starting from 1, both parts
    // get 0; subtracting inside the loop could give the second one -1.
    const int slicesLeft = _maxSliceCount - 1;
    for (const auto& part : {lower, upper}) {
        part->IsDead = true;
        part->_maxSliceCount = slicesLeft;
        if (_bloodTemplate) _bloodTemplate->copy(part->cutFace())->setActive(true);
    }
}

void CharacterSlicerSampleFast::convert(AnimSliceType type, vec3 velocity, vec3 push, vec3 spin) {
    SceneObject& part = object();
    // A running animator would go on posing the bones, so only a part that continues its clip
    // keeps it.
    if (const auto animator = part.get<Animator>(); animator && type != AnimSliceType::Animation)
        animator->destroyComponentNow();
    // Has to be gone before the loop below, which would otherwise switch it on along with the
    // colliders of the bones.
    if (const auto own = part.get<Collider>()) own->destroyComponentNow();
    // A new figure switches its colliders off, and this one would fall through the ground.
    for (const Ref<Collider>& collider : part.getAllInTree<Collider>(Include::Inactive)) {
        collider->trigger = false;
        collider->setEnabled(true);
    }
    setVelocities(part, velocity, {});

    if (type == AnimSliceType::Ragdoll) {
        for (const Ref<RigidBody>& body : part.getAllInTree<RigidBody>(Include::Inactive)) body->kinematic = false;
        const auto configuration = part.get<AnimSliceConfiguration>();
        const Ref<SceneObject> root = configuration->rootBone, child = configuration->childBone;
        if (root && child && child->get<RigidBody>()) {
            // The child moves up first, so that the root never hangs below its own descendant:
            // parent > root > child becomes parent > child > root.
            child->setParent(root->parent());
            root->setParent(child);
        }
    }
    startRoutine(easeApart(part, push, spin, cutFace()->position()));
}

} // namespace kestrava
