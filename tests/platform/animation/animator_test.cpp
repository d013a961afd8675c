/*
 * Drives a small state graph and reads the pose back from object positions. The clips slide along
 * x in separate ranges, so the number read tells which state is playing and how far it has got: 0
 * to 1 is idle, 10 walk, 20 to 22 strike, and 30 to 34 on the sword death. Tests set parameters,
 * then step frames, since links are taken while a frame runs; a frame of zero length lets a link
 * fire without moving time.
 */
#include "platform/animation/animator.h"

#include "platform/core/frame.h"
#include "platform/core/game_clock.h"
#include "slide_clip.h"
#include "support/scene_test.h"

namespace kestrava {
namespace {

constexpr float close = 1e-3f;

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() {
        graph->addLoop("idle", slideClip("Hand", 0, 1));
        graph->addLoop("walk", slideClip("Hand", 10, 10));
        graph->addOnce("strike", slideClip("Hand", 20, 22, 2));
        graph->addOnce("death", slideClip("Sword", 30, 34, 4));
        // Idle and walk fade over half a second, and the other links cut at once. The links made
        // with linkAny can fire from whichever state is playing, which is how a blow or death
        // interrupts a loop.
        graph->link("idle", "walk").when("forward").fade(0.5f);
        graph->link("walk", "idle").unless("forward").fade(0.5f);
        graph->linkAny("idle").on("ToIdle").fade(0);
        graph->linkAny("strike").on("Attack").fade(0);
        graph->link("strike", "idle").atEnd().fade(0);
        graph->linkAny("death").when("death").fade(0);
        // The rest pose has to be set before the first step, when idle starts to write to the
        // hand. No clip reaches -5, so reading it later means that the hand is at rest.
        hand->setLocalPosition({-5, 0, 0});
        step();
    }

    float handX() const { return hand->localPosition().x; }

