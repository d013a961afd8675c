// GameManager: beside the board controller, it sets a match up from three choices: the kind of match and the two teams.
// It also holds the flags that the whole match reads.
#pragma once

#include "match/chess_board_script.h"

namespace kestrava {

class AvatarDisplay;
class Dropdown;
class NetworkManager;

class GameManager : public Component {
public:
    // The options of `gameMode`. Any other is a game of two players.
    enum Choice { whiteAgainstEngine, blackAgainstEngine, twoPlayers, onlineMatch };

    static inline bool Pause = true; // the board takes no taps
    static inline bool In2dView = false;
    static inline bool WhiteSide = false; // the local player sits on white's side

    void SetupGame();
    void SetPause(bool pause) { Pause = pause; }
    cgChessBoardScript::BoardMode GetChosenBoardMode() const { return board().Mode; }

    // These start the board in a mode, with the figures as they stand.
    void ChooseRedTeam() { startAs(cgChessBoardScript::BoardMode::PlayerVsEngine); }
    void ChooseBlackTeam() { startAs(cgChessBoardScript::BoardMode::EngineVsPlayer); }
    void ChoosePlayerVsPlayer() { startAs(cgChessBoardScript::BoardMode::PlayerVsPlayer); }

    Ref<Dropdown> gameMode;
    Ref<Dropdown> firstColor; // the team values of white and black: see BoardCreator
    Ref<Dropdown> secondColor;
    Ref<MenuController> menuController;
    Ref<NetworkManager> networkManager;
    Ref<SceneObject> error_showing_text;
    Ref<Text> firstPlayerName;
    Ref<Text> secondPlayerName;
    Ref<AvatarDisplay> leftAvatar;
    Ref<AvatarDisplay> rightAvatar;

private:
    void onFirstFrame() override;

    cgChessBoardScript& board() const;
    void setMode(cgChessBoardScript::BoardMode mode);
    void startAs(cgChessBoardScript::BoardMode mode);
    void setUpOnThisDevice();
};

} // namespace kestrava
