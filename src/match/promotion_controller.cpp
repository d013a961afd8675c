/*
 * Carries a promotion from the pawn's move to the exchanged figure. RememberPromotion() keeps the
 * piece and makes the turn wait, the menu offers the choices, ChooseNewFigure() writes the answer
 * into move and board, and ChangeCharacter() later swaps the figure. The piece must be remembered
 * before the menu opens, and board and move set before a choice, as they are used unchecked.
 */
#include "match/promotion_controller.h"

#include "chess/board.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/board_creator.h"
#include "match/chess_piece_script.h"
#include "match/square_script.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "player/character.h"

namespace kestrava {

void PromotionController::RememberPromotion(const BoardPtr&, Ref<cgChessPieceScript> piece, Square) {
    _newPiece = piece;
    figureChoosing = true;
}

void PromotionController::showMenu(bool shown) {
    setActive(promotionMenu, IsOpen = shown);
}

void PromotionController::OpenPromotionArea() {
    for (const auto& [choice, portrait] : portraits) {
        const Ref<figureMover> figure = _boardCreator->GetFigureByIndex(chess::codeOf(choice, _newPiece->white()));
        portrait->sprite = figure->thisCharacter->characterSprite();
    }
    showMenu(true);
}

void PromotionController::ChooseNewFigure(int figureIndex) {
    curFigureIndex = figureIndex;
    _newMove->promotionedType = _newBoard->curPromotion = static_cast<PieceCode>(figureIndex);
    // Cleared before the event, so listeners already find the turn released.
    figureChoosing = false;
    figureChosen.raise(figureIndex);
    showMenu(false);
}

void PromotionController::ChangeCharacter() {
    if (curFigureIndex == 0) return;
    // Taking the choice out makes a second call do nothing. A value that is no promotion choice
    // becomes a queen.
    const auto choice = static_cast<PieceCode>(std::exchange(curFigureIndex, 0));
    const PieceCode code = chess::codeOf(chess::isPromotionChoice(choice) ? choice : chess::queen, _newPiece->white());
    _newPiece->SetType(code);

    const Ref<FigureHolder> holder = _newPiece->square->holder();
    holder->figure->object().setActive(false);
    holder->figure = _boardCreator->addPromotedFigure(code, _newPiece->figureArmyIndex, holder->object().position());
    _newPiece->AnalysisFlagPosSetup(code);
}

void PromotionController::forgetPromotion() {
    // Only a choice still open puts the piece back on its square.
    if (figureChoosing && _newPiece) _newPiece->StartAtSquare(_newPiece->square);
    figureChoosing = false;
    curFigureIndex = 0;
    showMenu(false);
}

} // namespace kestrava
