// The match's camera in a real battle scene, pressed through its presets.
#include "driver/battle.h"
#include "driver/journey.h"
#include "match/camera_controller.h"
#include "match/game_manager.h"
#include "match/square_script.h"
#include "platform/core/scene_object.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"

namespace kestrava {
namespace {

// Both angles come from the camera's forward vector, so the tests compare where it looks and not
// where it stands.
struct Look {
    float yaw;   // degrees, 0 to 360
    float pitch; // degrees down from level
};

// atan2 gives yaw 0 along +z and 90 along +x, within -180 to 180; adding 360 before fmod brings
// -90 to 270. Pitch is positive when the camera looks down, hence the minus before forward.y.
Look cameraLook() {
    const vec3 forward = findComponent<CameraController>()->object().forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    return {std::fmod(yaw + 360, 360.f), glm::degrees(std::asin(-forward.y))};
}

// The shorter signed turn in degrees, from -180 up to but not including 180. From 350 to 10: 10 -
// 350 + 540 = 200, less 180 is 20, where plain subtraction would give -340. The 540 keeps fmod's
// argument from going negative as long as `from` exceeds `to` by no more than that.
float turnBetween(float from, float to) {
    return std::fmod(to - from + 540, 360.f) - 180;
}

class CameraTest : public Journey {};
class EverySide : public Journey, public testing::WithParamInterface<const char*> {};

TEST_P(EverySide, TheButtonGoesRoundTheBoardThenAboveThenBackToTheFirstView) {
    Game& game = start(openBattle());
    beginBattle(game, GetParam());
    game.wait(1);
    const Look first = cameraLook();
    EXPECT_NEAR(first.pitch, 30, 1);
    // The player looks along the board from their own side.
    const vec3 along = matchBoard().ForwardDirection() * (GameManager::WhiteSide ? 1.f : -1.f);
    EXPECT_NEAR(turnBetween(glm::degrees(std::atan2(along.x, along.z)), first.yaw), 0, 1);

    // The first tap is expected to keep the opening direction, so four taps cover the four sides,
    // the fifth goes above and the sixth returns.
    for (const float turn : {0, 90, 180, -90}) {
        game.tap("Camera");
        game.wait(0.5f);
        EXPECT_NEAR(std::abs(turnBetween(first.yaw + turn, cameraLook().yaw)), 0, 1) << turn;
        EXPECT_NEAR(cameraLook().pitch, 30, 1) << turn;
    }
    game.tap("Camera");
    game.wait(0.5f);
    // At 85 degrees the forward vector still has a small level part, so the yaw checked next is
    // still defined.
    EXPECT_NEAR(cameraLook().pitch, 85, 1);
    EXPECT_NEAR(turnBetween(first.yaw, cameraLook().yaw), 0, 1);
    game.tap("Camera");
    game.wait(0.5f);
    EXPECT_NEAR(turnBetween(first.yaw, cameraLook().yaw), 0, 1);
    EXPECT_NEAR(cameraLook().pitch, 30, 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, EverySide, testing::Values("White", "Black"));

TEST_F(CameraTest, TheViewSwitchLooksDownAndComesBackToTheSameView) {
    Game& game = start(openBattle());
    beginBattle(game, "Two players");
    // Two taps should leave the view a quarter turn from the first, so a switch that came back to
    // the first view would fail.
    game.tap("Camera");
    game.tap("Camera");
    game.wait(0.5f);
    const Look before = cameraLook();
    game.tap("View");
    game.wait(0.5f);
    EXPECT_GT(cameraLook().pitch, 80);
    game.tap("View");
    game.wait(0.5f);
    EXPECT_NEAR(turnBetween(before.yaw, cameraLook().yaw), 0, 0.5f);
    EXPECT_NEAR(cameraLook().pitch, before.pitch, 0.5f);
}

TEST_F(CameraTest, InANarrowerWindowTheFirstViewStillShowsTheWholeBoard) {
    Game& game = start(openBattle());
    beginBattle(game, "Two players");
    const vec2 window{960, 768}; // 5:4
    setScreenSize(window);
    game.wait(0.5f);
    const Camera& camera = *findComponent<CameraController>()->object().get<Camera>();
    for (const Ref<cgSquareScript>& square : matchBoard().getSquares()) {
        const SceneObject& place = square->object();
        const float half = square->width() / 2;
        for (const vec2& corner : {vec2(-1, -1), vec2(-1, 1), vec2(1, -1), vec2(1, 1)}) {
            const vec3 seen =
                camera.worldToScreen(place.position() + half * (corner.x * place.right() + corner.y * place.up()));
            EXPECT_TRUE(seen.x >= 0 && seen.x <= window.x && seen.y >= 0 && seen.y <= window.y)
                << square->uniqueName << " at " << seen.x << ", " << seen.y;
        }
    }
    // The checks in the loop are EXPECTs, which carry on after a failure, so this line is reached
    // even then.
    setScreenSize({1280, 720});
}

} // namespace
} // namespace kestrava
