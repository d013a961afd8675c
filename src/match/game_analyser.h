// GameAnalyser: the analysis of a finished game: a list of its moves, steps through them, and its captures played
// again.
#pragma once

#include "chess/chess_fwd.h"
#include "platform/core/event.h"

#include <string>

namespace kestrava {

class Button;
class Image;
class Rect;
class Text;
class cgChessBoardScript;
class figureMover;
struct Character;

// One row of the list.
class AnaliseMove : public Component {
public:
    using Callback = std::function<void(int moveNumber)>;

    void SetupMove(Ref<figureMover> figure, const std::string& name, const std::string& timeText, int number,
                   Callback onMoveClick, Callback onSeeExecution);
    void SelectMove(bool withFatality);
    void UnselectMove();
    Character* GetCharacter() const { return characterInside; }
    void SetCharacter(Character* character) { characterInside = character; }

    Ref<Button> button;
    Ref<Button> seeExecutionButton;
    Ref<SceneObject> redBackground;
    Ref<Image> portrait;
    Ref<Text> fromTo;
    Ref<Text> time;
    Ref<Text> moveNumber;
    float heightOfCurrent = 191;
    float heightOfDefault = 125;

private:
    Character* characterInside = nullptr;
};

class GameAnalyser : public Component {
public:
    void SetupAnalyser();
    // Builds the list the first time, and always returns to the start.
    void SetupMoves(const MoveList& moves);
    void ReCreateBoard() { GoToMove(0); }
    void NextMove() { GoToMove(_curMoveNumber + 1); }
    void PreviousMove() { GoToMove(_curMoveNumber - 1); }
    void goToLastMove() { GoToMove(static_cast<int>(_moves.size())); }
    // 0 is the start position. A number beyond the game changes nothing.
    void GoToMove(int number);
    void SelectCurrentMove(int number);
    void ChangeCharacterAtShoverButton(int number);
    void OpenMovesListPanel();
    void CloseMovesListPanel();
    void SeeExecution(int number);

    Ref<Rect> movesList;
    Ref<SceneObject> moveListPanel;
    Ref<AnaliseMove> analiseMoveTemplate;
    Event<Character*> characterShown; // who made the selected move

private:
    void buildList();

    std::vector<Ref<AnaliseMove>> _analiseMoves; // by move number, so the first is a hidden placeholder
    MoveList _moves;
    Ref<AnaliseMove> _lastAnaliseMove;
    Ref<cgChessBoardScript> _cgChessBoardScript;
    int _curMoveNumber = 0;
    bool _moveListPanelOpened = false;
    bool _analiseStarted = false;
};

} // namespace kestrava
