/*
 * Plays a short timeline with one actor track and one camera track and checks what reaches the
 * objects. The director advances with the frames; its camera track goes through the brain or, with
 * the brain disabled, through an animator bound to that track. Shots are given in the space of the
 * stage, so moving the director moves the framing too.
 */
#include "platform/animation/timeline_director.h"

#include "platform/animation/animator.h"
#include "platform/core/frame.h"
#include "platform/render/camera.h"
#include "slide_clip.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

constexpr float close = 1e-3f;
constexpr std::size_t actorTrack = 0, cameraTrack = 1;

SharedTimeline twoShots(float blendIn = 0) {
    // The first shot travels from x 0 to 2 and widens from 30 to 50 until the second begins at 2.
    // The second has no end framing and holds still at x 10.
    const Shot tracking{0, {{0, 0, -4}, {0, 0, 0}, 30}, {{2, 0, -4}, {2, 0, 0}, 50}};
    const Shot still{.start = 2, .from = {{10, 0, -4}, {10, 0, 0}, 20}, .blendIn = blendIn};
    return std::make_shared<Timeline>(Timeline{
        "Duel",
        5,
        {{.name = "Actor", .clips = {{1, slideClip("Hand", 4, 6)}}}, {.name = "Camera", .shots = {tracking, still}}}});
}

class TimelineTest : public SceneTest {
protected:
    TimelineTest() {
        // The brain is set before playing, and play comes after the first step, so the time a test
        // steps is the time on the timeline.
        director->brain = camera->object().add<CameraBrain>();
        step();
        director->play(twoShots());
    }

    Ref<TimelineDirector> director = make<TimelineDirector>("Arena");
    Ref<Camera> camera = make<Camera>("Camera");
};

TEST(Timeline, MovesWithinAShotAndCutsOrGlidesToTheNext) {
    // Before the start the first framing holds, and long after the end the last one does. With a
    // blend of one second, time 2.5 lies halfway from x 2 to 10, which gives 6.
    const struct {
        float blendIn, time, x;
    } cases[] = {{0, -1, 0}, {0, 0.5f, 0.5f}, {0, 2, 10}, {0, 99, 10}, {1, 2, 2}, {1, 2.5f, 6}, {1, 3, 10}};
    for (const auto& [blendIn, time, x] : cases) {
        const SharedTimeline timeline = twoShots(blendIn);
        EXPECT_NEAR(timeline->framingAt(timeline->tracks[cameraTrack], time)->position.x, x, close) << time;
    }
}

TEST_F(TimelineTest, TheBrainFramesShotsInTheSpaceOfTheStage) {
    director->object().setPosition({100, 0, 0});
    director->object().setEuler({0, 90, 0});
    stepFrame(1);
    // At one second the shot stands at (1, 0, -4) on the stage. A quarter turn makes that (-4, 0,
    // -1), and the stage's own position adds 100 to x.
    EXPECT_NEAR(glm::distance(camera->object().position(), vec3(96, 0, -1)), 0, close);
    EXPECT_NEAR(camera->object().forward().x, 1, close);
    EXPECT_NEAR(camera->fieldOfView, 40, close);

    director->stop();
    stepFrame(2);
    // Still 40 after the stop; a timeline running on would have reached the second shot with its
    // 20.
    EXPECT_NEAR(camera->fieldOfView, 40, close);
}

TEST_F(TimelineTest, WithoutTheBrainABoundTrackMovesTheCameraButKeepsItsLens) {
    director->brain->setEnabled(false);
    camera->fieldOfView = 70;
    director->bind(cameraTrack, camera->object().add<Animator>());
    stepFrame(1);
    EXPECT_NEAR(camera->object().position().x, 1, close);
    // The bound track moves the object only, so the 70 set above survives where the shot would
    // have given 40.
    EXPECT_EQ(camera->fieldOfView, 70);
    // The timeline has the tracks 0 and 1, so 2 is out of range whatever is bound to it.
    EXPECT_THROW(director->bind(2, nullptr), std::out_of_range);
}

TEST_F(TimelineTest, AClipOverridesTheGraphOnlyWhileItLasts) {
    const auto graph = std::make_shared<StateGraph>();
    graph->addLoop("idle", slideClip("Hand", 1, 1));
    const Ref<Animator> actor = make<Animator>("Actor", graph);
    const Ref<SceneObject> hand = actor->object().addChild("Hand");
    director->bind(actorTrack, actor);
    // The frames end at 0.75, 1.5 and 2.25, while the clip lasts from 1 to 2. Only the middle one
    // falls inside, halfway from 4 to 6; the others show the idle pose of 1.
    for (const float x : {1.f, 5.f, 1.f}) {
        stepFrame(0.75f);
        EXPECT_NEAR(hand->localPosition().x, x, close);
    }
}

} // namespace
} // namespace kestrava
