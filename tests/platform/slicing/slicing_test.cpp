/*
 * Checks cutting at three levels: splitting a mesh by a plane, filling the outline of a cut, and
 * slicing a whole scene object with its children. Small helpers build boxes with hard edges and
 * measure the results by volume and by whether the surface is closed. The mesh tests call
 * splitMesh directly and look at the two halves. The object tests ask for a slice, then step the
 * scene, because the result arrives through a callback in a later step and not from the call
 * itself.
 */
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_view.h"
#include "platform/slicing/outlines.h"
#include "platform/slicing/sliceable.h"
#include "support/scene_test.h"

#include <algorithm>

namespace kestrava {
namespace {

// A box with hard edges, so that every corner is there three times. Its bottom follows one bone and its top another.
void addBox(MeshPart& part, vec3 low, vec3 high, std::uint8_t lowBone = 0, std::uint8_t highBone = 0) {
    // One round for each axis that a pair of faces stands across, giving 6 faces of 4 vertices and
    // 36 indices in all.
    for (int across = 0; across < 3; ++across) {
        for (const int side : {0, 1}) {
            const auto first = static_cast<std::uint32_t>(part.vertices.size());
            for (const vec2& corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)}) {
                // Starts with all three coordinates at the face's side; the next two lines
                // overwrite the two that run along the face.
                vec3 at(side);
                // Indexing the corner by side swaps its two coordinates on the low face. That
                // reverses the winding there, so both faces of a pair point outwards, which the
                // signed volume in volumeOf relies on.
                at[(across + 1) % 3] = corner[1 - side];
                at[(across + 2) % 3] = corner[side];
                part.vertices.push_back(
                    {.position = glm::mix(low, high, at), .bones = {at.y ? highBone : lowBone, 0, 0, 0}});
            }
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) part.indices.push_back(first + corner);
        }
    }
}

SharedMesh meshOf(const MeshPart& part, std::size_t bones = 0) {
    // One identity matrix per bone; with none, the mesh is unskinned.
    return std::make_shared<Mesh>(std::vector{part}, std::vector(bones, mat4(1)));
}

SharedMesh boxMesh(vec3 low, vec3 high) {
    MeshPart part;
    addBox(part, low, high);
    return meshOf(part);
}

float volumeOf(const Mesh& mesh) {
    const MeshPart& part = mesh.parts().front();
    const auto at = [&](std::size_t index) { return part.vertices[part.indices[index]].position; };
    // Adds the signed volumes of the tetrahedra between the origin and each triangle. Parts that
    // face the origin count as negative, so the sum is right wherever a closed mesh lies. Shells
    // that overlap are counted once each.
    float volume = 0;
    for (std::size_t first = 0; first < part.indices.size(); first += 3)
        volume += glm::dot(at(first), glm::cross(at(first + 1), at(first + 2))) / 6;
    return volume;
}

