// BoardCreator: beside the board controller, it puts a figure on the square of every proxy, and finds or re-places
// those figures for promotions and the analysis.
#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "player/enumerations.h"

namespace kestrava {

class Army;
class FlagSwitch;
class cgChessPieceScript;
class figureMover;

class BoardCreator : public Component {
public:
    // A clan's preset figures.
    struct FigureTeam {
        // By piece code of either colour; the king for a code that is no piece.
        Ref<figureMover> figureFor(int code) const;

        Ref<figureMover> pawn, rook, knight, bishop, queen, king;
        Ref<SceneObject> flag; // a back flag for figures whose model brings none
    };
    // A team value below this is a clan's preset team; this one is a player's army.
    static constexpr int armyTeam = 3;

    // The team values of white and black. `enemyTurn` is 1 when an online opponent plays white, and offline.
    void CreateBoard(int first, int second, int enemyTurn);
    // The last teams again, after which an army's value stands for its clan's preset team.
    void CreateBoard();
    // Exactly the last creation again.
    void createAgain() { CreateBoard(_curFirstColor, _curSecondColor, _enemyTurn); }
    // Shows the figures that match a proxy, on its square, and hides the others.
    void SetupBoard();
    // A preset figure of that side for the pawn of that army place.
    Ref<figureMover> addPromotedFigure(int code, int armyIndex, vec3 position);

    // White's, then black's.
    std::array<FigureTeam, 2> GetCurFigures() const;
    Ref<figureMover> GetFigureByIndex(int code) const;
    static Ref<figureMover> GetFigureByIndexInArmy(const Army& army, int armyIndex);
    Ref<figureMover> GetFigureByRoleAndIndex(int armyIndex, int code) const;
    const std::vector<FigureTeam>& FigureTeams() const { return figureTeams; }

    Ref<SceneObject> piecesParent;
    Ref<SceneObject> figuresParent;
    Ref<SceneObject> flagsParent;
    Ref<FlagSwitch> flagSwitch;
    std::vector<FigureTeam> figureTeams; // by clan
    Event<> boardCreated;

private:
    PlayerType ownerOf(bool white) const;
    int clanOf(bool white) const;
    std::vector<Ref<figureMover>> figures() const;
    void placeFigureFor(cgChessPieceScript& piece);
    Ref<figureMover> makeFigure(Ref<figureMover> original, int code, int armyIndex, vec3 position) const;

    int _curFirstColor = 0;
    int _curSecondColor = 0;
    int _enemyTurn = 1;
};

// Lets its object outlive the scene, unless there is such an object already.
class KeepAliveObject : public Component {
public:
    Ref<SceneObject> board;

private:
    void onCreate() override;
};

// Shows the board of an object that was kept alive.
class BoardSetActive : public Component {
    void onCreate() override;
};

} // namespace kestrava
