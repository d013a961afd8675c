/*
 * Registers the three battle scenes and the plain board with the SceneLoader, and builds a battle
 * scene when its stored function is called. buildBattleScene creates the logic object, the canvas
 * and one Battle record, then hands that record from one add function to the next; they can fill
 * in further fields, so later steps may depend on earlier ones.
 */
#include "scenes/battle_scene.h"

#include "match/menu_controller.h"
#include "match/modes_controller.h"
#include "platform/core/scene_loader.h"
#include "player/items_service.h"
#include "scenes/arena/arena.h"
#include "scenes/battle/battle.h"
#include "shell/scene_changer.h"

namespace kestrava {
namespace {

void buildBattleScene(PlaceName placeName, SceneName sceneName) {
    SceneObject::create("Items")->add<ItemsService>();
    const Ref<SceneObject> logic = SceneObject::create("Match logic");
    const Panel canvas = Panel::canvas("Battle");
    const Panel matchScreen = canvas.screen("Match screen");
    Battle battle{.place = addPlace(placeName),
                  .logic = logic,
                  .menu = logic->add<MenuController>(),
                  .modes = logic->add<ModesController>(),
                  .canvas = canvas,
                  .matchScreen = matchScreen,
                  .gameUI = matchScreen.screen("Game interface")};

    addBoard(battle);
    addMatchInterface(battle);
    addAnalysis(battle);
    addCharacterScreen(battle);
    addPromotionMenu(battle);
    addPauseMenu(battle);
    addEndScreen(battle);
    addArena(battle.place);
    // Needs the board and the manager in the record, so it can't move ahead of the steps that set
    // them.
    addOnline(battle, static_cast<int>(sceneName));
    addOpening(battle);
}

} // namespace

void registerBattleScenes() {
    const auto add = [](const char* key, SceneName number, PlaceName place) {
        // Nothing is built yet. Place and number are captured by copy, since the function runs
        // long after these parameters are gone.
        SceneLoader::add({key, static_cast<int>(number), [place, number] { buildBattleScene(place, number); }});
    };
    add("GameBeach", SceneName::GameBeach, PlaceName::Beach);
    add("GameYard", SceneName::GameYard, PlaceName::Yard);
    add("GameRoom", SceneName::GameRoom, PlaceName::Room);
    SceneLoader::add({.key = plainBoardScene, .build = buildPlainBoardScene});
}

} // namespace kestrava
