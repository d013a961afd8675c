// MenuController: the screens around the board: the pause menu, the character screen, draw and concession, and the
// three end screens.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/scene_object.h"
#include "player/enumerations.h"

namespace kestrava {

class CharacterPanel;
class Image;
class Text;
class cgChessBoardScript;

class MenuController : public Component {
public:
    void OpenEnvironmentAdditiveScene(const std::string& name);
    void OpenEnvironmentScene();
    void OpenChessScene(const std::string& name);
    void RestartScene();

    void ChangeScreen(Ref<SceneObject> newScreen);
    void CloseChooseTeamArea();
    void OpenCharacterScreen();
    void CloseCharacterScreen();
    void OpenMenuArea();
    void Back();

    // Offline, a draw that is offered is agreed.
    void OfferDraw();
    void OpenDefeatScreenByConcede();

    void openEndScreen(BattleResult result);
    void OpenDefeatScreen();
    void OpenDrawScreen();
    void OpenWinScreen();
    // Without sounds.
    void MultiplayerOpenDrawScreen() { showEnd(drawFlag, drawBackground); }

    // Online: the other player's draw offer, and the answer to one's own.
    void OpenMultiplayerOfferDrawConcede() { setActive(offerDrawPanel, true); }
    void MultiplayerOfferDrawYes();
    void MultiplayerOfferDrawNo();
    void OpenMultiplayerDrawRefusedScreen() { setActive(offerDrawResultPanel, true); }
    void CloseMultiplayerDrawRefusedScreen() { setActive(offerDrawResultPanel, false); }

    Ref<SceneObject> menuArea;
    Ref<SceneObject> board;
    Ref<SceneObject> gameUI;
    Ref<SceneObject> chooseTeamPanel;
    Ref<SceneObject> gameOverPanel;
    Ref<CharacterPanel> characterPanel;
    Ref<Image> background;
    Sprite defeatBackground;
    Sprite winBackground;
    Sprite drawBackground;
    Ref<SceneObject> defeatFlag;
    Ref<SceneObject> winFlag;
    Ref<SceneObject> drawFlag;
    Ref<Text> endReason;
    std::vector<Ref<SceneObject>> objectsToHideAfterGameEnd;
    std::string sceneName; // of a scene that joins this one on the first frame; empty for none
    Ref<cgChessBoardScript> cgChessBoard;
    Ref<SceneObject> offerDrawPanel;
    Ref<SceneObject> offerDrawResultPanel;
    // The questions before leaving the battle: online, before its first move, leaving calls it off rather than losing.
    Ref<Text> restartQuestion;
    Ref<Text> exitQuestion;

private:
    void onFirstFrame() override;
    void showEnd(Ref<SceneObject> banner, Sprite back);
    void askAboutLeaving();

    Ref<SceneObject> lastScreen;
};

} // namespace kestrava
