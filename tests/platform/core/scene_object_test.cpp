/*
 * Checks scene objects and what is built on them: the order of component callbacks, scene loading,
 * refs, copies, templates, events and transforms. Components and load callbacks write to one
 * global list, which the fixture clears before a test and which is then compared as a whole. Much
 * of what is asked for takes effect in a later step, so the tests look both before and after
 * stepping.
 */
#include "platform/core/event.h"
#include "platform/core/frame.h"
#include "platform/core/log.h"
#include "platform/core/scene_loader.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace kestrava {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

// The name is read when the callback runs, so an object renamed before its creation is noted under
// its new name.
struct Reporter : Component {
    void note(const char* what) const { calls.push_back(object().name + ' ' + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

struct Bell : Component {
    void ring() { ++rings; }
    void onCreate() override {
        // Runs at creation, so a flag set on a living bell changes nothing for it but does count
        // for a later copy, which takes the flag along and is then created itself.
        if (listensItself) pressed.add(this, &Bell::ring);
    }

    Ref<SceneObject> inside;
    std::vector<Ref<SceneObject>> outside;
    Event<> pressed;
    bool listensItself = false;
    int rings = 0;
};

class SceneObjectTest : public SceneTest {
protected:
    SceneObjectTest() { calls.clear(); }
    // Empties the list as it reads it, so the next expectation sees just what happened since.
    static std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
};

TEST_F(SceneObjectTest, ASceneIsWiredFirstAndThenCreatedInSceneOrder) {
    Ref<SceneObject> hidden;
    SceneLoader::add({"Yard", 1, [&] {
                          const auto a = SceneObject::create("a");
                          // Made before a gets its own reporter, yet a is expected to be created
                          // first: the order follows the objects in the scene, not the moments at
                          // which components were added.
                          make<Reporter>("b");
                          hidden = a->addChild("hidden");
                          hidden->add<Reporter>();
                          hidden->setActive(false);
                          a->add<Reporter>();
                          // While the scene is being built no callback runs, so objects can be
                          // wired to one another before their onCreate.
                          EXPECT_TRUE(calls.empty());
                      }});
    SceneLoader::load("Yard");
    step();
    // The step that loads also creates and enables; first frames come with the next step. The
    // inactive object stays silent until it is switched on.
    EXPECT_THAT(takeCalls(), ElementsAre("a create", "a enable", "b create", "b enable"));
    step();
    EXPECT_THAT(takeCalls(), ElementsAre("a first", "b first", "a frame", "b frame", "a late", "b late"));
    hidden->setActive(true);
    EXPECT_THAT(takeCalls(), ElementsAre("hidden create", "hidden enable"));
    hidden->parent()->destroyNow();
    EXPECT_THAT(takeCalls(), ElementsAre("a disable", "a destroy", "hidden disable", "hidden destroy"));
}

TEST_F(SceneObjectTest, LoadsReplaceOrJoinAndAFailedOneChangesNothing) {
    SceneLoader::add({"Menu", 1, [] { SceneObject::create("menu"), SceneObject::create("kept")->keepAcrossScenes(); }});
    SceneLoader::add({"Battle", 2, [] { SceneObject::create("battle"); }});
    // Throws after an object has been made, so the count of three below also shows that the
    // half-built scene was discarded.
    SceneLoader::add({"Broken", 3, [] { make<Reporter>("half"), throw std::runtime_error("no asset"); }});
    SceneLoader::load("Menu");
    SceneLoader::load("Battle", SceneLoader::Mode::Additive);
    for (const char* key : {"Broken", "Unknown"}) {
        SceneLoader::load(key, SceneLoader::Mode::Single,
                          [](bool loaded) { calls.push_back(loaded ? "ok" : "failed"); });
    }
    step();
    EXPECT_THAT(calls, ElementsAre("failed", "failed"));
    // These are menu, kept and the battle that was added. The additive load leaves Menu the
    // current scene.
    EXPECT_EQ(countSceneObjects(), 3u);
    EXPECT_EQ(SceneLoader::current().key, "Menu");

    // Chosen by number and replacing: menu and the first battle go, kept stays, and a new battle
    // makes two.
    SceneLoader::load(2);
    step();
    EXPECT_EQ(countSceneObjects(), 2u);
    EXPECT_TRUE(findObject("kept") && findObject("battle"));
}

// The player hears of a failed load from whoever listens; the log then keeps it for developers only.
TEST_F(SceneObjectTest, AFailedLoadIsALoggedErrorOnlyWhenNobodyReportsIt) {
    const auto levelOfLastLine = [] { return Log::recent().back().level; };
    SceneLoader::load("Nowhere");
    step();
    EXPECT_EQ(levelOfLastLine(), Log::Level::Error);
    // The reporter serves as the listener's owner. With somebody listening, the same failure is
    // logged at a lower level.
    SceneLoader::loadFailed().add(make<Reporter>(), [](const std::string& message) { calls.push_back(message); });
    SceneLoader::load("Nowhere");
    step();
    EXPECT_EQ(levelOfLastLine(), Log::Level::Debug);
    EXPECT_THAT(calls, Contains(HasSubstr("Cannot load the scene Nowhere")));
}

TEST_F(SceneObjectTest, RefsReadAsNoneFromTheEndOfTheFrameAndNeverComeBack) {
    const Ref<Bell> bell = SceneObject::create("Tower")->addChild("Bell")->add<Bell>();
    bell->object().parent()->destroy();
    // destroy() waits for the end of the frame, so the ref still holds here and is empty after the
    // step.
    EXPECT_TRUE(bell);
    step();
    for (int i = 0; i < 10; ++i) make<Bell>(); // these take over the freed handles
    EXPECT_FALSE(bell);
    EXPECT_EQ(bell, nullptr);
    // A ref to something gone throws instead of ringing a bell that now has its place.
    EXPECT_THROW(bell->ring(), std::logic_error);
}

TEST_F(SceneObjectTest, ACopyRemapsRefsAndListenersThatPointInsideIt) {
    const Ref<Bell> neighbour = make<Bell>("Neighbour");
    const Ref<Bell> original = make<Bell>("Original");
    original->inside = original->object().addChild("Clapper");
    original->outside = {neighbour->object()};
    // One listener inside the original and one outside it: copying must redirect the first to the
    // copy and leave the second alone.
    original->pressed.add(original, &Bell::ring);
    original->pressed.add(neighbour, &Bell::ring);
    original->listensItself = true;
    step();

    const Ref<Bell> copy = copyOf(original);
    EXPECT_EQ(copy->inside, copy->object().findChild("Clapper"));
    EXPECT_NE(copy->inside, original->inside);
    EXPECT_EQ(copy->outside, original->outside);
    copy->pressed.raise();
    EXPECT_EQ(copy->rings, 2) << "once as wired and once as added by its own onCreate";
    EXPECT_EQ(neighbour->rings, 1);
    EXPECT_EQ(original->rings, 0);
}

TEST_F(SceneObjectTest, ATemplateStaysAsleepWhileItsCopiesLive) {
    const auto pattern = SceneObject::createTemplate("t");
    pattern->add<Reporter>();
    step();
    // Even a search that includes inactive objects does not find a template.
    EXPECT_FALSE(findComponent<Reporter>(Include::Inactive));
    // The callback runs before the copy is created, which is why its reporter already notes the
    // new name.
    pattern->copy({}, [](SceneObject& copy) { copy.name = "copy"; });
    EXPECT_THAT(calls, ElementsAre("copy create", "copy enable"));
}

TEST_F(SceneObjectTest, ListenersMayChangeWhileAnEventIsRaised) {
    const Ref<Bell> removed = make<Bell>(), destroyed = make<Bell>(), added = make<Bell>();
    Event<int> event;
    // Runs on both raises, hence the check that the bell still exists: by the second it has been
    // destroyed.
    event.add([&] {
        event.remove(removed);
        if (destroyed) destroyed->object().destroyNow();
        event.add(added, &Bell::ring);
    });
    event.add(removed, &Bell::ring);
    event.add(destroyed, &Bell::ring);
    event.raise(1);
    // Removed and destroyed listeners later in the list are skipped at once, while one added
    // during a raise waits for the next. The second raise therefore rings the bell once, though
    // the callback adds it again meanwhile.
    EXPECT_EQ(removed->rings + added->rings, 0);
    event.raise(2);
    EXPECT_EQ(added->rings, 1);
}

TEST_F(SceneObjectTest, TransformsAreLeftHandedAndSurviveAChangeOfParent) {
    const auto near = [](vec3 left, vec3 right) { return glm::distance(left, right) < 1e-3f; };
    const auto arm = SceneObject::create("Arm");
    const auto hand = arm->addChild("Hand");
    hand->setLocalPosition({0, 0, 1});
    EXPECT_TRUE(near(hand->position(), {0, 0, 1}));
    // A quarter turn about the upright axis carries +z to +x, and the doubled scale moves the hand
    // from one metre to two.
    arm->setLocalEuler({0, 90, 0});
    arm->setLocalScale(vec3(2));
    EXPECT_TRUE(near(hand->position(), {2, 0, 0}));

    // Without its parent the hand keeps its place in the world, so the arm's turn and scale pass
    // into its own local values.
    hand->setParent({});
    EXPECT_TRUE(near(hand->position(), {2, 0, 0}) && near(hand->forward(), axis::right));
    EXPECT_TRUE(near(hand->localScale(), vec3(2)));
    // The second case looks straight down, where yaw and roll turn about the same axis and the
    // split between them has to be chosen; roll is expected to be zero.
    for (const vec3& angles : {vec3(30, 200, 10), vec3(90, 180, 0), vec3(339, 230, 102)}) {
        EXPECT_TRUE(near(toEuler(fromEuler(angles)), angles));
    }
    // The target is straight below, so the direction is parallel to the up axis, which then cannot
    // serve to find the sideways one.
    hand->lookAt({2, -1, 0});
    EXPECT_TRUE(near(hand->forward(), -axis::up));
}

} // namespace
} // namespace kestrava
