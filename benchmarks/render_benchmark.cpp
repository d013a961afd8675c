// A frame of a full board at 1280 by 720: two armies in their stances, in each place, from the match's first view;
// and the battle scene itself, as a player meets it, against the engine.
#include "driver/battle.h"
#include "driver/local_game.h"
#include "driver/seeded_profile.h"
#include "figures/figure_mover.h"
#include "match/chess_board_script.h"
#include "platform/animation/animator.h"
#include "platform/core/background.h"
#include "platform/core/frame.h"
#include "platform/core/scene_object.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/easel.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/render/windowless_context.h"
#include "platform/ui/canvas_painter.h"

#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>

namespace kestrava {
namespace {

constexpr glm::ivec2 size{1280, 720};
constexpr float frameTime = 1.f / 60;

void buildMatch(const std::string& place) {
    resetWorld();
    Assets::get<Model>("places/" + place)->build();
    setSky(Assets::get<Sky>("places/" + place + "_sky"));

    const auto stance = std::make_shared<StateGraph>();
    stance->addLoop("stance", Assets::get<Model>("clips/humanoid")->clip("samurai_battle"));
    const auto weapon = Assets::get<Model>("Items/Models/KING_Luxury/Weapon/Heirloom_Katana_minamoto_01");
    for (int index = 0; index < 32; ++index) {
        const bool white = index < 16;
        const int slot = index % 16;
        const Ref<SceneObject> figure =
            Assets::get<Model>("figures/" + std::to_string((white ? 101 : 201) + slot))->build();
        figure->setPosition({float(slot % 8) * 1.6f - 5.6f, 0, (slot < 8 ? 4 : 5.6f) * (white ? -1 : 1)});
        figure->setEuler({0, white ? 0 : 180, 0});
        figure->add<Animator>(stance)->phase = float(index) / 32;
        setActive(figure->findDescendant("Flag"), false);
        weapon->build(figure->findDescendant("Weapon_R"));
    }

    const Ref<SceneObject> camera = SceneObject::create("Camera");
    camera->add<Camera>()->fieldOfView = 40;
    camera->setPosition({0, 9.5f, -16.5f});
    camera->lookAt({0, 0, 0});
    stepFrame(frameTime);
}

void stepOnly(benchmark::State& state) {
    buildMatch("beach");
    for (auto _ : state) stepFrame(frameTime);
}

void stepAndDraw(benchmark::State& state, const std::string& place, bool shadows = true,
                 Smoothing smoothing = Smoothing::Multisampled) {
    buildMatch(place);
    setShadowsEnabled(shadows);
    const WindowlessContext context(size);
    TextureCache textures;
    Renderer renderer(textures);
    renderer.smoothing = smoothing;
    const auto frame = [&] {
        stepFrame(frameTime);
        renderer.draw(size);
        glFinish();
    };
    frame(); // compiles the shaders
    for (auto _ : state) frame();
}

// The processor time is that of all the software renderer's threads together.
void byFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    benchmark->Iterations(20)->Repetitions(5)->DisplayAggregatesOnly();
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

// A place against the engine, all 32 figures in place, after the player's first move.
struct Battle {
    explicit Battle(SceneName place = SceneName::GameBeach) {
        const Clock::time_point start = Clock::now();
        game.emplace(options(), openBattle(place));
        game->waitUntil([] {
            const Ref<cgChessBoardScript> board = findComponent<cgChessBoardScript>();
            return board && board->figuresHolder && board->figuresHolder->childCount() == 32 && findObject("Opening");
        });
        loadMilliseconds = millisecondsSince(start);
        beginBattle(*game, "White", "Standard 30");
        tapMove(*game, "e2e4");
    }

    static GameOptions options() {
        static const TemporaryFolder folder;
        GameOptions options;
        options.dataFolder = folder.path();
        options.windowSize = size;
        return options;
    }

