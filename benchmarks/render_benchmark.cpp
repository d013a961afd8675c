// A frame of a full board at 1280 by 720: two armies in their stances, in each place, from the match's first view.
#include "platform/animation/animator.h"
#include "platform/core/frame.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/render/windowless_context.h"

#include <benchmark/benchmark.h>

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

BENCHMARK(stepOnly)->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, beach, "beach")->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, yard, "yard")->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, room, "room")->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, beachWithoutShadows, "beach", false)->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, beachFiltered, "beach", true, Smoothing::Filtered)->Apply(byFrame);
BENCHMARK_CAPTURE(stepAndDraw, beachUnsmoothed, "beach", true, Smoothing::None)->Apply(byFrame);

} // namespace
} // namespace kestrava
