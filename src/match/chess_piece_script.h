// cgChessPieceScript: the proxy of one piece. It is the unseen target of taps, knows the piece's square, code and place
// in the army, carries its flag, and sends the figure walking when it is moved.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer_listeners.h"

#include <functional>

namespace kestrava {

class FLag2d;
class cgSquareScript;

class cgChessPieceScript : public Component, public PointerListener {
public:
    // The values are the piece codes of cgBoard.
    enum class Type {
        WhitePawn = 1,
        WhiteRook,
        WhiteKnight,
        WhiteBishop,
        WhiteQueen,
        WhiteKing,
        BlackKing = -6,
        BlackQueen,
        BlackBishop,
        BlackKnight,
        BlackRook,
        BlackPawn
    };
    using Callback = std::function<void(Ref<cgChessPieceScript>)>;

    // The member's name; empty for a code that is no piece.
    static std::string nameOf(int code);

    int code() const { return static_cast<int>(type); }
    bool white() const { return code() > 0; }

    void StartAtSquare(Ref<cgSquareScript> startSquare);
    void SetCallbacks(Callback onDown, Callback onUp);
    void SetType(Type newType) { SetType(static_cast<int>(newType)); }
    void SetType(int newCode);
    // To its own square, it only snaps back. A proxy without a flag does not move at all.
    void moveToSquare(Ref<cgSquareScript> newSquare, Ref<cgSquareScript> enPassantSquare = {});

    void FlagSetup();
    void SetFlagUpward();
    void SetFlagDown();
    Routine MoveFlagIn2D(bool run, float scale);
    // Puts the flag under the proxy and paints it for the figure that now stands there.
    void AnalysisFlagPosSetup(int pieceCode);

    Ref<cgSquareScript> square; // none once captured
    Ref<FLag2d> flag;
    int figureArmyIndex = 0;
    Type type = Type::WhitePawn;
    Ref<SceneObject> twoDPieceHolder; // optional: a child for each Type, named like it
    bool dead = false;

private:
    void onDisable() override;
    void onDestroy() override;
    void onPointerDown(const PointerEvent&) override { tell(_onDown); }
    void onClick(const PointerEvent&) override { tell(_onUp); }

    void tell(const Callback& callback);
    vec3 flagPlace() const;

    vec3 startPos;
    vec3 startRot;
    float startHeight = 0;
    float takenHeight = 0;
    float curHeight = 0;
    Callback _onDown;
    Callback _onUp;
};

} // namespace kestrava
