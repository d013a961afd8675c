/*
 * Leads a component through onCreate, onEnable, onDisable and onDestroy. updateLife() compares the
 * flags in `life` with what should hold now and calls a step only on a change, so repeated calls
 * do no harm. setEnabled() and endLife() set a flag and leave the switching to it.
 */
#include "platform/core/component.h"

#include "platform/core/faults.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

#include <algorithm>

namespace kestrava {

void Component::setEnabled(bool enabled) {
    switchedOn = enabled;
    updateLife();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (life->ending || !object().activeInScene()) {
        Log::debug("{}: no routine starts on an inactive object", object().path());
        return {};
    }
    life->hasRoutines = true;
    return RoutineScheduler::start(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(life->hasRoutines, false)) RoutineScheduler::stopAll(*this);
}

void Component::destroyComponentNow() {
    if (life->ending) return;
    endLife();
    retireHandle();
    auto& siblings = object().ownComponents;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Handed to the world instead of deleted, because a component may destroy itself from its own
    // callback.
    World::get().remains.push_back(std::move(*place));
    siblings.erase(place);
}

void Component::updateLife() {
    if (!object().activeInScene()) stopRoutines();
    if (!life->wired) return;

    const auto alive = [this] { return !life->ending && object().activeInScene(); };
    // The flag is set before the call, so an updateLife() from within onCreate does not create
    // twice.
    if (alive() && !std::exchange(life->created, true)) call(&Component::onCreate);

    // Asked anew, since onCreate may have deactivated the object.
    const bool shouldRun = alive() && switchedOn;
    if (std::exchange(life->running, shouldRun) == shouldRun) return;
    if (shouldRun && !std::exchange(life->listed, true)) World::get().listed.emplace_back(this);
    call(shouldRun ? &Component::onEnable : &Component::onDisable);
}

void Component::endLife() {
    if (std::exchange(life->ending, true)) return;
    stopRoutines();
    // With `ending` set, this gives a running component its onDisable before onDestroy.
    updateLife();
    if (life->created) call(&Component::onDestroy);
}

void Component::call(void (Component::*step)()) {
    containFaults(this, [&] { (this->*step)(); });
}

} // namespace kestrava