    // The order of these members matters: the animator takes the graph and the objects hang below
    // the animator. The graph is still empty at that point and is filled by the constructor before
    // the first step.
    std::shared_ptr<StateGraph> graph = std::make_shared<StateGraph>();
    Ref<Animator> animator = make<Animator>("Figure", graph);
    Ref<SceneObject> hand = animator->object().addChild("Root")->addChild("Hand");
    Ref<SceneObject> sword = hand->addChild("Sword");
};

TEST_F(AnimatorTest, LoopsAtItsOwnSpeedInGameTime) {
    // 1.25 seconds of a one-second loop leave 0.25. The next second counts for 1 × 0.5 × 0.5 =
    // 0.25, which brings the hand to 0.5, while the normalized time keeps the finished loop and
    // reads 1.5.
    stepFrame(1.25f);
    EXPECT_NEAR(handX(), 0.25f, close);
    animator->speed = 0.5f;
    GameClock::setTimeScale(0.5f);
    stepFrame(1);
    EXPECT_NEAR(handX(), 0.5f, close);
    EXPECT_NEAR(animator->normalizedTime(), 1.5f, close);
}

TEST_F(AnimatorTest, PhaseShiftsLoopsButNotBlows) {
    animator->phase = 0.4f;
    // Rebinding starts the idle loop again, now with the phase applied.
    animator->rebind();
    step();
    EXPECT_NEAR(handX(), 0.4f, close);
    animator->setTrigger("Attack");
    step();
    // Were the phase applied to the strike too, it would start at 20.8.
    EXPECT_NEAR(handX(), 20, close);
}

TEST_F(AnimatorTest, CrossFadesAndTurnsBackWithoutAJump) {
    animator->setBool("forward", true);
    // The empty frame begins the fade; the next covers 0.25 of its 0.5 seconds. Idle stands at
    // 0.25 and walk at 10, so the halfway mix is 5.125.
    stepFrame(0);
    stepFrame(0.25f);
    EXPECT_NEAR(handX(), (0.25f + 10) / 2, close);

    animator->setBool("forward", false);
    stepFrame(0);
    EXPECT_EQ(animator->stateName(), "idle");
    // Turning back must start from the mixed pose of 5.125 and not jump to either clip.
    EXPECT_NEAR(handX(), (0.25f + 10) / 2, close);
    stepFrame(0.5f);
    // Idle was entered anew, so after half a second it stands at 0.5, not at the 0.75 it would
    // have reached by running on.
    EXPECT_NEAR(handX(), 0.5f, close);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceEvenWhileTheAnimatorIsHeld) {
    animator->setTrigger("Attack");
    animator->speed = 0;
    // At speed 0 the trigger still starts the strike, which then waits on its first pose.
    step(10);
    EXPECT_NEAR(handX(), 20, close);
    animator->speed = 1;
    // 1.9 of the strike's 2 seconds have passed. The next half second ends it, and a trigger still
    // pending would start another strike instead of staying in idle.
    stepFrame(1.9f);
    EXPECT_EQ(animator->stateName(), "strike");
    stepSeconds(0.5f);
    EXPECT_EQ(animator->stateName(), "idle");
}

TEST_F(AnimatorTest, ATriggerForTheCurrentLoopNeitherRestartsItNorLingers) {
    animator->setTrigger("ToIdle");
    stepFrame(0.5f);
    EXPECT_NEAR(handX(), 0.5f, close);
    animator->setBool("forward", true);
    // A ToIdle trigger left over would pull the figure back out of walk in these frames.
    step(2);
    EXPECT_EQ(animator->stateName(), "walk");
}

TEST_F(AnimatorTest, HoldsTheLastPoseAndRestsWhatTheClipLeavesAlone) {
    animator->setBool("death", true);
    // Two seconds longer than the clip, so the sword stays on its last pose. Death has no track
    // for the hand, which returns to rest instead of keeping the idle pose.
    stepSeconds(6);
    EXPECT_NEAR(sword->localPosition().x, 34, close);
    EXPECT_NEAR(handX(), -5, close);
}

TEST_F(AnimatorTest, RebindingLetsGoOfADroppedObjectAndPlayResumes) {
    animator->setBool("death", true);
    step();
    stepFrame(1);
    // Read before the rebind, which resets the state and clears the parameters. That is why death
    // has to be started again by name.
    const float reached = animator->normalizedTime();
    sword->setParent(nullptr);
    animator->rebind();
    EXPECT_FALSE(animator->getBool("death"));
    animator->play("death", reached);
    sword->setLocalPosition(vec3(7));
    stepFrame(1);
    // One second of the four-second clip adds a quarter to the quarter already played. At that
    // point a sword still bound would stand at 32, not 7.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, close);
    EXPECT_EQ(sword->localPosition(), vec3(7));
}

TEST_F(AnimatorTest, ACopyCarriesOnWithItsOwnObjectsAndTheTrueRestPose) {
    stepFrame(0.5f);
    // Copied in mid-loop, while the hand is at 0.5. The twin must carry on from there and still
    // know -5 as its rest pose, not the position at the time of copying.
    const Ref<Animator> twin = copyOf(animator);
    const Ref<SceneObject> twinHand = twin->object().findDescendant("Hand");
    stepFrame(0.25f);
    EXPECT_NEAR(twinHand->localPosition().x, 0.75f, close);
    twin->setBool("death", true);
    stepFrame(0);
    EXPECT_NEAR(twinHand->localPosition().x, -5, close);
    // The original keeps its idle pose: the twin's parameters and objects are its own.
    EXPECT_NEAR(handX(), 0.75f, close);
}

TEST_F(AnimatorTest, LeavesARidersObjectsToTheRider) {
    const Ref<SceneObject> rider = animator->object().addChild("Rider");
    // Placing the rider first means that a plain search by name would meet its hand before the
    // figure's. The rider's own animator is what marks its objects as out of bounds.
    rider->setSiblingIndex(0);
    rider->add<Animator>();
    const Ref<SceneObject> ridersHand = rider->addChild("Hand");
    animator->rebind();
    step();
    stepFrame(0.5f);
    EXPECT_EQ(ridersHand->localPosition(), vec3(0));
    EXPECT_NEAR(handX(), 0.5f, close);
}

TEST_F(AnimatorTest, SurvivesLostObjectsAndUnknownStates) {
    hand->destroyNow();
    // An unknown state is ignored when played, but refused with an exception when a graph is
    // linked to it.
    animator->play("dance");
    step();
    EXPECT_EQ(animator->stateName(), "idle");
    EXPECT_THROW(graph->link("idle", "dance"), std::invalid_argument);
}

} // namespace
} // namespace kestrava
