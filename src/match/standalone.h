// A plain chess board's own menu and end screen. The match does not use them; developers reach them from the pause
// menu.
#pragma once

#include "match/chess_board_script.h"

namespace kestrava {

class Dropdown;
class Slider;
class Toggle;

class cgGameOverScript : public Component {
public:
    void initialize(const std::string& text, std::function<void()> resetBoard, std::function<void()> mainMenu);
    void ResetBoard() const;
    void MainMenu() const;

    Ref<Text> displayText;

private:
    std::function<void()> _resetBoard;
    std::function<void()> _mainMenu;
};

class cgMenuScript : public Component {
public:
    void ToggleMode();
    void DifficultyChanged();
    void Play();
    void Quit();

    Ref<Toggle> HumanAsWhite;
    Ref<Toggle> HumanAsBlack;
    Ref<Text> modeText;
    Ref<Slider> difficulty; // from 1 to 4
    Ref<Text> difficultyText;
    Ref<Dropdown> BoardType;
    Ref<SceneObject> ChessBoard;
    Ref<SceneObject> ChessBoardTiny;

private:
    void onFirstFrame() override;

    cgChessBoardScript::BoardMode _mode = cgChessBoardScript::BoardMode::PlayerVsEngine;
};

} // namespace kestrava
