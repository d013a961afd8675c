// The character panel of a match, which follows the piece that was tapped last or the move chosen in the analysis.
#include "scenes/army/character_screen.h"

#include "match/camera_controller.h"
#include "match/game_analyser.h"
#include "match/menu_controller.h"
#include "platform/render/camera.h"
#include "player/character.h"
#include "player/player_data.h"
#include "scenes/battle/battle.h"
#include "screens/character_panel.h"
#include "screens/character_shower.h"

namespace kestrava {

// Builds the character panel on the canvas and gives two portraits a CharacterShower each: the one
// on the match's character button and the one in the analysis. A tapped piece updates the panel
// and the first portrait, a move shown in the analysis the panel and the second. It reads the
// camera, board, portraits and analyser, so it has to run after the builders that make them.
void addCharacterScreen(const Battle& battle) {
    const Panel screen = buildCharacterScreen(battle.canvas, battle.camera->object().get<Camera>(), false);
    screen.child("Back").onClick(battle.menu, &MenuController::CloseCharacterScreen);
    const Ref<CharacterPanel> panel = screen;
    battle.menu->characterPanel = panel;

    const auto showerOn = [&](Ref<Image> portrait) {
        const Ref<CharacterShower> shower = battle.logic->add<CharacterShower>();
        shower->figureIcon = portrait;
        return shower;
    };
    const Ref<CharacterShower> shower = showerOn(battle.characterPortrait);
    const Ref<CharacterShower> analysisShower = showerOn(battle.analysisPortrait);
    battle.board->characterTapped.add(panel, [panel, shower](Character* character, PlayerType type) {
        shower->ShowCurFigure(character);
        panel->ChooseCharacter(character, type);
    });
    battle.analyser->characterShown.add(panel, [panel, analysisShower, board = battle.board](Character* character) {
        // The analysis passes no player type, so it is worked out here: with ColorIndex 1, clan 1
        // is the Player, and clan 2 is the Enemy online or the Computer otherwise.
        const bool own = static_cast<int>(character->characterClan) == PlayerData::ColorIndex;
        analysisShower->ShowCurFigure(character);
        panel->ChooseCharacter(character, own               ? PlayerType::Player
                                          : board->online() ? PlayerType::Enemy
                                                            : PlayerType::Computer);
    });
}

} // namespace kestrava
