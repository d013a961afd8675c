/*
 * Steps the game by calling the world, the clock, the routines and the stage listeners in a fixed
 * order. The stages and the unsimulated physics time live in one lasting state. resetWorld()
 * empties the world and sets that time and the clock back, but the listeners stay for the next
 * run.
 */
#include "platform/core/frame.h"

#include "platform/core/background.h"
#include "platform/core/game_clock.h"
#include "platform/core/lasting.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"

#include <array>

namespace kestrava {
namespace {

// After a long frame the physics slows down rather than make the next frame longer still.
constexpr int mostPhysicsStepsPerFrame = 8;

struct FrameState {
    // Reset must stay the last stage, since it sets the size of the array.
    std::array<Event<>, static_cast<int>(FrameStage::Reset) + 1> stages;
    float physicsDebt = 0; // seconds of game time not yet simulated
};

void runPhysicsSteps(World& world) {
    float& debt = lasting<FrameState>().physicsDebt;
    // A frame of 0.025 s makes one step and carries 0.0083 s over, so the next such frame makes
    // two. A frame of 0.5 s is cut to 8/60 s and the rest is dropped.
    debt = std::min(debt + GameClock::delta(), mostPhysicsStepsPerFrame * GameClock::physicsStep);
    // The 0.999 lets a debt that rounding left just short of a step still count as one; the debt
    // may then end slightly below zero.
    for (; debt >= GameClock::physicsStep * 0.999f; debt -= GameClock::physicsStep) {
        world.runPhysicsStep();
        frameStage(FrameStage::PhysicsStep).raise();
    }
}

} // namespace

Event<>& frameStage(FrameStage stage) {
    return lasting<FrameState>().stages[static_cast<std::size_t>(stage)];
}

void stepFrame(float realSeconds) {
    World& world = World::get();
    world.wakeNewComponents();
    GameClock::advance(realSeconds);
    frameStage(FrameStage::Begin).raise();
    drainMainThreadQueue();
    world.runFirstFrames();
    frameStage(FrameStage::Input).raise();
    world.runFirstFrames();

    runPhysicsSteps(world);
    world.runFrame();
    RoutineScheduler::resumeDue();
    world.runFirstFrames();

    frameStage(FrameStage::Animation).raise();
    world.runLateFrame();

    world.destroyDoomed();
    SceneLoader::runPendingLoads();
    frameStage(FrameStage::End).raise();
    world.sweep();
}

void resetWorld() {
    World& world = World::get();
    while (!world.tops.empty()) world.destroyScenes([](int) { return true; });
    world.destroyDoomed();
    RoutineScheduler::clear();
    discardMainThreadQueue();
    world.sweep();
    SceneLoader::reset();
    GameClock::reset();
    lasting<FrameState>().physicsDebt = 0;
    frameStage(FrameStage::Reset).raise();
}

bool forgetAtReset(std::function<void()> forget) {
    frameStage(FrameStage::Reset).add(std::move(forget));
    return true;
}

std::size_t countSceneObjects() {
    std::size_t count = 0;
    for (const auto& top : topObjects()) top->forEachInTree([&](const SceneObject&) { ++count; });
    return count;
}

} // namespace kestrava
