#include "scenes/arena/wardrobe.h"

#include "figures/fatalities/cutting.h"
#include "figures/figure_weapon_controller.h"
#include "figures/rider.h"
#include "platform/render/mesh_view.h"
#include "platform/render/model.h"
#include "player/character.h"
#include "scenes/arena/gore.h"
#include "scenes/arena/ragdoll.h"
#include "scenes/figure_templates.h"
#include "shell/game_settings_script.h"

namespace kestrava {
namespace {

using Cause = Staging::Wound::Cause;
using Characters::Weapon;

// As the clips and the items' codes name them.
constexpr ByMember<Weapon, std::string_view> weaponKeys{{"katana", "naginata", "nodachi", "tanto", "bow"}};

// The kind of the weapon in the figure's hand, which may be another than its character's own: an ashigaru may carry a
// knife from the market. The character's own where the figure holds none, or one of a shape that nothing here knows.
Weapon weaponInHand(figureMover& figure) {
    const Weapon own = figure.thisCharacter->characterWeapon;
    const Ref<FigureWeaponController> weapons = figure.object().get<FigureWeaponController>();
    const ItemPtr held = weapons ? weapons->HeldWeapon() : nullptr;
    if (!held) return own;
    const std::string_view shape = std::string_view(held->code).substr(0, held->code.find('/'));
    const auto found = std::ranges::find(weaponKeys.values, shape);
    return found != weaponKeys.values.end() ? Weapon(found - weaponKeys.values.begin()) : own;
}

SceneObject& personOf(SceneObject& figure) {
    const Ref<Rider> rider = figure.getInTree<Rider>(Include::Inactive);
    return rider ? rider->object() : figure;
}

// From its battle stance, the animator goes into the clip once the parameter is raised, and stays there.
void addAct(Animator& animator, const char* state, SharedAnimation clip, const std::string& parameter) {
    const auto graph = std::make_shared<StateGraph>(*animator.stateGraph());
    graph->addOnce(state, std::move(clip));
    graph->linkAny(state).when(AnimationKey(parameter)).fade(0.1f);
    animator.setGraph(graph);
    animator.setBool(FigureKeys::battle, true);
    animator.play("battle");
}

} // namespace

Wardrobe::Wardrobe(figureMover& figure, const Staging& staging, FatalityController::Side side, Ref<SceneObject> arena)
    : figure(figure),
      person(personOf(figure.object())),
      staging(staging),
      victim(side == FatalityController::Side::Victim),
      weaponKind(weaponInHand(figure)),
      arena(arena) {
    // The clips are made for figures of scale 1. Standing as much further off as they are taller, the two still meet.
    SceneObject& copy = figure.object();
    const Ref<Extras> notes = figure.rigRoot()->get<Extras>();
    float stature = notes ? notes->number("stature", 1) : 1;
    if (staging.hand) stature = (stature + 1) / 2; // a grip forgives less than a blade does
    copy.setLocalScale(vec3(stature));
    copy.setPosition(arena->toWorld(arena->toLocal(copy.position()) * stature));
    for (const Ref<MeshView>& view : copy.getAllInTree<MeshView>(Include::Inactive)) view->forcedLevel = 0;

    addClips();
    if (victim) {
        addWounds();
        addBodies();
        return;
    }
    for (const Staging::Clash& clash : staging.clashes) addSparks(copy, arena->toWorld(clash.position), clash.time);
    if (staging.hand) {
        hand = joint(staging.hand->joint)->addChild("Hand");
        hand->setLocalPosition(staging.hand->position);
        hand->setLocalEuler(staging.hand->rotation);
    }
}

Ref<SceneObject> Wardrobe::effect(const std::string& name) const {
    const auto found = effects.find(name);
    return found != effects.end() ? found->second : nullptr;
}

void Wardrobe::addClips() const {
    const Staging::Part& part = victim ? staging.victim : staging.attacker;
    const auto special = part.clipByWeapon.find(std::string(weaponKeys[weaponKind]));
    const std::string& clip = special != part.clipByWeapon.end() ? special->second : part.clip;
    const char* state = victim ? FigureFatality::deathState : "attack";
    // An ashigaru's stances are made for its character's weapon; with the other in hand, it stands as that one's
    // wielders do.
    if (figure.figureType == figureMover::FigureType::Pawn && weaponKind != figure.thisCharacter->characterWeapon &&
        (weaponKind == Weapon::Katana || weaponKind == Weapon::Tanto))
        personAnimator()->setGraph(stanceGraph("clips/humanoid", std::string(weaponKeys[weaponKind])));
    addAct(*personAnimator(), state, Assets::get<Model>("clips/humanoid")->clip(clip), part.parameter);

    const Ref<Rider> rider = person.get<Rider>();
    if (!rider || part.horseClip.empty()) return;
    addAct(*rider->horse, state, Assets::get<Model>("clips/horse")->clip(part.horseClip), part.parameter);
    rider->sharedAct = AnimationKey(part.parameter);
}

void Wardrobe::addWounds() {
    SceneObject& pools = *figure.object().addChild(FigureFatality::poolsName);
    for (const Staging::Wound& wound : staging.wounds) {
        Ref<SceneObject> spray;
        for (const std::string& name : wound.blood) {
            spray = effects[name] = addMark(person, wound.mark, name);
            makeSpray(*spray, wound.cause, arena);
        }
        // Where the spray comes down, and under the victim's feet.
        vec3 offset = figure.object().rotation() * wound.mark.direction * 0.6f;
        for (const std::string& name : wound.decals)
            makeStain(*(effects[name] = pools.addChild(name)), spray, arena, std::exchange(offset, {}));

        if (wound.cause == Cause::Arrow) {
            const Ref<SceneObject> stuck = effects["ArrowEffect"] = addMark(person, wound.mark, "Arrow");
            makeStuckArrow(*stuck);
            makeFlyingArrow(*(effects["FlyingArrow"] = figure.object().addChild("Flying arrow")), stuck);
        }
        if (spray && &wound == &staging.wounds.back()) addDeathPool(*spray, arena, 2.6f);
    }
}

void Wardrobe::addBodies() {
    addRagdoll(person);
    for (const Ref<SceneObject>& point : figure.object().get<FigureWeaponController>()->weaponRoots) {
        // A second hand holds only a fan.
        const auto body = addWeaponBody(*point, weapon ? Weapon::Tanto : weaponKind);
        if (!weapon) weapon = body;
    }
}

void Wardrobe::prepareCut(FigureCuttingFatality& fatality, bool armsArePositive) const {
    if (!victim || !staging.cut) return;
    const Staging::Cut& cut = *staging.cut;
    fatality.slicePlane = addMark(person, cut.plane, "Slice plane");
    fatality.slicePlane->rotate({90, 0, 0}); // from +z to +y
    fatality.rootBone = figure.rigRoot();
    fatality.childBone = joint(cut.hangsFrom);
    for (const Ref<SceneObject>& point : figure.object().get<FigureWeaponController>()->weaponRoots)
        (armsArePositive ? fatality.keepOneSecond : fatality.keepOneFirst).push_back(point->add<SliceRule>());

    const auto configuration = figure.object().add<AnimSliceConfiguration>();
    for (const std::string& bone : cut.through) configuration->severedBones.push_back(joint(bone));
    const auto slicer = figure.object().add<CharacterSlicerSampleFast>();
    slicer->capColor = cutFaceColor;
    if (!GameSettingsScript::BloodEnable) return;
    slicer->_bloodTemplate = figure.object().findChild(FigureFatality::poolsName)->addChild("Cut blood");
    makeSpray(*slicer->_bloodTemplate, Cause::Kick, arena);
    addDeathPool(*slicer->_bloodTemplate, arena, 1.4f);
}

} // namespace kestrava
