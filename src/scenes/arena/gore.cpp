/*
 * Builds blood, arrows and sparks out of sprites, models and particle emitters. A wound usually
 * starts with addMark(), which places an object on a joint; a make function then turns that object
 * into a spray or a stuck arrow, and pools and flying arrows refer back to it. Blood and arrow
 * objects are deactivated while being built and start when the caller activates them. Sparks need
 * no such call, as a Fuse enables their emitters. preloadGore() should run first, since the
 * builders fetch the same pictures and models by key.
 */
#include "scenes/arena/gore.h"

#include "figures/blood.h"
#include "figures/fatalities/arrow_flight.h"
#include "platform/core/scene_object.h"
#include "platform/render/model.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"

namespace kestrava {
namespace {

using Cause = Staging::Wound::Cause;
using Facing = ParticleStyle::Facing;

// Pictures are numbered from 0 to variants - 1, and both nextVariant() and preloadGore() count by
// this. Raising it needs a new picture for the spray and for the pool.
constexpr int variants = 3;
constexpr Color wetInk{0.9f, 0.72f, 0.72f, 1}; // deepens the pictures, so that they show against vermilion armour
constexpr const char* sprayKey = "effects/blood_spray_";
constexpr const char* poolKey = "effects/blood_pool_";
constexpr const char* glowKey = "effects/glow";
constexpr const char* arrowKey = "figures/arrow";

// They take turns, which spares the game's own draws.
Sprite nextVariant(const char* key) {
    // One counter serves both keys and steps before use, so the first call takes picture 1, then
    // come 2, 0 and 1 again. A spray followed by its pool thus gets two different numbers.
    static int turn = 0;
    return loadSprite(key + std::to_string(++turn % variants));
}

// The initial values are those of a blade's cut. Bleeding and the remaining causes override some
// of them below, so a change to the initial style also reaches those causes wherever they don't
// set the field themselves.
ParticleStyle drops(Cause cause) {
    ParticleStyle style{.burst = 34,
                        .rate = 70,
                        .duration = 0.4f,
                        .spread = 24,
                        .life = {12, 12},
                        .speed = {0.8f, 3.4f},
                        .size = {0.012f, 0.042f},
                        .acceleration = {0, -9, 0},
                        .drag = 0.3f,
                        .color = rgb(0x9e231c),
                        .fadeOut = 0,
                        .facing = Facing::Flight,
                        .stretch = 0.03f,
                        .splash = 2.6f};
    // Bleeding trades the burst for a longer, narrower and denser stream: 6 drops at once against
    // 34, but a rate of 110 against 70.
    if (cause == Cause::Bleeding) {
        style.burst = 6;
        style.rate = 110;
        style.duration = 0.85f;
        style.spread = 13;
        style.speed = {1.2f, 3.1f};
    } else if (cause != Cause::Blade) {
        style.burst = 22;
        style.rate = 25;
        style.duration = 0.8f;
        style.speed = {0.4f, 2.2f};
    }
    return style;
}

// The common part of stains and death pools. The callers set the timing and the limits on the
// returned pool, and fields they leave alone keep BloodPool's defaults.
Ref<BloodPool> addPool(SceneObject& pool, Ref<SceneObject> wound, Ref<SceneObject> ground, float width) {
    const Ref<SpriteView> view = pool.add<SpriteView>(nextVariant(poolKey), vec2(0));
    view->color = wetInk;
    view->order = -1;
    const Ref<BloodPool> made = pool.add<BloodPool>();
    made->wound = wound;
    made->ground = ground;
    made->width = width;
    return made;
}

// Switches its object's emitters on after a while.
class Fuse : public Component {
public:
    explicit Fuse(float delay) : delay(delay) {}

private:
    void onCreate() override { startRoutine(burn()); }
    Routine burn() {
        // The emitters are looked up after the wait, so those added later than the fuse are
        // switched on as well.
        co_await seconds(delay);
        for (const auto& emitter : object().getAll<ParticleEmitter>()) emitter->setEnabled(true);
    }

