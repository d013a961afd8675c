/*
 * Turns a place's model into a `Place` and sets its ambient motion going. The model carries notes
 * on its markers: `addPlace` builds it, takes the board out, then walks the notes, which name
 * effects and mark arena spots. The particle styles and the drift are the effects those notes can
 * ask for.
 */
#include "scenes/places.h"

#include "platform/core/game_clock.h"
#include "platform/render/model.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_view.h"

namespace kestrava {
namespace {

// In the order of PlaceName.
constexpr const char* modelKeys[] = {"places/beach", "places/yard", "places/room", "places/menu"};

// Carries a bank of mist slowly from side to side, each at a pace of its own.
class Drift : public Component {
public:
    explicit Drift(float reach) : reach(reach) {}

private:
    // All movement is measured from this first position, so it must be right before the component
    // is added.
    void onCreate() override { home = object().localPosition(); }
    // The pace lies between 0.06 and 0.12, set by the bank's own z, so banks at the same z move in
    // step. The offset is worked out afresh from the clock each frame, so no error builds up.
    void onFrame() override {
        const double pace = 0.09 + 0.03 * std::sin(home.z);
        object().setLocalPosition(home + axis::right * reach * static_cast<float>(std::sin(GameClock::now() * pace)));
    }

    float reach; // metres each way
    vec3 home;
};

ParticleStyle petals() {
    return {.rate = 3,
            .headStart = 9,
            .box = {4.5f, 1.2f, 4.5f},
            .spread = 180,
            .life = {7, 9},
            .speed = {0, 0.3f},
            .size = {0.13f, 0.2f},
            .acceleration = {0.4f, -0.55f, 0.1f},
            .drag = 0.9f,
            .flutter = 0.5f,
            .sprite = Assets::get<Texture>("effects/petal"),
            .facing = ParticleStyle::Facing::Tumbling,
            .spin = 220};
}

ParticleStyle embers() {
    return {.rate = 5,
            .headStart = 2,
            .box = vec3(0.3f),
            .spread = 180,
            .life = {0.8f, 1.8f},
            .speed = {0.1f, 0.3f},
            .size = {0.04f, 0.07f},
            .acceleration = {0.3f, 1.4f, 0},
            .drag = 0.8f,
            .flutter = 0.4f,
            .color = rgb(0xffd070),
            .endColor = rgb(0xff5020)};
}

void addHalo(SceneObject& marker) {
    const auto halo = marker.add<SpriteView>(Assets::get<Texture>("effects/glow"), vec2(2.2f));
    halo->color = {1, 0.72f, 0.36f, 0.45f};
    halo->facesCamera = true;
}

// "fire" gives embers and a halo, "halo" the glow alone, and an unknown name nothing. Drift is
// independent of the effect and may come with any of them.
void bringToLife(const Extras& notes, Ref<SceneObject> ground) {
    SceneObject& marker = notes.object();
    const std::string effect = notes.text("effect");
    if (effect == "petals") marker.add<ParticleEmitter>(petals())->ground = ground;
    if (effect == "fire") marker.add<ParticleEmitter>(embers());
    if (effect == "fire" || effect == "halo") addHalo(marker);
    if (notes.has("drift")) marker.add<Drift>(notes.number("drift"));
}

} // namespace

// Keeps the order of `spots`: ropes at the first and third of three spots give {0, 2}. With no
// match the list is empty.
std::vector<int> Place::spotsWith(bool ArenaSpot::*kind) const {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(spots); ++index)
        if (spots[index].*kind) indexes.push_back(index);
    return indexes;
}

Place addPlace(PlaceName name) {
    // `Yard` is 1, which gives "places/yard" and the sky "places/yard_sky". A new place needs its
    // key at the same position.
    const std::string key = modelKeys[static_cast<int>(name)];
    const Ref<SceneObject> environment = Assets::get<Model>(key)->build();
    Place place{.board = environment->findChild("Board"),
                .environment = environment,
                .viewpoint = environment->findDescendant("Viewpoint"),
                .sky = Assets::get<Sky>(key + "_sky"),
                .cinematicSky = Assets::get<Sky>(key + "_cinematic_sky")};
    // Made a top object so that hiding the environment leaves the board in view. The walk below
    // then no longer meets notes under it.
    if (place.board) place.board->setParent({});

    for (const Ref<Extras>& notes : environment->getAllInTree<Extras>()) {
        bringToLife(*notes, environment->findChild("Scenery"));
        if (notes->flag("arena"))
            place.spots.push_back(
                {&notes->object(), notes->flag("ropes"), notes->flag("lane"), notes->flag("alternativeCamera")});
    }
    setSky(place.sky);
    return place;
}

} // namespace kestrava
