/*
 * Moves components and objects through their lives: waking, first frame, repeated steps,
 * destruction and the final sweep. Callbacks may add or destroy things at nearly every point, so
 * the loops either take a list away before walking it or index it afresh, and they check each Ref
 * before use.
 */
#include "platform/core/world.h"

#include "platform/core/game_clock.h"
#include "platform/core/lasting.h"

namespace kestrava {

World& World::get() {
    return lasting<World>();
}

void World::wakeNewComponents() {
    while (!unwired.empty()) {
        bool anyNew = false;
        // Taking the list away lets updateLife() queue further components, which the outer loop
        // then picks up. Entries that are gone or already wired do not count as new, so a batch of
        // those ends the work without a walk through the scene.
        for (const Ref<Component>& component : std::exchange(unwired, {})) {
            if (component && !std::exchange(component->life->wired, true)) anyNew = true;
        }
        if (!anyNew) return;
        for (const Ref<Component>& component : findComponents<Component>()) {
            if (component) component->updateLife();
        }
    }
}

void World::runFirstFrames() {
    wakeNewComponents();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Component* component = listed[i].get();
        // The flag is set before the callback, so a component gets its first frame once, even if
        // the callback leads back here.
        if (!component || !component->running() || std::exchange(component->life->hadFirstFrame, true)) continue;
        component->call(&Component::onFirstFrame);
        wakeNewComponents();
    }
}

void World::callRunning(void (Component::*step)()) {
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Component* component = listed[i].get();
        // A component enabled in the middle of a step waits until it has had its first frame.
        if (component && component->running() && component->life->hadFirstFrame) component->call(step);
    }
}

void World::destroyDoomed() {
    std::vector<Doomed> later;
    while (!doomedObjects.empty()) {
        for (const Doomed& doomed : std::exchange(doomedObjects, {})) {
            if (!doomed.object) continue;
            // Objects not yet due are set aside rather than put back, or the outer loop, which is
            // there for objects doomed during destroyNow(), would never end. With a time of 5.0,
            // an object stays at 4.9 and goes at 5.0.
            if (doomed.time > GameClock::now()) {
                later.push_back(doomed);
            } else {
                doomed.object->destroyNow();
            }
        }
    }
    doomedObjects = std::move(later);
}

void World::destroyScenes(const std::function<bool(int)>& chosen) {
    std::vector<Ref<SceneObject>> leaving;
    for (const auto& top : tops) {
        if (chosen(top->sceneSerial)) leaving.emplace_back(top.get());
    }
    // Everything says goodbye before anything goes, so that onDisable and onDestroy can still reach the whole scene.
    for (const Ref<SceneObject>& top : leaving) {
        if (!top) continue;
        for (const Ref<Component>& component : top->getAllInTree<Component>(Include::Inactive)) {
            if (component) component->endLife();
        }
    }
    for (const Ref<SceneObject>& top : leaving) {
        if (top) top->destroyNow();
    }
}

void World::sweep() {
    std::erase_if(listed, [](const Ref<Component>& component) {
        // The flag is brought in line with the list: it stays true for exactly those components
        // that the next line keeps.
        if (component) component->life->listed = component->running();
        return !component || !component->running();
    });
    remains.clear();
}

} // namespace kestrava
