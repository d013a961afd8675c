// What a cinematic costs: its frames at 1280 by 720, and how long its start and its cut hold the main thread.
#include "figures/figure_mover.h"
#include "figures/second_scene_position_controller.h"
#include "platform/core/background.h"
#include "platform/core/frame.h"
#include "platform/render/renderer.h"
#include "platform/render/smoothing.h"
#include "platform/render/windowless_context.h"
#include "player/character_catalogue.h"
#include "repetitions.h"
#include "scenes/arena/arena.h"
#include "scenes/scenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace kestrava {
namespace {

using Characters::Class;

constexpr glm::ivec2 size{1280, 720};
constexpr float frameTime = 1.f / 30;

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A naginata against the heaviest armour: four sprays, a cut and two ragdolls.
struct Duel {
    explicit Duel(PlaceName name) {
        resetWorld();
        registerScenes();
        director = addArena(addPlace(name));
        attacker = templateOf(Class::BISHOP_Monk);
        victim = templateOf(Class::ROOK_Heavy);
        finishBackgroundWork();
        stepFrame(frameTime);
    }

    static Ref<figureMover> templateOf(Class wanted) {
        return (*std::ranges::find(CharacterCatalogue::shipped().all(), wanted, &Character::characterClass))
            ->figureTemplate();
    }
    void start() const {
        director->scenePositionController->GenerateFatalityData();
        director->StartPutFigure(attacker, victim, "BishopNaginata");
    }

    Ref<FatalityController> director;
    Ref<figureMover> attacker, victim;
};

// Each repetition gives the median frame of one whole cinematic, with the smoothing of edges that the window's governor
// settles on, unless one is fixed. A first cinematic, not timed, compiles the shaders and lets the governor settle.
void medianFrame(benchmark::State& state, PlaceName place, std::optional<Smoothing> fixed = std::nullopt) {
    const Duel duel(place);
    const WindowlessContext context(size);
    TextureCache textures;
    Renderer renderer(textures);
    SmoothingGovernor governor;
    if (fixed) renderer.smoothing = *fixed;
    const auto play = [&] {
        std::vector<double> frames;
        for (duel.start(); duel.director->InFatality;) {
            frames.push_back(secondsFor([&] {
                stepFrame(frameTime);
                renderer.draw(size);
                glFinish();
            }));
            if (!fixed) renderer.smoothing = governor.choose(static_cast<float>(frames.back()));
        }
        std::ranges::sort(frames);
        return frames[frames.size() / 2];
    };
    play();
    for (auto _ : state) state.SetIterationTime(play());
}

void start(benchmark::State& state) {
    const Duel duel(PlaceName::Yard);
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            duel.start();
            stepFrame(frameTime);
        }));
    }
}

// The longest frame, undrawn, after the first: the one that makes the two parts.
void cut(benchmark::State& state) {
    const Duel duel(PlaceName::Yard);
    for (auto _ : state) {
        duel.start();
        stepFrame(frameTime);
        double longest = 0;
        while (duel.director->InFatality) {
            finishBackgroundWork();
            longest = std::max(longest, secondsFor([] { stepFrame(frameTime); }));
        }
        state.SetIterationTime(longest);
    }
}

void byCinematic(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions(5))
        ->DisplayAggregatesOnly();
}

BENCHMARK(start)->Apply(byCinematic);
BENCHMARK(cut)->Apply(byCinematic);
BENCHMARK_CAPTURE(medianFrame, beach, PlaceName::Beach)->Apply(byCinematic);
BENCHMARK_CAPTURE(medianFrame, yard, PlaceName::Yard)->Apply(byCinematic);
BENCHMARK_CAPTURE(medianFrame, room, PlaceName::Room)->Apply(byCinematic);
BENCHMARK_CAPTURE(medianFrame, yardMultisampled, PlaceName::Yard, Smoothing::Multisampled)->Apply(byCinematic);
BENCHMARK_CAPTURE(medianFrame, yardFiltered, PlaceName::Yard, Smoothing::Filtered)->Apply(byCinematic);
BENCHMARK_CAPTURE(medianFrame, roomFiltered, PlaceName::Room, Smoothing::Filtered)->Apply(byCinematic);

} // namespace
} // namespace kestrava
