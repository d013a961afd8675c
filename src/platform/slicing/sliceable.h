// Sliceable: lets a plane cut its object, with the meshes, bones and colliders below it, into two objects.
//
// The meshes are split in the background, in the pose that they had when the cut began. On a later frame the object is
// copied, and each of the two keeps what lies on its own side. Both keep every bone, but only their own side's bodies.
#pragma once

#include "platform/physics/collider.h"
#include "platform/slicing/split_mesh.h"

namespace kestrava {

class MeshView;

// What a cut does to a mesh: splits it, gives it to both parts, or gives it whole to the negative or the positive one.
enum class SliceType { Slice, Duplicate, KeepOne, KeepOneSecond };

// Holds for the meshes on and below its object. A mesh without one is split.
class SliceRule : public Component {
public:
    SliceType sliceType = SliceType::Slice;
};

struct SliceResult {
    int id = 0;
    bool succeeded = false; // otherwise nothing has changed, and there are no parts
    Ref<SceneObject> negative;
    Ref<SceneObject> positive;
};

class Sliceable : public Component {
public:
    static int newSliceId();

    // Returns at once; onSliced follows. It fails when the plane splits no mesh, and is ignored during another cut.
    void slice(const Plane& plane, int id);
    bool slicing() const { return cutting; }
    // On either part: an object on the cut face that moves with it, and whose +z points out of it.
    Ref<SceneObject> cutFace() const { return face; }

    // A blade is no endless plane. If bones are given, parents first, only they are cut through: the rest of the
    // skeleton stays whole, on the side where it joins them.
    std::vector<Ref<SceneObject>> bonesInReach;
    Color capColor{1};

protected:
    // Gives the negative and the positive part: the own object and a copy of it, in either order.
    virtual std::pair<Ref<SceneObject>, Ref<SceneObject>> makeParts() = 0;
    virtual void onSliced(const SliceResult& result) = 0;

private:
    // What each part is to keep. Being members, the Refs lead into the copy when the object is copied.
    struct MeshShare {
        Ref<MeshView> view;
        MeshHalves halves;
    };
    struct ColliderShare {
        Ref<Collider> collider;
        std::optional<ColliderShape> negative, positive;
    };

    CutSide sideOf(const SceneObject& bone, const Plane& plane) const;
    void shareColliders(const Plane& plane);
    void markFace(const Plane& plane);
    void finish(int id, bool succeeded);
    void keepShare(bool positive);

    bool cutting = false;
    std::vector<MeshShare> meshShares;
    std::vector<ColliderShare> colliderShares;
    Ref<SceneObject> face;
};

// For every rigid body on and below the object.
void setVelocities(SceneObject& part, vec3 velocity, vec3 angularVelocity);
// Over a moment, pushes the part's dynamic bodies and turns them about a point, so that two parts do not fall as one.
// In metres and radians a second.
Routine easeApart(Ref<SceneObject> part, vec3 push, vec3 spin, vec3 pivot);

} // namespace kestrava
