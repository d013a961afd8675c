// Battle: a battle scene while it is being built, and the builders of its parts in the order in which they run.
#pragma once

#include "match/chess_board_script.h"
#include "scenes/kit/panel.h"
#include "scenes/places.h"

namespace kestrava {

class CameraController;
class GameAnalyser;
class GameManager;
class NetworkManager;
class TransitionObjectsHolder;
class UIObjectsSetupper;
class ViewSwitcher;

struct Battle {
    Place place;
    Ref<SceneObject> logic; // holds the controllers that belong to no other object
    Ref<MenuController> menu;
    Ref<ModesController> modes;
    Panel canvas;      // popups go here, last
    Panel matchScreen; // what a cinematic puts away
    Panel gameUI;      // in the match screen: what the character screen puts away

    // From addBoard
    Ref<cgChessBoardScript> board;
    Ref<BoardCreator> creator;
    Ref<GameManager> manager;
    Ref<CameraController> camera;
    Ref<TransitionObjectsHolder> transition;

    // From addMatchInterface
    Ref<ViewSwitcher> viewSwitcher;
    Ref<UIObjectsSetupper> interfaceOptions;
    Ref<Image> characterPortrait;                 // on the button that opens the character screen
    std::vector<Ref<SceneObject>> cameraControls; // the view tools and the joysticks, which the analysis uses too

    // From addOnline
    Ref<NetworkManager> network;

    // From addAnalysis
    Ref<GameAnalyser> analyser;
    Ref<SceneObject> analysisScreen;
    Ref<Image> analysisPortrait; // on the analysis' character button: who made the move shown
};

void addBoard(Battle& battle);
void addMatchInterface(Battle& battle);
void addAnalysis(Battle& battle);
void addCharacterScreen(const Battle& battle);
void addPromotionMenu(const Battle& battle);
void addPauseMenu(const Battle& battle);
void addEndScreen(const Battle& battle);
// The search, the calls and the notices of an online match, in the battle scene of that number.
void addOnline(Battle& battle, int sceneNumber);
// The panel that the scene opens on, and the set-up, which runs as soon as it is created: so this one comes last.
void addOpening(const Battle& battle);

// The squares of a rules board in the xy plane of `holder`, facing -z, with the first rank at the bottom.
std::vector<Ref<cgSquareScript>> addSquares(SceneObject& holder, const cgBoard& board);
inline constexpr float squareWidth = 1.6f;

// The scene of the developer's plain board.
void buildPlainBoardScene();
inline constexpr const char* plainBoardScene = "PlainBoard";

} // namespace kestrava
