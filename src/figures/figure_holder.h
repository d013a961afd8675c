// FigureHolder: on every square, it knows the figure that stands there or is on its way there.
#pragma once

#include "platform/core/component.h"

namespace kestrava {

class FLag2d;
class cgChessPieceScript;
class cgSquareScript;
class figureMover;

class FigureHolder : public Component {
public:
    // Sends its figure off and forgets it.
    void FigureMove(Ref<FigureHolder> newPlace, Ref<cgSquareScript> enPassantSquare, bool run);
    void SkipFigureAnimations();

    // `figureIndex` is a piece code in both.
    void CreateFlag(int figureIndex, cgChessPieceScript& pieceScript);
    void SetupFlagColorAndRotation(int figureIndex);

    Ref<figureMover> HaveTargetFigure() const { return figure; }
    void SetNewFigure(Ref<figureMover> newFigure);
    void EndMoving() { moving = false; }
    bool GetMovingBool() const { return moving; }

    Ref<figureMover> figure;
    Ref<FLag2d> _figureFlag;
    bool moving = false; // a figure is walking to this square, or fighting for it
    Ref<FLag2d> flagTemplate;
    Ref<SceneObject> flags; // the parent of all 2D flags, at their resting height
};

} // namespace kestrava
