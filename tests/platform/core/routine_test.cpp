/*
 * Runs coroutines on a scene object frame by frame and notes what they say in one list, whose
 * order is what the tests mostly check. Routines are started on a host component, run up to their
 * first wait inside the call, and go on in later steps. The tests cover waits, nesting, the ways a
 * routine is cut short, exceptions and tweens.
 */
#include "platform/core/faults.h"
#include "platform/core/game_clock.h"
#include "platform/core/tween.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::ElementsAre;

struct Host : Component {};

class RoutineTest : public SceneTest {
protected:
    // The word is taken by value because the coroutine outlives the call and keeps its parameters
    // in its own frame.
    Routine sayAround(std::string word, float pause) {
        said.push_back(word + " begins");
        co_await seconds(pause);
        said.push_back(word + " ends");
    }

    Ref<Host> host = make<Host>("Host");
    std::vector<std::string> said;
};

TEST_F(RoutineTest, RunsAtOnceAndResumesInStartingOrder) {
    const auto relay = [](Routine first, Routine second) -> Routine {
        co_await first;
        co_await second;
    };
    // The first routine begins its last wait after the second began its only one, and still resumes before it.
    host->startRoutine(relay(sayAround("a", 0.25f), sayAround("b", 0.25f)));
    host->startRoutine(sayAround("c", 0.5f));
    EXPECT_THAT(said, ElementsAre("a begins", "c begins"));
    // Half a second is thirty steps here. After step 15 a has ended and b has begun its own
    // quarter second, which makes four entries; b and c both end on step 30.
    step(29);
    EXPECT_EQ(said.size(), 4u);
    step();
    EXPECT_THAT(said, ElementsAre("a begins", "c begins", "a ends", "b begins", "b ends", "c ends"));
}

TEST_F(RoutineTest, WaitsFollowTheTimeScaleAndNegativeOnesAreSkipped) {
    EXPECT_FALSE(host->startRoutine(sayAround("none", -1)).running());
    // At half speed one second of waiting takes two of stepping: 1.9 seconds give 0.95, and the
    // last 0.1 completes it.
    GameClock::setTimeScale(0.5f);
    const RoutineHandle slow = host->startRoutine(sayAround("slow", 1));
    stepSeconds(1.9f);
    EXPECT_TRUE(slow.running());
    stepSeconds(0.1f);
    EXPECT_FALSE(slow.running());
}

TEST_F(RoutineTest, EndsWithItsObjectButNotWithItsComponentsSwitch) {
    // The flag tells whether the routine still reaches its end after the interference.
    const std::pair<std::function<void(Host&)>, bool> cases[] = {
        {[](Host& it) { it.setEnabled(false); }, true},
        {[](Host& it) { it.stopRoutines(); }, false},
        {[](Host& it) { it.object().parent()->setActive(false); }, false},
        {[](Host& it) { it.object().parent()->destroy(); }, false},
        {[](Host& it) { it.destroyComponentNow(); }, false},
    };
    for (const auto& [interfere, finishes] : cases) {
        said.clear();
        const Ref<Host> owner = SceneObject::create("Parent")->addChild("Child")->add<Host>();
        owner->startRoutine(sayAround("it", 0.1f));
        interfere(*owner);
        stepSeconds(0.2f);
        EXPECT_EQ(said.size(), finishes ? 2u : 1u);
    }
}

// The object goes while its routine is on the stack, so the frame has to last until the routine
// next waits or ends. The push after the destruction proves that it does.
Routine leaveFromInside(Ref<Host> host, std::vector<std::string>* said) {
    co_await nextFrame();
    host->object().destroyNow();
    said->push_back("up to the next wait");
}

Routine callAndGoOn(Routine called, std::vector<std::string>* said) {
    co_await called;
    said->push_back("went on");
}

TEST_F(RoutineTest, MayEndItselfAndThenItsCallerDoesNotGoOn) {
    host->startRoutine(callAndGoOn(leaveFromInside(host, &said), &said));
    step(3);
    EXPECT_THAT(said, ElementsAre("up to the next wait"));
}

Routine failSoon() {
    co_await nextFrame();
    throw std::runtime_error("broken");
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineOnlyAndNamesTheObject) {
    setFaultObserver([&](const std::string& message) { said.push_back(message); });
    host->startRoutine(callAndGoOn(failSoon(), &said));
    // A pause of zero still waits for the next frame, so the fault of the routine started earlier
    // is noted before this one ends.
    host->startRoutine(sayAround("other", 0));
    step();
    EXPECT_THAT(said, ElementsAre("other begins", "Host: broken", "other ends"));
}

TEST_F(RoutineTest, ATweenRunsFromZeroToExactlyOne) {
    std::vector<float> values;
    host->startRoutine(tween(0.1f, Ease::InOut, [&](float value) { values.push_back(value); }));
    stepSeconds(0.5f);
    // Compared exactly: a tenth of a second need not fall on a frame, yet the last value must be
    // one and not merely near it.
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(values));
}

} // namespace
} // namespace kestrava
