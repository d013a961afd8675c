/*
 * Runs the director through whole captures and through single cinematics with altered data.
 * EveryCapture moves one holder's figure onto another's for each pair of classes, steps until the
 * director leaves its fatality, and checks that camera, sky, object count and physics are as they
 * were. The DirectorTest cases change the director's parameters or spot data before they call
 * play, because the choice is made from them. The last test reads a broken staging and needs no
 * scene.
 */
#include "arena_test.h"

#include "figures/figure_holder.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline_director.h"
#include "platform/core/background.h"
#include "platform/core/chance.h"
#include "platform/core/frame.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation.h"
#include "scenes/arena/staging.h"

namespace kestrava {
namespace {

class DirectorTest : public ArenaTest {
protected:
    // Gives the director's own first entry of that name, not a copy, so a change made through it
    // counts in later plays. The name must exist.
    FatalityController::FatalityParameters& parameters(const std::string& name) const {
        return *std::ranges::find(director->fatalityParameters, name,
                                  &FatalityController::FatalityParameters::FatalityName);
    }
};

enum class Run { Bloody, Bloodless, Skipped };

class EveryCapture : public ArenaTest, public testing::WithParamInterface<Run> {
protected:
    // Long frames keep the table quick.
    static void stepLong() {
        // Finished first, so that no frame depends on how far the background work has got.
        finishBackgroundWork();
        stepFrame(0.1f);
    }

    void capture(Class attackerClass, Class victimClass) {
        from->figure = copyOf(templateOf(attackerClass), from->object());
        to->figure = copyOf(templateOf(victimClass), to->object());
        const Ref<figureMover> winner = from->figure, loser = to->figure;
        spots->GenerateFatalityData();
        from->FigureMove(to, {}, true);
        ASSERT_TRUE(director->InFatality);
        ASSERT_EQ(Camera::topmost(), director->secondCamera);
        const float length = director->clip->timeline()->duration;

        // The skip may fall on any whole frame of the clip: a length of 7.25 s gives 72 to draw
        // from. -1 matches no frame, as the count starts at 0.
        const int skipAt = GetParam() == Run::Skipped ? Chance::below(static_cast<int>(length * 10)) : -1;
        int frames = 0;
        // 200 frames are 20 s, which stops the loop if the cinematic does not end.
        for (; director->InFatality && frames < 200; ++frames) {
            if (frames == skipAt) director->Skip();
            stepLong();
        }
        // At 0.1 s a frame, a skip at frame 30 must end the cinematic between 2.4 and 3.6 s.
        EXPECT_NEAR(frames / 10.f, skipAt < 0 ? length : skipAt / 10.f, 0.6f);
        // The move may outlast the cinematic, but by no more than these ten frames.
        for (int left = 10; left > 0 && to->moving; --left) stepLong();
        stepLong();

        EXPECT_FALSE(to->moving);
        EXPECT_TRUE(winner->rigRoot()->activeInScene());
        EXPECT_FALSE(loser->object().active());
        // Both copies must go before the caller counts the scene's objects again.
        winner->object().destroyNow();
        loser->object().destroyNow();
    }

    Ref<FigureHolder> from = make<FigureHolder>("From"), to = make<FigureHolder>("To");
};

TEST_P(EveryCapture, EndsItsTurnAndLeavesNothingBehind) {
    GameSettingsScript::BloodEnable = GetParam() != Run::Bloodless;
    constexpr int classes = memberCount<Class>;
    // Asks for each template before the count, so that whatever a first request creates is already
    // in it.
    for (int number = 1; number < classes; ++number) templateOf(Class(number));
    const std::size_t objects = countSceneObjects();

    for (int attackerClass = 1; attackerClass < classes; ++attackerClass) {
        for (int victimClass = 1; victimClass < classes; ++victimClass) {
            SCOPED_TRACE(std::string(memberName(Class(attackerClass))) + " takes " + memberName(Class(victimClass)));
            capture(Class(attackerClass), Class(victimClass));
            // A failed ASSERT in capture only leaves capture; these end the whole table at the
            // first pair that leaves something behind.
            ASSERT_EQ(Camera::topmost(), boardCamera);
            ASSERT_EQ(currentSky(), place.sky);
            ASSERT_EQ(countSceneObjects(), objects);
            ASSERT_TRUE(RigidBody::allRunning().empty());
            ASSERT_EQ(Simulation::dynamicBodyCount(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arena, EveryCapture, testing::Values(Run::Bloody, Run::Bloodless, Run::Skipped));

TEST_F(DirectorTest, TheSpotChoosesTheTimelineAndArchersGoToTheLane) {
    spots->SetFatalityData(director->alternativeCameraPositionIndex.at(0), 77);
    play("King", Class::KING_Luxury);
    EXPECT_EQ(director->clip->timeline(), parameters("King").cameraTimelineAlternative);
    EXPECT_NEAR(director->object().euler().y, 77, 0.01f);
    EXPECT_EQ(director->clip->binding(1), victim().get<Animator>());

    parameters("King").cameraTimelineAlternative = nullptr;
    play("King", Class::KING_Luxury);
    EXPECT_EQ(director->clip->timeline(), parameters("King").cameraTimeline);
    // The second play must have cleared away the first one's victim.
    EXPECT_EQ(director->secondPlace->childCount(), 1);

    play("KnightDeath", Class::BISHOP_Monk, Class::KNIGHT_Archer);
    const int lane = place.spotsWith(&ArenaSpot::lane).at(0);
    EXPECT_EQ(spots->history().back().fatalityPlaceIndex, lane);
    // Above 0.999 the two directions differ by less than about 2.6 degrees.
    EXPECT_GT(glm::dot(director->object().forward(), place.spots[lane].marker->forward()), 0.999f);
    EXPECT_NEAR(director->firstPlace->localEuler().y, 81, 0.01f);
}

TEST_F(DirectorTest, PlaysWithWhatThereIs) {
    // The later of two entries counts; this one has a single track and no brain.
    FatalityController::FatalityParameters sparse = parameters("Pawn1");
    sparse.cameraTimeline = std::make_shared<Timeline>(Timeline{"Short", 1, {{"Only"}}});
    sparse.disableCameraBrain = true;
    sparse.fieldOfView = 61;
    director->fatalityParameters.push_back(sparse);
    spots->secondSceneFatalitiesData.clear();
    // Switched off beforehand, the environment must show during the cinematic and be off again
    // after it, not simply left on.
    place.environment->setActive(false);

    for (const char* name : {"Pawn1", "Nobody knows this one"}) {
        play(name, Class::PAWN_Ashigaru);
        step();
        EXPECT_EQ(director->secondCamera->fieldOfView, 61);
        EXPECT_TRUE(place.environment->active());
        EXPECT_TRUE(stepUntil([&] { return !director->InFatality; }, 6));
        EXPECT_FALSE(place.environment->active());
    }
}

TEST_F(DirectorTest, OnlyASkipMadeHereIsPassedOn) {
    int passedOn = 0;
    director->ONSkip.add([&] { ++passedOn; });
    play("Queen", Class::QUEEN_Battle);
    // Must not raise ONSkip, whereas Skip below must raise it once.
    director->SkipAnimations();
    EXPECT_EQ(passedOn, 0);
    play("Queen", Class::QUEEN_Battle);
    director->Skip();
    EXPECT_EQ(passedOn, 1);
}

TEST(Staging, AMalformedEntryIsNamed) {
    try {
        readStagings({"data/fatalities", R"([{"name": "Pawn9", "component": "PawnFatality"}])"});
        ADD_FAILURE();
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("Pawn9"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace kestrava
