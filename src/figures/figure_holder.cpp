/*
 * Keeps a square's link to its figure and sets up the 2D flag above it. A move starts here, is
 * handed to the figure, and ends when the figure calls EndMoving on the square it has reached.
 */
#include "figures/figure_holder.h"

#include "figures/figure_mover.h"
#include "match/chess_piece_script.h"
#include "match/flag_2d.h"
#include "platform/core/scene_object.h"
#include "player/character.h"

namespace kestrava {

void FigureHolder::FigureMove(Ref<FigureHolder> newPlace, Ref<cgSquareScript> enPassantSquare, bool run) {
    figure->StartMove(newPlace, enPassantSquare, run);
    // Cleared without waiting for the walk: the target square already holds the figure.
    figure = {};
}

void FigureHolder::SkipFigureAnimations() {
    if (figure) figure->SkipAnimation();
}

void FigureHolder::SetNewFigure(Ref<figureMover> newFigure) {
    figure = newFigure;
    moving = true;
}

void FigureHolder::CreateFlag(int figureIndex, cgChessPieceScript& pieceScript) {
    _figureFlag = copyOf(flagTemplate, flags);
    _figureFlag->object().setPosition({object().position().x, flags->position().y, object().position().z});
    SetupFlagColorAndRotation(figureIndex);
    // The icon ignores the sign of the piece code: -3 gives icon 2, while
    // SetupFlagColorAndRotation tilts that flag by -90.
    _figureFlag->SetupNewIcon(std::abs(figureIndex) - 1);
    pieceScript.flag = _figureFlag;
}

void FigureHolder::SetupFlagColorAndRotation(int figureIndex) {
    if (!_figureFlag) return;
    if (figure && figure->thisCharacter) _figureFlag->SetColor(static_cast<int>(figure->thisCharacter->characterClan));
    _figureFlag->object().setLocalEuler({figureIndex > 0 ? 90 : -90, 0, 0});
    _figureFlag->SetDefaultIconRotation();
}

} // namespace kestrava
