/*
 * Checks rays and moving bodies in a small scene above a ground whose top lies at height zero.
 * Rays are tried against plain shapes, against posed meshes with levels of detail and against the
 * visible parts of sprites. Jointed, kinematic and free bodies are then stepped through time and
 * judged by where they end. Expected distances follow from the sizes set in each test.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_hit.h"
#include "platform/render/mesh_view.h"
#include "platform/render/sprite_view.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

class PhysicsTest : public SceneTest {
protected:
    // A capsule from the object's origin to the tip, 0.1 in radius. The position is relative to
    // the parent, so a limb placed at its parent's tip hangs on from it.
    static Ref<RigidBody> limb(Ref<SceneObject> parent, vec3 position, vec3 tip, float mass = 5) {
        const auto object = SceneObject::create("Limb", parent);
        object->setLocalPosition(position);
        object->add<Collider>(ColliderShape::capsule({}, tip, 0.1f));
        return object->add<RigidBody>(mass, false);
    }

    // One metre thick and centred half a metre down, which puts its top at zero, so heights can be
    // read as distances from the ground.
    Ref<Collider> ground = make<Collider>("Ground", ColliderShape::box({20, 1, 20}, {0, -0.5f, 0}));
};

TEST_F(PhysicsTest, ARayFindsTheNearestRunningColliderOfItsLayers) {
    const auto post = make<Collider>("Post", ColliderShape::capsule({}, {0, 1, 0}, 0.25f), true);
    // Doubles the radius to 0.5 and the top to 2 * (1 + 0.25) = 2.5, the height at which the ray
    // from above must meet it.
    post->object().setLocalScale(vec3(2));
    post->object().layer = 3;
    step();
    const Ray down{{0, 10, 0}, -axis::up};
    EXPECT_EQ(castRay(down)->collider, post);
    EXPECT_NEAR(castRay(down)->point.y, 2.5f, 0.02f);
    // A mask of 1 contains layer 0 alone, so the ray passes through the post on layer 3.
    EXPECT_EQ(castRay(down, 100, 1)->collider, ground);
    EXPECT_EQ(castRay({{0.6f, 10, 0}, -axis::up})->collider, ground);
    // The post's top is 10 - 2.5 = 7.5 away, just out of reach.
    EXPECT_FALSE(castRay(down, 7));
    post->setEnabled(false);
    EXPECT_NEAR(castRay(down)->distance, 10, 0.02f);
}

// An upright square a metre wide, from (x, y) to (x + 1, y + 1), on one bone.
SharedMesh squareAt(float x, float y) {
    MeshPart part;
    for (const vec2& corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)})
        part.vertices.push_back({.position = {x + corner.x, y + corner.y, 0}, .normal = -axis::forward});
    // Two triangles that share the diagonal between the first and the third corner.
    part.indices = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(std::vector{part}, std::vector{mat4(1)});
}

TEST_F(PhysicsTest, AColliderOnADrawingMeetsRaysWhereItsMeshesArePosedAndShown) {
    // The figure's bone has carried its square two metres to the right; a wall stands behind it.
    const Ref<SceneObject> figure = SceneObject::create("Figure");
    const Ref<SceneObject> bone = figure->addChild("Bone");
    bone->setLocalPosition({2, 0, 0});
    // At rest the square spans x from -0.5 to 0.5; its bone carries it to 1.5 to 2.5.
    const Ref<MeshView> view = figure->add<MeshView>(squareAt(-0.5f, 0));
    view->bones = {bone};
    // The rays below pass well clear of this small sphere at the origin, so a hit on the body can
    // come only from its drawing.
    const Ref<Collider> body = make<Collider>("Proxy", ColliderShape::sphere(0.1f), true);
    body->drawing = figure;
    // Its near face is at z = 5, 15 metres from where the rays start, while the figure is at 10.
    const auto wall = make<Collider>("Wall", ColliderShape::box({20, 20, 1}, {0, 0, 5.5f}));
    step();

    const auto from = [](float x, float y) { return Ray{{x, y, -10}, axis::forward}; };
    EXPECT_EQ(castRay(from(2, 0.5f))->collider, body);
    EXPECT_NEAR(castRay(from(2, 0.5f))->distance, 10, 1e-4f);
    EXPECT_EQ(castRay(from(0, 0.5f))->collider, wall) << "where the square lies at rest";
    EXPECT_FALSE(castRay(from(2, 0.5f), 9)) << "beyond the reach";
    const std::vector<RayHit> through = castRayThrough(from(2, 0.5f));
    ASSERT_EQ(through.size(), 2u);
    EXPECT_EQ(through[0].collider, body);
    EXPECT_EQ(through[1].collider, wall);

    // Just beside its edge, within the margin at that distance and then without one.
    body->drawingMargin = 0.01f; // a tenth of a metre at ten metres
    // The edge is at 2.5 and the margin reaches to 2.6, so 2.58 still meets the figure and 2.62
    // passes by.
    EXPECT_EQ(castRay(from(2.58f, 0.5f))->collider, body);
    EXPECT_EQ(castRay(from(2.62f, 0.5f))->collider, wall);
    body->drawingMargin = 0;
    EXPECT_EQ(castRay(from(2.52f, 0.5f))->collider, wall);

    // Of two levels of detail, the one last shown is what a ray meets; before any is shown, either.
    view->levels.push_back(squareAt(-0.5f, 3));
    // The second level has its square at heights 3 to 4 and the first at 0 to 1, so the height of
    // a ray tells which level it met.
    EXPECT_EQ(castRay(from(2, 3.5f))->collider, body);
    EXPECT_EQ(castRay(from(2, 0.5f))->collider, body);
    view->levelShown = 1;
    EXPECT_EQ(castRay(from(2, 3.5f))->collider, body);
    EXPECT_EQ(castRay(from(2, 0.5f))->collider, wall);

    figure->setActive(false);
    EXPECT_EQ(castRay(from(2, 3.5f))->collider, wall) << "a hidden figure";
}

// Where no frame is drawn, the levels that a ray meets are chosen as the next frame would: the coarser far away.
TEST_F(PhysicsTest, LevelsOfDetailAreChosenForRaysAsTheNextFrameWouldShowThem) {
    const Ref<MeshView> view = make<MeshView>("Figure", squareAt(-0.5f, 0));
    // The same shape as the first level, so distance alone makes the difference.
    view->levels.push_back(squareAt(-0.5f, 0));
    const Ref<Camera> camera = make<Camera>("Camera");
    step();
    for (const auto& [distance, level] : {std::pair{40.f, 1u}, {1.5f, 0u}}) {
        camera->object().setPosition({0, 0.5f, -distance});
        chooseLevelsShown({1280, 720});
        EXPECT_EQ(view->levelShown, level) << distance << " metres away";
    }
    camera->object().setPosition({0, 0.5f, 5}); // with the square behind it
    // The loop left level 0 shown. Setting 1 makes any new choice visible as a change.
    view->levelShown = 1;
    chooseLevelsShown({1280, 720});
    EXPECT_EQ(view->levelShown, 1u) << "what no camera sees keeps its level";
}

// A sprite meets a ray where its picture shows, its top row at the top: here only the top left quarter, wholly, and
// the top right one half.
TEST_F(PhysicsTest, ASpriteMeetsARayWhereItsPictureShowsEnough) {
    Texture picture{.name = "Quarters", .width = 2, .height = 2};
    // Four values a pixel, the top row first. The alphas are 255 and 128 above, 0 and 0 below.
    picture.pixels = {255, 255, 255, 255, 255, 255, 255, 128, 255, 255, 255, 0, 255, 255, 255, 0};
    const Ref<SpriteView> sprite =
        make<SpriteView>("Mark", std::make_shared<const Texture>(std::move(picture)), vec2(2));
    // The sprite is two metres wide, so a pixel covers one metre and the quarters meet at the
    // origin. Rays start ten metres in front of it.
    sprite->object().setPosition({0, 0, 1});
    const auto from = [](float x, float y) { return Ray{{x, y, -9}, axis::forward}; };

    EXPECT_NEAR(rayMeetsSprite(from(-0.5f, 0.5f), *sprite, 100).value_or(0), 10, 1e-4f);
    EXPECT_TRUE(rayMeetsSprite(from(0.5f, 0.5f), *sprite, 100));
    // 128 of 255 is about 0.502: enough by default, too little when 0.6 is asked for.
    EXPECT_FALSE(rayMeetsSprite(from(0.5f, 0.5f), *sprite, 100, 0.6f));
    EXPECT_FALSE(rayMeetsSprite(from(-0.5f, -0.5f), *sprite, 100)) << "the bottom row";
    EXPECT_FALSE(rayMeetsSprite(from(-1.5f, 0.5f), *sprite, 100)) << "beside it";
    EXPECT_FALSE(rayMeetsSprite(from(-0.5f, 0.5f), *sprite, 9)) << "beyond the reach";
    // Fades the half-clear quarter to about 0.502 * 0.9 = 0.45, which the default no longer
    // accepts.
    sprite->color.a = 0.9f;
    EXPECT_FALSE(rayMeetsSprite(from(0.5f, 0.5f), *sprite, 100)) << "its colour fades it";
}

TEST_F(PhysicsTest, AJointedChainFallsHoldsTogetherAndComesToRestOnTheGround) {
    const auto upper = limb({}, {0, 2, 0}, {0.1f, -0.5f, 0});
    const auto lower = limb(upper->object(), {0.1f, -0.5f, 0}, {0, -0.5f, 0.1f});
    lower->object().add<Joint>(upper, vec3(0, -5, -5), vec3(120, 5, 5));
    upper->velocity = {1, 0, 0};
    stepSeconds(5);
    EXPECT_GT(upper->object().position().x, 0.1f);
    // The lower limb started at this offset from its parent; staying within a centimetre of it
    // means that the joint held.
    EXPECT_LT(glm::distance(lower->object().localPosition(), {0.1f, -0.5f, 0}), 0.01f);
    for (const auto& body : {upper, lower}) {
        // A capsule lying flat has its axis at its radius, 0.1, which is inside the allowed band
        // of 0.07 to 0.23.
        EXPECT_NEAR(body->object().position().y, 0.15f, 0.08f);
        // Exactly zero: bodies at rest must be stopped, not left trembling.
        EXPECT_EQ(body->velocity, vec3(0));
    }
    // The lower limb is a child of the upper one, so both bodies go and none may remain in the
    // simulation.
    upper->object().destroy();
    step(2);
    EXPECT_EQ(Simulation::dynamicBodyCount(), 0);
}

TEST_F(PhysicsTest, AJointBendsOneWayUpToItsLimit) {
    for (const auto& [spin, bend] : {std::pair{20.f, 60.f}, {-20.f, 0.f}}) {
        // Two hundred times as heavy as the shin, so that the shin does the turning, and high
        // enough not to meet the ground.
        const auto thigh = limb({}, {0, 50, 0}, {0, 0.5f, 0}, 1000);
        const auto shin = limb(thigh->object(), {}, {0, -0.5f, 0});
        shin->object().add<Joint>(thigh, vec3(0), vec3(60, 0, 0));
        for (int frame = 0; frame < 20; ++frame) {
            // Set anew before each step, so the joint has to hold against a lasting push. Twenty
            // frames at 20 radians a second would otherwise make a full turn.
            shin->angularVelocity = {spin, 0, 0};
            step();
        }
        // Brings an angle such as 359 to -1, so that one just below zero is not read as almost a
        // full turn.
        EXPECT_NEAR(std::remainder(shin->object().localEuler().x, 360.f), bend, 4);
    }
}

TEST_F(PhysicsTest, AKinematicBodyStaysAndATriggerHoldsNothingUp) {
    const auto held = limb({}, {0, 1, 0}, {0.5f, 0, 0});
    const auto dropped = limb({}, {0, 1, 0}, {0.5f, 0, 0});
    held->kinematic = true;
    ground->trigger = true;
    stepSeconds(1);
    EXPECT_EQ(held->object().position().y, 1);
    // The ground is a trigger and its top is at zero, so a height below -2 means that the limb
    // fell through it.
    EXPECT_LT(dropped->object().position().y, -2);
}

} // namespace
} // namespace kestrava
