// PromotionController: holds a promotion while its piece is being chosen, and swaps the pawn's figure once it has
// arrived. A choice is a white piece code: 2 rook, 3 knight, 4 bishop, 5 queen.
#pragma once

#include "chess/chess_fwd.h"
#include "chess/piece.h"
#include "platform/core/event.h"

namespace kestrava {

class BoardCreator;
class Image;
class cgChessPieceScript;

class PromotionController : public Component {
public:
    void RememberPromotion(const BoardPtr& board, Ref<cgChessPieceScript> piece, Square to);
    void OpenPromotionArea();
    void ChooseNewFigure(int figureIndex);
    // Does nothing unless a piece has been chosen.
    void ChangeCharacter();
    // For a move that will not be finished.
    void forgetPromotion();

    void SetBoard(BoardPtr board) { _newBoard = std::move(board); }
    void SetNewMove(MovePtr move) { _newMove = std::move(move); }

    Ref<BoardCreator> _boardCreator;
    Ref<SceneObject> promotionMenu;
    std::vector<std::pair<PieceCode, Ref<Image>>> portraits; // of the menu's choices
    Event<int> figureChosen;

    bool figureChoosing = false; // the turn waits while this is set
    int curFigureIndex = 0;      // the choice, until the figure has been swapped
    bool IsOpen = false;

private:
    void showMenu(bool shown);

    Ref<cgChessPieceScript> _newPiece;
    BoardPtr _newBoard;
    MovePtr _newMove;
};

} // namespace kestrava
