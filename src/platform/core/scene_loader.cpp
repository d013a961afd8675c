/*
 * Queues scene loads and carries them out one by one when runPendingLoads() drains the queue. For
 * each request, perform() takes a fresh serial and build() runs the scene's builder with that
 * serial set in the World, so that the new objects can be told from the old ones. In single mode
 * the objects of other serials are destroyed once the build has succeeded. A failure removes the
 * half-built objects and reaches the caller through loadFailed and the request's own callback.
 */
#include "platform/core/scene_loader.h"

#include "platform/core/lasting.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace kestrava::SceneLoader {
namespace {

struct Request {
    std::string key;
    Mode mode;
    std::function<void(bool)> done;
};

struct State {
    std::vector<Scene> scenes;
    std::deque<Request> requests;
    Scene current;
    Event<const std::string&> loadFailed;
    int lastSerial = 0;
};

// Builds the scene beside the loaded ones, so that they are still there if it fails.
Scene build(const std::string& key, int serial) {
    const auto& scenes = lasting<State>().scenes;
    const auto found = std::ranges::find(scenes, key, &Scene::key);
    if (found == scenes.end()) throw std::runtime_error("there is no such scene");
    // A copy, since a builder that calls add() changes the list and could destroy the function
    // being run.
    Scene scene = *found;

    World& world = World::get();
    // SceneObject::place() stamps new objects with this serial, by which the failure path below
    // finds them.
    const int serialBefore = std::exchange(world.sceneSerial, serial);
    // While this is set, SceneObject::wake() returns at once, so copies made by the builder are
    // not woken half wired.
    world.building = true;
    try {
        scene.build();
    } catch (const std::exception&) {
        world.building = false;
        world.sceneSerial = serialBefore;
        world.destroyScenes([&](int other) { return other == serial; });
        throw;
    }
    world.building = false;
    return scene;
}

bool perform(const Request& request) {
    State& state = lasting<State>();
    const int serial = ++state.lastSerial;
    try {
        Scene scene = build(request.key, serial);
        if (request.mode == Mode::Single) {
            World::get().destroyScenes([&](int other) { return other != serial && other != World::everyScene; });
            state.current = std::move(scene);
        }
    } catch (const std::exception& error) {
        const std::string message = fmt::format("Cannot load the scene {}: {}", request.key, error.what());
        // A listener tells the player; the log repeats it only for developers, so that a fatal failure reads once.
        Log::write(state.loadFailed.empty() ? Log::Level::Error : Log::Level::Debug, message);
        state.loadFailed.raise(message);
        return false;
    }
    World::get().wakeNewComponents();
    return true;
}

} // namespace

void add(Scene scene) {
    auto& scenes = lasting<State>().scenes;
    std::erase_if(scenes, [&](const Scene& other) { return other.key == scene.key; });
    scenes.push_back(std::move(scene));
}

void load(std::string key, Mode mode, std::function<void(bool)> done) {
    lasting<State>().requests.push_back({std::move(key), mode, std::move(done)});
}

void load(int buildNumber, Mode mode, std::function<void(bool)> done) {
    const auto& scenes = lasting<State>().scenes;
    const auto found = std::ranges::find(scenes, buildNumber, &Scene::buildNumber);
    // An unknown number becomes a key such as "number 7", which fails in build() unless a scene
    // has that key, so the error takes the usual path.
    load(found != scenes.end() ? found->key : fmt::format("number {}", buildNumber), mode, std::move(done));
}

const Scene& current() {
    return lasting<State>().current;
}

Event<const std::string&>& loadFailed() {
    return lasting<State>().loadFailed;
}

void runPendingLoads() {
    auto& requests = lasting<State>().requests;
    while (!requests.empty()) {
        const Request request = std::move(requests.front());
        // Taken off before it runs, because the builder or the callback may call load() or
        // reset(). A load queued there is carried out by this same loop.
        requests.pop_front();
        const bool loaded = perform(request);
        if (request.done) containFaults(nullptr, [&] { request.done(loaded); });
    }
}

void reset() {
    lasting<State>().requests.clear();
    lasting<State>().current = {};
}

} // namespace kestrava::SceneLoader
