// The match's clock in a real battle scene: it stands still while a turn's animation runs, and each mode starts again,
// goes on or adds its increment when the animation ends.
#include "driver/battle.h"
#include "driver/journey.h"
#include "match/global_events.h"
#include "match/modes_controller.h"
#include "platform/ui/text.h"

namespace kestrava {
namespace {

struct ClockCase {
    const char* mode;   // as its tile on the opening says
    const char* start;  // as the battle begins
    const char* paused; // through a long animation
    const char* oneOn;  // one tick after it has ended
    const char* twoOn;  // two ticks after
};

class ClockTest : public Journey, public testing::WithParamInterface<ClockCase> {
protected:
    static std::string shown() { return findComponent<ModesController>()->timer->text; }
};

// Two players at one device: whoever is to move may move, so only the own clock counts.
TEST_P(ClockTest, ItStandsStillDuringATurnsAnimationAndGoesOnAsItsModeSays) {
    const ClockCase& clock = GetParam();
    Game& game = start(openBattle());
    beginBattle(game, "Two players", clock.mode); // half a second into the first
    EXPECT_EQ(shown(), clock.start);

    game.wait(2);
    GlobalEvents::TurnAnimationStarted.raise(); // the second under way is counted, no later one
    game.wait(5);
    EXPECT_EQ(shown(), clock.paused);

    GlobalEvents::TurnAnimationEnded.raise();
    game.wait(1.2f);
    EXPECT_EQ(shown(), clock.oneOn);
    game.wait(1);
    EXPECT_EQ(shown(), clock.twoOn);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ClockTest,
                         testing::Values(ClockCase{"Classic", "01:00", "00:58", "00:59", "00:58"},
                                         ClockCase{"Bullet 5", "05:00", "04:57", "04:56", "04:55"},
                                         // The increment comes after the first tick, and shows from the next on.
                                         ClockCase{"Bullet 5+2", "05:00", "04:57", "04:56", "04:57"},
                                         ClockCase{"Standard 10", "10:00", "09:57", "09:56", "09:55"},
                                         ClockCase{"Standard 30", "30:00", "29:57", "29:56", "29:55"}));

} // namespace
} // namespace kestrava
