/*
 * Carries a cut from the plane to two separate objects. slice records what each side is to keep of
 * the meshes and colliders, marks the cut face and leaves the splitting of meshes to the
 * background. When that is done, finish has the object copied and lets each part apply its share,
 * or drops the record if no mesh was split. The shares and the face have to be in place before the
 * copy is made, since the copy takes its own from them.
 */
#include "platform/slicing/sliceable.h"

#include "platform/core/background.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_view.h"

#include <algorithm>

namespace kestrava {
namespace {

// One mesh to split; share is its index in meshShares, which stays right while that vector grows.
struct SplitJob {
    std::size_t share;
    SharedMesh mesh;
    MeshCut cut;
    MeshHalves halves;
};

// What is left of a collider above the plane: its shape, shortened along one of its own axes.
std::optional<ColliderShape> partAbove(const Collider& collider, const Plane& plane) {
    constexpr float shortest = 0.03f; // metres
    const ColliderShape world = collider.worldShape();
    const vec3 normal = glm::inverse(world.rotation) * plane.normal;
    // Only a box can be shortened along x or z; other shapes are cut along their own y, whatever
    // the plane's angle.
    int along = 1;
    for (const int other : {0, 2}) {
        if (world.kind == ColliderShape::Kind::Box && std::abs(normal[other]) > std::abs(normal[along])) along = other;
    }

    const float height = plane.heightOf(world.center);
    const float reach = std::abs(normal[along]) * world.halfSize[along];
    if (height >= reach) return collider.shape;
    if (height + reach < shortest) return std::nullopt;

    ColliderShape left = collider.shape;
    vec3 shift{0};
    // The cut is a fraction of the half size, so the object's scale drops out. With a half size of
    // 1, a normal along the axis and the centre 0.5 above the plane, shift is 1 * (1 - 0.5) / 2 =
    // 0.25: the half size becomes 0.75 and the centre moves up by 0.25, covering -0.5 to 1.
    shift[along] = left.halfSize[along] * (reach - height) / (2 * std::max(reach, shortest));
    left.halfSize[along] -= shift[along];
    left.center += left.rotation * shift * glm::sign(normal[along]);
    return left;
}

// The joint and the body go only with the holder's last collider.
void removeFromPhysics(Collider& collider) {
    SceneObject& holder = collider.object();
    collider.destroyComponentNow();
    if (holder.get<Collider>()) return;
    if (const auto joint = holder.get<Joint>()) joint->destroyComponentNow();
    if (const auto body = holder.get<RigidBody>()) body->destroyComponentNow();
}

} // namespace

// Starts at 1, so the 0 of a default SliceResult stands for no cut.
int Sliceable::newSliceId() {
    static int last = 0;
    return ++last;
}

// A bone out of reach goes whole to one side. The walk climbs to the ancestor whose parent is in
// reach, and that joint's height decides: with an arm in reach, the fingers follow the hand. A
// bone with no such ancestor goes by the first bone in reach, and a height of exactly 0 counts as
// positive.
CutSide Sliceable::sideOf(const SceneObject& bone, const Plane& plane) const {
    const auto inReach = [&](Ref<SceneObject> candidate) {
        return std::ranges::find(bonesInReach, candidate) != bonesInReach.end();
    };
    if (bonesInReach.empty() || inReach(const_cast<SceneObject*>(&bone))) return CutSide::Divided;

    const SceneObject* joint = &bone;
    while (joint && !inReach(joint->parent())) joint = joint->parent().get();
    const vec3 joinsAt = (joint ? *joint : *bonesInReach.front()).position();
    return plane.heightOf(joinsAt) < 0 ? CutSide::Negative : CutSide::Positive;
}

void Sliceable::slice(const Plane& plane, int id) {
    if (std::exchange(cutting, true)) return;

    const auto jobs = std::make_shared<std::vector<SplitJob>>();
    for (const Ref<MeshView>& view : object().getAllInTree<MeshView>(Include::Inactive)) {
        const Ref<SliceRule> rule = view->object().getInParents<SliceRule>();
        const SliceType type = rule ? rule->sliceType : SliceType::Slice;
        const SharedMesh mesh = view->mesh();
        if (!mesh || type == SliceType::Duplicate) continue;
        if (type == SliceType::Slice) {
            MeshCut cut{.plane = plane, .skin = view->skinMatrices(), .capColor = capColor};
            for (const auto& bone : view->bones) cut.bones.push_back(bone ? sideOf(*bone, plane) : CutSide::Divided);
            if (view->bones.empty()) cut.bones = {sideOf(view->object(), plane)};
            jobs->push_back({meshShares.size(), mesh, std::move(cut)});
        }
        // For a mesh to be split these halves are a placeholder until its job is done. The job
        // above took its index before this push, so the two must stay in this order.
        meshShares.push_back({view, type == SliceType::KeepOne ? MeshHalves{mesh, {}} : MeshHalves{{}, mesh}});
    }
    shareColliders(plane);
    markFace(plane);

    runInBackground(
        [jobs] {
            for (SplitJob& job : *jobs) job.halves = splitMesh(job.mesh, job.cut);
        },
        [jobs, id, self = Ref(this)] {
            if (!self) return;
            for (const SplitJob& job : *jobs) self->meshShares[job.share].halves = job.halves;
            const auto wasSplit = [](const SplitJob& job) { return job.halves.negative && job.halves.positive; };
            // Meshes given whole to one part have no job, so they alone do not make a cut succeed.
            self->finish(id, std::ranges::any_of(*jobs, wasSplit));
        });
}

void Sliceable::shareColliders(const Plane& plane) {
    for (const Ref<Collider>& collider : object().getAllInTree<Collider>(Include::Inactive)) {
        ColliderShare& share = colliderShares.emplace_back(ColliderShare{collider});
        const CutSide side = sideOf(collider->object(), plane);
        if (side == CutSide::Divided) {
            share.negative = partAbove(*collider, {-plane.normal, -plane.distance});
            share.positive = partAbove(*collider, plane);
        } else {
            (side == CutSide::Positive ? share.positive : share.negative) = collider->shape;
        }
    }
}

// On the plane, by the nearest of the bones in reach.
void Sliceable::markFace(const Plane& plane) {
    const auto distance = [&](Ref<SceneObject> bone) { return std::abs(plane.heightOf(bone->position())); };
    SceneObject& bone = bonesInReach.empty() ? object() : *std::ranges::min(bonesInReach, {}, distance);
    face = bone.addChild("Cut face");
    face->layer = bone.layer;
    face->setPosition(bone.position() - plane.normal * plane.heightOf(bone.position()));
    face->setRotation(facing(plane.normal, bone.forward()));
}

void Sliceable::finish(int id, bool succeeded) {
    // The flag is cleared before makeParts, so that the copy does not start out as busy cutting.
    SliceResult result{id, succeeded};
    cutting = false;
    if (succeeded) {
        std::tie(result.negative, result.positive) = makeParts();
        result.negative->get<Sliceable>()->keepShare(false);
        result.positive->get<Sliceable>()->keepShare(true);
    } else {
        meshShares.clear();
        colliderShares.clear();
        if (face) face->destroyNow();
    }
    onSliced(result);
}

// Each Ref is tested again after its component may have been destroyed; the shape is read only if
// the collider is still there.
void Sliceable::keepShare(bool positive) {
    for (const auto& [view, halves] : std::exchange(meshShares, {})) {
        const SharedMesh& half = positive ? halves.positive : halves.negative;
        if (view && !half) view->destroyComponentNow();
        if (view && half != view->mesh()) view->setMesh(half);
    }
    for (const ColliderShare& share : std::exchange(colliderShares, {})) {
        const std::optional<ColliderShape>& shape = positive ? share.positive : share.negative;
        if (share.collider && !shape) removeFromPhysics(*share.collider);
        if (share.collider) share.collider->shape = *shape;
    }
    // The face was set to point along the plane's normal, which is out of the negative part; the
    // positive one needs it turned round.
    if (face && positive) face->rotate({180, 0, 0});
}

void setVelocities(SceneObject& part, vec3 velocity, vec3 angularVelocity) {
    for (const Ref<RigidBody>& body : part.getAllInTree<RigidBody>()) {
        body->velocity = velocity;
        body->angularVelocity = angularVelocity;
    }
}

// Each frame adds its share of the whole change, and the last step is clipped, so the sum does not
// depend on the frame rate: frames of 0.05 s add 5/12, 5/12 and 2/12. The part is tested each time
// round, as it may be destroyed between frames.
Routine easeApart(Ref<SceneObject> part, vec3 push, vec3 spin, vec3 pivot) {
    constexpr float duration = 0.12f;
    for (float left = duration; left > 0 && part;) {
        const float step = std::min(GameClock::delta(), left);
        for (const Ref<RigidBody>& body : part->getAllInTree<RigidBody>()) {
            if (body->kinematic) continue;
            body->velocity += (push + glm::cross(spin, body->object().position() - pivot)) * step / duration;
            body->angularVelocity += spin * step / duration;
        }
        left -= step;
        co_await nextFrame();
    }
}

} // namespace kestrava