    std::optional<LocalGame> game;
    double loadMilliseconds = 0;
};

// Loading the scene, set-up included, until the panel that it opens on has been laid out.
void battleLoad(benchmark::State& state) {
    for (auto _ : state) {
        const Battle battle;
        state.SetIterationTime(battle.loadMilliseconds / 1000);
        state.counters["resident_MB"] = residentMegabytes();
    }
}

// The game's own work in a frame, drawing apart, while the engine thinks and the figures walk.
void battleStep(benchmark::State& state) {
    const Battle battle;
    int engineFrames = 0;
    double slowestWhileThinking = 0;
    for (auto _ : state) {
        const bool thinking = matchBoard().engineThinking();
        const Clock::time_point start = Clock::now();
        finishBackgroundWork();
        stepFrame(frameTime);
        if (thinking) {
            ++engineFrames;
            slowestWhileThinking = std::max(slowestWhileThinking, millisecondsSince(start));
        }
        // Once answered, the engine is asked again: the player's move is taken back.
        if (!matchBoard().engineThinking() && !matchBoard().turnUnderWay() && matchBoard().playerCanMove()) {
            state.PauseTiming();
            matchBoard().RevertLastMove();
            state.ResumeTiming();
        }
    }
    state.counters["frames_while_thinking"] = engineFrames;
    state.counters["slowest_while_thinking_ms"] = slowestWhileThinking;
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A whole frame as the window shows it: the step, the world with its shadows, and the interface. As the window does
// it, the smoothing of edges follows what the machine keeps up with, unless one is fixed. The main thread's own
// processor time is the part that more rendering threads cannot shorten.
void windowFrames(benchmark::State& state, std::optional<Smoothing> fixed) {
    const WindowlessContext context(size);
    TextureCache textures;
    Renderer world(textures);
    CanvasPainter canvases(textures);
    SmoothingGovernor governor;
    if (fixed) world.smoothing = *fixed;
    double mainThread = 0;
    std::array<int, 3> bySmoothing{};
    const auto frame = [&] {
        const Clock::time_point start = Clock::now();
        const double startOnThread = threadMilliseconds();
        finishBackgroundWork();
        stepFrame(frameTime);
        ++bySmoothing.at(static_cast<std::size_t>(world.smoothing));
        world.draw(screenSize());
        canvases.draw();
        glFinish();
        mainThread += threadMilliseconds() - startOnThread;
        if (!fixed) world.smoothing = governor.choose(static_cast<float>(millisecondsSince(start) / 1000));
    };
    // The shaders are compiled, and the governor judges at least two spells of frames.
    const Clock::time_point warming = Clock::now();
    for (int frames = 0; frames < 60 || millisecondsSince(warming) < 5000; ++frames) frame();
    mainThread = 0;
    bySmoothing = {};
    for (auto _ : state) frame();
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["main_thread_ms"] = mainThread / static_cast<double>(state.iterations());
    if (!fixed) state.counters["multisampled_share"] = bySmoothing[2] / static_cast<double>(state.iterations());
}

void battleFrame(benchmark::State& state, std::optional<Smoothing> fixed, SceneName place = SceneName::GameBeach) {
    const Battle battle(place);
    int animated = 0;
    for (const Ref<SceneObject>& child : matchBoard().figuresHolder->children())
        animated += child->activeInScene() && child->getInTree<Animator>();
    state.counters["animated_figures"] = animated;
    windowFrames(state, fixed);
}

// The main menu of a player with an account, its landscape and the player's character behind it.
void menuFrame(benchmark::State& state, std::optional<Smoothing> fixed) {
    const TemporaryFolder folder;
    GameOptions options;
    options.dataFolder = folder.path();
    options.windowSize = size;
    seedAccount(options.dataFolder);
    LocalGame game(options);
    game.waitFor("Battle");
    windowFrames(state, fixed);
}

// The edge filter alone, over a whole picture.
void edgeFilter(benchmark::State& state) {
    const WindowlessContext context(size);
    const GLuint screen = gl::boundFramebuffer();
    Easel easel(size, Smoothing::Filtered);
    easel.bind();
    glClearColor(0.3f, 0.5f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (auto _ : state) {
        easel.copyTo(screen, false);
        glFinish();
    }
}

BENCHMARK(edgeFilter)->Apply(byFrame);
BENCHMARK(battleLoad)
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(battleStep)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300)
    ->Repetitions(3)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(battleFrame, governed, std::nullopt)->Apply(byFrame);
BENCHMARK_CAPTURE(battleFrame, governedInTheYard, std::nullopt, SceneName::GameYard)->Apply(byFrame);
BENCHMARK_CAPTURE(battleFrame, governedInTheHall, std::nullopt, SceneName::GameRoom)->Apply(byFrame);
BENCHMARK_CAPTURE(battleFrame, multisampled, Smoothing::Multisampled)->Apply(byFrame);
BENCHMARK_CAPTURE(battleFrame, filtered, Smoothing::Filtered)->Apply(byFrame);
BENCHMARK_CAPTURE(battleFrame, unsmoothed, Smoothing::None)->Apply(byFrame);
BENCHMARK_CAPTURE(menuFrame, governed, std::nullopt)->Apply(byFrame);
BENCHMARK_CAPTURE(menuFrame, filtered, Smoothing::Filtered)->Apply(byFrame);
BENCHMARK(stepOnly)->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, beach, "beach")->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, yard, "yard")->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, room, "room")->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, beachWithoutShadows, "beach", false)->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, beachFiltered, "beach", true, Smoothing::Filtered)->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, beachUnsmoothed, "beach", true, Smoothing::None)->Apply(byFrame);

} // namespace
} // namespace kestrava