// Whether every edge is walked as often one way as the other.
bool isClosed(const Mesh& mesh) {
    const MeshPart& part = mesh.parts().front();
    // Keyed by the positions of both ends rather than by vertex index, since hard edges repeat
    // their vertices. The floats must match exactly, so a cap has to reuse the very positions of
    // the rim it closes.
    std::map<std::array<float, 6>, int> balance;
    for (std::size_t index = 0; index < part.indices.size(); ++index) {
        const vec3 from = part.vertices[part.indices[index]].position;
        // The third corner of a triangle leads back to its first, two indices earlier.
        const vec3 to = part.vertices[part.indices[index % 3 == 2 ? index - 2 : index + 1]].position;
        ++balance[{from.x, from.y, from.z, to.x, to.y, to.z}];
        // The neighbouring triangle walks the same edge the other way and brings both entries back
        // to zero; an edge with no neighbour leaves 1 and -1.
        --balance[{to.x, to.y, to.z, from.x, from.y, from.z}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(SplitMesh, OverlappingShellsInAPoseBecomeTwoClosedHalvesWhoseVolumesAddUp) {
    MeshPart part;
    addBox(part, vec3(0), vec3(1), 0, 1);
    addBox(part, {0.5f, 0.2f, 0.5f}, {1.5f, 0.9f, 1.5f}, 0, 1);
    const SharedMesh mesh = meshOf(part, 2);
    // The first bone stays put while the second lifts the tops by 1 and turns them, so the first
    // box stands 2 high in the pose. The plane cuts this posed shape, while the volumes are
    // measured on the unposed positions.
    const std::vector skin{mat4(1), composeMatrix({0.3f, 1, 0}, fromEuler({0, 20, 0}), vec3(1))};

    for (const Plane& plane :
         {Plane::through({0, 0.8f, 0}, axis::up), Plane::through(vec3(0.7f), glm::normalize(vec3(1, 2, 3))),
          Plane::through({0, 0.2f, 0}, axis::up)}) { // the last goes right through four corners
        const auto [negative, positive] = splitMesh(mesh, {plane, skin});
        ASSERT_TRUE(negative && positive);
        // The boxes hold 1 and 1 * 0.7 * 1, and their overlap counts twice, so the halves must add
        // up to 1.7.
        EXPECT_NEAR(volumeOf(*negative) + volumeOf(*positive), 1.7f, 1e-4f);
        for (const auto& [half, side] : {std::pair{negative, -1.f}, {positive, 1.f}}) {
            EXPECT_TRUE(isClosed(*half));
            EXPECT_GT(volumeOf(*half), 0.05f);
            for (const Vertex& vertex : half->parts().front().vertices) {
                // Weights that change along an edge bend it, so a new vertex lies near the plane rather than on it.
                EXPECT_GT(plane.heightOf(posedPosition(vertex, skin)) * side, -0.1f);
                EXPECT_NEAR(glm::dot(vertex.weights, vec4(1)), 1, 1e-5f);
            }
        }
    }
}

TEST(SplitMesh, APlaneThatMissesOrGrazesLeavesTheMeshWhole) {
    const SharedMesh mesh = boxMesh(vec3(0), vec3(1));
    for (const float height : {-3.f, 0.f, 0.001f, 0.999f, 1.f, 5.f}) {
        const auto [negative, positive] = splitMesh(mesh, {Plane::through(axis::up * height, axis::up), {mat4(1)}});
        // Above the middle, the box lies below the plane and is the negative half. The very same
        // mesh must come back, not a copy, even where the plane enters it by only 0.001.
        EXPECT_EQ(height > 0.5f ? negative : positive, mesh) << height;
        EXPECT_FALSE(negative && positive) << height;
    }
}

TEST(SplitMesh, AnOpenPatchGetsNoCapAndALimbOutOfReachStaysWhole) {
    MeshPart part;
    addBox(part, vec3(0), vec3(1));
    addBox(part, {2, 0, 0}, {3, 1, 1}, 1, 1);
    addBox(part, {5, 0, 0}, {6, 1, 1});
    // Only the indices go: of the 36 for this box the first 6 remain, which are the face at x = 5.
    part.indices.resize(part.indices.size() - 30); // one upright side of the third is left
    // The first bone's vertices may be cut, while those of the second go to the positive side
    // whole, although the plane at 0.25 runs through that box too.
    const MeshCut cut{Plane::through({0, 0.25f, 0}, axis::up),
                      {mat4(1), mat4(1)},
                      {CutSide::Divided, CutSide::Positive},
                      {1, 0, 0, 1}};
    const auto [negative, positive] = splitMesh(meshOf(part, 2), cut);

    for (const Vertex& vertex : negative->parts().front().vertices) {
        EXPECT_LE(vertex.position.y, 0.25f);
        EXPECT_NE(vertex.bones[0], 1);
        // The cap colour has no green, which tells the cap's vertices from the box's own. They may
        // come only from the first box, as the rim of the open patch does not close, and they face
        // up, out of the lower half.
        if (vertex.color.g == 0) {
            EXPECT_LE(vertex.position.x, 1);
            EXPECT_EQ(vertex.normal, axis::up);
        }
    }
    // The second box brings its bottom at height 0 along to the upper side.
    EXPECT_EQ(positive->bounds().low.y, 0);
}

TEST(Outlines, ACapKeepsOutOfTheHollowOfItsOutline) {
    const std::vector<vec3> horseshoe{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0},
                                      {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    float area = 0;
    for (const auto& [a, b, c] : fillOutline(horseshoe))
        area += glm::length(glm::cross(horseshoe[b] - horseshoe[a], horseshoe[c] - horseshoe[a])) / 2;
    // The square of 3 * 3 less the hollow of 1 * 2 is 7. The areas are added without sign, so a
    // triangle across the hollow or over another one would make the sum larger.
    EXPECT_FLOAT_EQ(area, 7);
}

class Post : public Sliceable {
public:
    std::vector<SliceResult> results;

private:
    // The object itself serves as the first part and a copy of it as the second.
    std::pair<Ref<SceneObject>, Ref<SceneObject>> makeParts() override { return {object(), object().copy()}; }
    void onSliced(const SliceResult& result) override { results.push_back(result); }
};

class SliceableTest : public SceneTest {
protected:
    SliceableTest() {
        post->object().add<MeshView>(boxMesh(vec3(0), {1, 2, 1}));
        post->object().add<Collider>(ColliderShape::box({1, 2, 1}, axis::up));
        const auto foot = post->object().addChild("Foot");
        foot->add<Collider>(ColliderShape::sphere(0.1f));
        foot->add<RigidBody>();
    }

    // Built before the constructor's body runs, which is why the body can already use it.
    Ref<Post> post = make<Post>();
};

TEST_F(SliceableTest, EachPartKeepsItsShareOfMeshesAndColliders) {
    // Each row names a child, its rule, and whether the negative and the positive part should
    // still show its mesh.
    const std::tuple<const char*, SliceType, bool, bool> rules[] = {{"Both", SliceType::Duplicate, true, true},
                                                                    {"First", SliceType::KeepOne, true, false},
                                                                    {"Second", SliceType::KeepOneSecond, false, true}};
    // Reaches to height 2, so the plane at 1.5 would divide it if the rules did not keep it in one
    // piece.
    const SharedMesh whole = boxMesh(vec3(0), vec3(2));
    for (const auto& [name, type, onNegative, onPositive] : rules) {
        const auto holder = post->object().addChild(name);
        holder->add<SliceRule>()->sliceType = type;
        holder->addChild("Mesh")->add<MeshView>(whole);
    }
    post->slice(Plane::through({0, 1.5f, 0}, axis::up), 7);
    // Asked for while the first cut is still pending, so it is dropped: only the result with id 7
    // arrives.
    post->slice(Plane::through({0, 0.5f, 0}, axis::up), 8);
    EXPECT_TRUE(post->results.empty());
    step(2);

    ASSERT_EQ(post->results.size(), 1u);
    const SliceResult result = post->results.front();
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(result.id, 7);
    EXPECT_NEAR(volumeOf(*result.negative->get<MeshView>()->mesh()), 1.5f, 1e-4f);
    EXPECT_NEAR(volumeOf(*result.positive->get<MeshView>()->mesh()), 0.5f, 1e-4f);
    // The collider is cut as well: below 1.5 it keeps a half height of 0.75, and the rest from 1.5
    // to 2 is centred at 1.75.
    EXPECT_FLOAT_EQ(result.negative->get<Collider>()->shape.halfSize.y, 0.75f);
    EXPECT_FLOAT_EQ(result.positive->get<Collider>()->shape.center.y, 1.75f);
    // The foot lies wholly below the plane, so its body stays with the lower part alone.
    EXPECT_TRUE(result.negative->getInTree<RigidBody>());
    EXPECT_FALSE(result.positive->getInTree<RigidBody>());
    for (const auto& [name, type, onNegative, onPositive] : rules) {
        for (const auto& [part, kept] : {std::pair{result.negative, onNegative}, {result.positive, onPositive}}) {
            const auto view = part->findChild(name)->getInTree<MeshView>();
            // Compares the pointers, so a kept mesh must be the uncut original; a missing view
            // counts as no mesh.
            EXPECT_EQ(view ? view->mesh() : nullptr, kept ? whole : nullptr) << name;
        }
    }
}

TEST_F(SliceableTest, AMissChangesNothingAndAnObjectMayGoDuringItsCut) {
    const std::size_t objects = topObjects().size();
    // The plane only touches the top of the post. The request is still answered, with a failure,
    // and the post stays as it was.
    post->slice(Plane::through({0, 2, 0}, axis::up), 1);
    step(2);
    EXPECT_FALSE(post->results.at(0).succeeded);
    EXPECT_EQ(post->object().childCount(), 1);
    EXPECT_NEAR(volumeOf(*post->object().get<MeshView>()->mesh()), 2, 1e-4f);

    post->slice(Plane::through({0, 1, 0}, axis::up), 2);
    post->object().destroyNow();
    step(2);
    // Neither the post nor a half-made copy may remain once the pending cut has been dropped.
    EXPECT_EQ(topObjects().size(), objects - 1);
}

} // namespace
} // namespace kestrava
