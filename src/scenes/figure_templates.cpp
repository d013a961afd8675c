/*
 * Turns a Character into a figure template: model, animation, icon, weapon points and fatalities
 * under one root. buildOf chooses the type, clip style and weapon points by the character's class.
 * buildFigureTemplate then adds either a person or a horse with the person in its saddle, and
 * hangs the rest on the root. stanceGraph gives people and horses the same states and links, and
 * pieceIcon finds the sprites for the flat view.
 */
#include "scenes/figure_templates.h"

#include "figures/figure_mover.h"
#include "figures/figure_sprite_controller.h"
#include "figures/figure_weapon_controller.h"
#include "figures/rider.h"
#include "platform/core/scene_object.h"
#include "platform/render/model.h"
#include "platform/render/sprite_view.h"
#include "player/character.h"
#include "scenes/arena/repertoire.h"

#include <fmt/core.h>

namespace kestrava {
namespace {

using FigureType = figureMover::FigureType;
using Characters::Class;

// An entry in buildOf that names no weapon points keeps the single Weapon_R. Naming some replaces
// the whole list, which is why KING_Luxury lists Weapon_R again.
struct Build {
    FigureType type = FigureType::Pawn;
    std::string style; // of its clips
    std::vector<std::string> weaponPoints{"Weapon_R"};
};

// Type and style are chosen separately: QUEEN_Battle is a queen that moves with the samurai clips.
// A class without a case becomes a pawn, and only there does the weapon decide the style.
Build buildOf(const Character& character) {
    switch (character.characterClass) {
    case Class::PAWN_Samurai: return {FigureType::Samurai, "samurai"};
    case Class::ROOK_Heavy: return {FigureType::Rook, "nodachi"};
    case Class::ROOK_Oni: return {FigureType::Rook, "oni"};
    case Class::KNIGHT_Archer: return {FigureType::Knight, "rider", {"Weapon_L"}};
    case Class::KNIGHT_Ninja: return {FigureType::Ninja, "ninja"};
    case Class::BISHOP_Monk:
    case Class::BISHOP_Ronin: return {FigureType::Bishop, "naginata"};
    case Class::QUEEN_Kimono: return {FigureType::Queen, "kimono"};
    case Class::QUEEN_Battle: return {FigureType::Queen, "samurai"};
    case Class::KING_Battle_Suit: return {FigureType::King, "lord"};
    case Class::KING_Luxury: return {FigureType::King, "fan", {"Weapon_R", "Weapon_L"}};
    default: return {FigureType::Pawn, character.characterWeapon == Characters::Weapon::Tanto ? "tanto" : "katana"};
    }
}

// The model has to be built first, since the flag is looked up among its parts; it starts switched
// off.
Ref<Animator> addPerson(SceneObject& root, const Character& character, const std::string& style) {
    Assets::get<Model>(fmt::format("figures/{}", character.index))->buildUnder(root);
    setActive(root.findDescendant(figureMover::flagName), false);
    return root.add<Animator>(stanceGraph("clips/humanoid", style));
}

// Takes the same arguments as addPerson, so the caller can pick either by one condition. There are
// two animators: the horse's sits on the root and is returned, the person's sits on the seat and
// is kept in Rider. The seat hangs under the saddle and so follows its movement.
Ref<Animator> addHorseman(SceneObject& root, const Character& character, const std::string& style) {
    Assets::get<Model>(fmt::format("figures/horse_{}", clanKey(character.characterClan)))->buildUnder(root);
    const Ref<SceneObject> seat = root.findDescendant("Saddle")->addChild("Rider");
    const Ref<Rider> rider = seat->add<Rider>();
    rider->animator = addPerson(*seat, character, style);
    return rider->horse = root.add<Animator>(stanceGraph("clips/horse", "horse"));
}

Ref<SpriteView> addIcon(SceneObject& root, const Character& character, float height) {
    const Ref<SceneObject> holder = root.addChild(figureMover::spriteName);
    const Ref<SpriteView> view = holder->add<SpriteView>();
    view->facesCamera = true;
    view->order = 5;
    view->setEnabled(false);

    const auto icon = [&](const char* set) { return pieceIcon(set, character.characterClan, character.characterRole); };
    const Ref<FigureSpriteController> sets = holder->add<FigureSpriteController>();
    // Crosswise, because the default setting shows the member `medieval` and should show chessmen.
    sets->medieval = icon("classic");
    sets->classic = icon("medieval");
    sets->samurai = icon("samurai");
    sets->floatingHeight = height;
    sets->standIn(false);
    return view;
}

} // namespace

std::shared_ptr<StateGraph> stanceGraph(const std::string& clipFile, const std::string& style) {
    using namespace FigureKeys;
    const Asset<Model> clips = Assets::get<Model>(clipFile);
    auto graph = std::make_shared<StateGraph>();
    // Clips are named by style and state: "katana" needs katana_idle, katana_battle, katana_walk
    // and katana_run in the clip file.
    for (const char* state : {"idle", "battle", "walk", "run"}) graph->addLoop(state, clips->clip(style + '_' + state));

    // The link with a condition stands before the one without, which would match the trigger
    // during a battle too.
    graph->linkAny("battle").on(toIdle).when(battle);
    graph->linkAny("idle").on(toIdle);
    // The conditions of these links never compete: run wins over walk, walk over battle, and idle
    // is left when none is set. With battle and walk both set the figure walks, and it returns to
    // "battle" when walk is cleared.
    for (const char* state : {"idle", "battle", "walk"}) graph->link(state, "run").when(run).fade(0.12f);
    for (const char* state : {"idle", "battle", "run"}) graph->link(state, "walk").when(walk).unless(run).fade(0.15f);
    for (const char* state : {"idle", "walk", "run"})
        graph->link(state, "battle").when(battle).unless(walk).unless(run);
    for (const char* state : {"battle", "walk", "run"})
        graph->link(state, "idle").unless(battle).unless(walk).unless(run);
    return graph;
}

Sprite pieceIcon(const std::string& set, ClanName clan, Characters::Role role) {
    constexpr ByMember<Characters::Role, const char*> roleKeys{{"pawn", "rook", "knight", "bishop", "queen", "king"}};
    // For a pawn of the set "classic" the key is ui/pieces/classic/, the clan's key, then _pawn.
    return loadSprite(fmt::format("ui/pieces/{}/{}_{}", set, clanKey(clan), roleKeys[role]));
}

// The figure keeps the address of the character, so the character must outlive the template, which
// itself survives changes of scene.
Ref<figureMover> buildFigureTemplate(Character& character) {
    const Build build = buildOf(character);
    // KNIGHT_Archer alone has this type; KNIGHT_Ninja has its own and goes on foot.
    const bool mounted = build.type == FigureType::Knight;
    const Ref<SceneObject> root =
        SceneObject::createTemplate(fmt::format("{} {}", character.GetCharacterClassString(), character.characterName));
    root->keepAcrossScenes();

    (mounted ? addHorseman : addPerson)(*root, character, build.style);
    // A skeleton without these notes, or notes without a stature, leaves the scale at 1. For the
    // archer this is the horse's Root_M, as the person's lies deeper, under the saddle.
    if (const auto notes = root->findChild("Root_M")->get<Extras>())
        root->setLocalScale(vec3(notes->number("stature", 1)));

    const Ref<figureMover> figure = root->add<figureMover>();
    figure->thisCharacter = &character;
    figure->figureType = build.type;
    // Taken before addIcon adds its holder to the root, so the model's list doesn't contain the
    // icon.
    figure->model3D = root->children();
    figure->figure2D = addIcon(*root, character, mounted ? 3.0f : 2.35f);

    const Ref<FigureWeaponController> weapons = root->add<FigureWeaponController>();
    // The order of the points is kept: KING_Luxury gets the right hand first, then the left. The
    // search goes through all descendants, so it reaches the hands of a mounted person too.
    for (const std::string& point : build.weaponPoints) weapons->weaponRoots.push_back(root->findDescendant(point));
    addFatalities(*figure);
    return figure;
}

} // namespace kestrava