    float delay;
};

} // namespace

void preloadGore() {
    // The glow plus three sprays and three pools make seven pictures. The names must be put
    // together exactly as in nextVariant(), or the preload warms pictures that nobody asks for.
    std::vector<std::string> pictures{glowKey};
    for (int variant = 0; variant < variants; ++variant) {
        for (const char* key : {sprayKey, poolKey}) pictures.push_back(key + std::to_string(variant));
    }
    Assets::preload<Texture>(pictures);
    Assets::preload<Model>({arrowKey});
}

Ref<SceneObject> addMark(SceneObject& person, const Staging::Mark& mark, std::string name) {
    // The joint must exist under the person, as the result is dereferenced unchecked. Position and
    // rotation are local to the joint, so the mark follows the limb as it moves.
    const Ref<SceneObject> made = person.findDescendant(mark.joint)->addChild(std::move(name));
    made->setLocalPosition(mark.position);
    made->setLocalRotation(facing(mark.direction, axis::right));
    return made;
}

void makeSpray(SceneObject& wound, Cause cause, Ref<SceneObject> ground) {
    wound.setActive(false);
    wound.add<BloodEffect>();
    wound.add<ParticleEmitter>(drops(cause))->ground = ground;

    // A child of the wound, so it is hidden and shown together with the spray.
    SceneObject& splash = *wound.addChild("Splash");
    splash.add<SpriteView>(nextVariant(sprayKey), vec2(0))->color = wetInk;
    splash.add<BloodSplash>()->length = cause == Cause::Blade ? 1.25f : 0.85f;
}

// Unlike a death pool, a stain is an object of its own that refers to the wound, so it has to be
// activated separately.
void makeStain(SceneObject& stain, Ref<SceneObject> wound, Ref<SceneObject> ground, vec3 offset) {
    stain.setActive(false);
    stain.add<BloodEffect>();
    const Ref<BloodPool> pool = addPool(stain, wound, ground, 1);
    pool->offset = offset;
    pool->delay = 0.3f; // while the first drops fall
    pool->spreadTime = 0.5f;
}

void addDeathPool(SceneObject& wound, Ref<SceneObject> ground, float width) {
    // The pool hangs below the wound and shares its activation; what delays it after that is the
    // limit on the wound's height.
    const Ref<BloodPool> pool = addPool(*wound.addChild("Pool"), wound, ground, width);
    pool->highestWound = 0.36f;
    pool->spreadTime = 2.2f;
}

void makeStuckArrow(SceneObject& wound) {
    constexpr float depth = 0.08f;
    wound.setActive(false);
    SceneObject& arrow = *Assets::get<Model>(arrowKey)->build(wound);
    // Half a turn about the vertical axis points the arrow against the wound's +z, the way the
    // blood flies. The shift by `depth` along -z then sinks it 0.08 into the body.
    arrow.setLocalEuler({0, 180, 0});
    arrow.setLocalPosition(-axis::forward * depth);
}

void makeFlyingArrow(SceneObject& holder, Ref<SceneObject> stuck) {
    const Ref<ArrowFlight> flight = holder.add<ArrowFlight>();
    flight->stuck = stuck;
    // A second arrow, separate from the one stuck in the wound. The flight refers to both, so it
    // can hide one and show the other on arrival.
    flight->arrow = Assets::get<Model>(arrowKey)->build(holder);
    flight->arrow->setActive(false);
}

void addSparks(SceneObject& parent, vec3 position, float delay) {
    const ParticleStyle sparks{.burst = 30,
                               .spread = 180,
                               .life = {0.15f, 0.45f},
                               .speed = {1.5f, 5},
                               .size = {0.012f, 0.024f},
                               .acceleration = {0, -6, 0},
                               .drag = 2,
                               .color = rgb(0xfff2b0),
                               .endColor = rgb(0xff8030),
                               .facing = Facing::Flight};
    // A single motionless particle, 0.9 wide, that lasts 0.14 seconds: the flash at the moment the
    // blades meet.
    const ParticleStyle flash{.burst = 1,
                              .life = {0.14f, 0.14f},
                              .speed = {0, 0},
                              .size = {0.9f, 0.9f},
                              .sprite = loadSprite(glowKey),
                              .color = rgb(0xffe2a0),
                              .fadeOut = 1,
                              .glows = true};
    SceneObject& clash = *parent.addChild("Sparks");
    // Set in world space, unlike the marks, so the parent's own position isn't added to it.
    clash.setPosition(position);
    // Disabled at first, or they would emit before the delay is over. The fuse finds both because
    // it sits on the same object.
    for (const ParticleStyle& style : {sparks, flash}) clash.add<ParticleEmitter>(style)->setEnabled(false);
    clash.add<Fuse>(delay);
}

} // namespace kestrava
