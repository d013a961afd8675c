#include "figures/fatalities/arrow_flight.h"

#include "platform/core/game_clock.h"
#include "platform/render/mesh_view.h"

namespace kestrava {

void ArrowFlight::loose(Ref<SceneObject> nocked) {
    if (!nocked || !arrow || !stuck) return;
    // The nocked arrow runs from its nock at the origin along +z.
    const Ref<MeshView> shaft = nocked->get<MeshView>();
    fromTip =
        shaft && shaft->mesh() ? nocked->toWorld(axis::forward * shaft->mesh()->bounds().high.z) : nocked->position();
    nocked->setActive(false);
    flightStart = GameClock::now();
    lastMark = stuck->position();
    markVelocity = vec3(0);
    struck = false;
}

vec3 ArrowFlight::stuckTip() const {
    return stuck && stuck->childCount() > 0 ? stuck->child(0)->position() : stuck ? stuck->position() : vec3(0);
}

void ArrowFlight::place(float share, float left) {
    const vec3 mark = stuck->position() + markVelocity * left;
    if (const vec3 line = mark - fromTip; glm::length(line) > 0.01f) heading = glm::normalize(line);
    const float depth = glm::distance(stuck->position(), stuckTip());
    arrow->setPosition(glm::mix(fromTip, mark + heading * depth, share));
    arrow->setRotation(facing(heading));
}

void ArrowFlight::onLateFrame() {
    if (!flightStart || !stuck || !arrow) return;
    // The skeletons are posed for this frame: the mark is where the frame will show it.
    const vec3 mark = stuck->position();
    if (GameClock::delta() > 0) markVelocity = (mark - lastMark) / GameClock::delta();
    lastMark = mark;

    if (!struck) {
        const float flown = static_cast<float>(GameClock::now() - *flightStart);
        place(std::min(1.f, flown / flightTime), std::max(0.f, flightTime - flown));
        arrow->setActive(true);
        return;
    }
    // It lands: the stuck arrow takes the flying one's place and bearing, and keeps to the body from here on.
    place(1, 0);
    const Ref<SceneObject> model = stuck->childCount() > 0 ? stuck->child(0) : nullptr;
    stuck->setRotation(arrow->rotation() * glm::inverse(model ? model->localRotation() : quat(1, 0, 0, 0)));
    arrow->setActive(false);
    flightStart.reset();
}

} // namespace kestrava
