#include "figures/blood.h"

#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"

namespace kestrava {
namespace {

float ageOf(const Component& piece) {
    return piece.object().getInParents<BloodEffect>()->age();
}

} // namespace

// A severed part is a copy of the victim, and must not bleed from all of its old wounds again.
void BloodEffect::onCreate() {
    if (std::exchange(begun, true)) object().destroy();
}

void BloodEffect::onFrame() {
    played += GameClock::delta() * animationSpeed;
    for (const auto& emitter : object().getAllInTree<ParticleEmitter>()) emitter->playbackSpeed = animationSpeed;
}

void BloodSplash::onLateFrame() {
    constexpr float growTime = 0.06f, fadeStart = 0.2f, fadeEnd = 0.42f; // seconds
    const float age = ageOf(*this);
    if (age > fadeEnd) return object().setActive(false);
    const Ref<Camera> camera = Camera::topmost();
    if (!camera) return;
    if (!jet) jet = Ray{object().parent()->position(), object().parent()->forward()};

    // The sprite's x axis lies along the jet as the camera sees it, so that it is never seen edge on.
    const vec3 sight = camera->object().forward();
    const vec3 across = normalizedOrZero(glm::cross(sight, jet->direction));
    const float reach = length * (1 - 0.7f * std::exp(-age / growTime)) * (1 + age / 2);
    object().setRotation(facing(sight, across));
    object().setPosition(jet->origin + object().right() * reach / 2.f - sight * 0.22f - axis::up * age * age);

    const Ref<SpriteView> view = object().get<SpriteView>();
    view->size = vec2(reach);
    view->color.a = 1 - glm::smoothstep(fadeStart, fadeEnd, age);
}

void BloodPool::onLateFrame() {
    constexpr float clearOfGround = 0.022f;
    const float level = ground->position().y;
    if (!spot && wound && ageOf(*this) >= delay && wound->position().y - level <= highestWound) {
        spot = wound->position() + offset;
        spot->y = level + clearOfGround;
        startAge = ageOf(*this);
    }
    const float spread = spot ? 1 - std::exp(-2 * (ageOf(*this) - startAge) / spreadTime) : 0;
    object().get<SpriteView>()->size = vec2(width * spread);
    if (!spot) return;
    object().setPosition(*spot);
    object().setEuler({90, 1000 * (spot->x + spot->z), 0}); // any turn will do, as long as no two are alike
}

} // namespace kestrava
