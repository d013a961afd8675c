// The fixture for cinematics: the real arena in the yard, with a board camera but no board.
#pragma once

#include "figures/figure_mover.h"
#include "figures/second_scene_position_controller.h"
#include "platform/render/camera.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "scenes/arena/arena.h"
#include "scenes/scenes.h"
#include "shell/game_settings_script.h"
#include "support/scene_test.h"

namespace kestrava {

// Members are made in declaration order and before the constructor's body runs: the director needs
// `place`, and `spots` is read from the director.
class ArenaTest : public SceneTest {
protected:
    using Class = Characters::Class;

    ArenaTest() {
        registerScenes();
        make<ItemsService>();
        // The camera that has to be topmost again once a cinematic is over.
        director->firstCamera = boardCamera;
        step(2);
    }
    // The setting is static, so a test that turned blood off would otherwise change the tests
    // after it.
    ~ArenaTest() override { GameSettingsScript::BloodEnable = true; }

    static Ref<figureMover> templateOf(Class wanted) {
        // The search result is used unchecked: the class must be in the catalogue.
        return (*std::ranges::find(CharacterCatalogue::shipped().all(), wanted, &Character::characterClass))
            ->figureTemplate();
    }

    void play(const std::string& fatality, Class attacker, Class victim = Class::PAWN_Samurai) const {
        director->StartPutFigure(templateOf(attacker), templateOf(victim), fatality);
    }
    // Needs a play first, which puts the figure there as child 0.
    SceneObject& attacker() const { return *director->firstPlace->child(0); }
    SceneObject& victim() const { return *director->secondPlace->child(0); }

    Place place = addPlace(PlaceName::Yard);
    Ref<FatalityController> director = addArena(place);
    Ref<SecondScenePositionController> spots = director->scenePositionController;
    Ref<Camera> boardCamera = make<Camera>("Board camera");
};

} // namespace kestrava
