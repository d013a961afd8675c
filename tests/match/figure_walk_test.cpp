// How the figures walk and run to their squares in a battle, and what they sound like.
#include "driver/battle.h"
#include "driver/journey.h"
#include "driver/menu.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/global_events.h"
#include "match/square_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "shell/scene_changer.h"
#include "shell/sound_manager.h"

namespace kestrava {
namespace {

class FigureWalk : public Journey {
protected:
    // Through the main menu, for its sound manager plays the figures' steps.
    Game& begin() {
        Game& game = start();
        // The game clears these events with its world, when it ends.
        GlobalEvents::TurnAnimationStarted.add([this] { ++started; });
        GlobalEvents::TurnAnimationEnded.add([this] { ++ended; });
        reachTheBeachAsANewPlayer(game);
        beginBattle(game, "Two players");
        return game;
    }

    static std::string effect() {
        const Ref<AudioSource> source = SoundManager::Instance->UnloopedAudioSource();
        return source->clip ? source->clip->name : "";
    }

    int started = 0;
    int ended = 0;
};

TEST_F(FigureWalk, ALongMoveOrARookRunsAShortOneWalksEachWithTheSoundOfItsKind) {
    Game& game = begin();
    struct Case {
        const char* move;
        bool runs;
        const char* sound; // none for a rook or a king
    };
    // The first army of a new player of Minamoto: a samurai on e2, a ninja on g1, a monk on f1.
    const Case cases[] = {
        {"e2e4", true, "Samurai_Run"},
        {"e7e6", false, "Pawn_Walks_1"},
        {"g1f3", true, "Ninja_Moves_mixdown"},
        {"h7h5", true, "Pawn_Runs"},
        {"h1g1", true, nullptr},
        {"e8e7", false, nullptr},
        {"f1c4", true, "Monk_Run"},
        {"d8e8", false, "Queen_Walk_mixdown"},
        {"g1h1", true, nullptr},
        {"b8c6", true, "Horse_V2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.move);
        const std::string from(each.move, 2), to(each.move + 2, 2);
        const Ref<figureMover> figure = matchBoard()._getSquare(from)->holder()->figure;
        const std::string before = effect();
        started = ended = 0;
        tapMove(game, each.move);
        ASSERT_EQ(started, 1);
        EXPECT_EQ(figure->Animator()->getBool(FigureKeys::run), each.runs);
        EXPECT_EQ(figure->Animator()->getBool(FigureKeys::walk), !each.runs);
        EXPECT_EQ(effect(), each.sound ? each.sound : before);
        EXPECT_TRUE(matchBoard()._getSquare(to)->holder()->moving);

        waitForTurn(game);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(figure->Animator()->getBool(FigureKeys::run));
        EXPECT_FALSE(figure->Animator()->getBool(FigureKeys::walk));
        EXPECT_EQ(matchBoard()._getSquare(to)->holder()->figure, figure);
        EXPECT_EQ(figuresAstray(), "");
    }
}

} // namespace
} // namespace kestrava
