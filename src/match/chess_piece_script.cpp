/*
 * Stands for one piece of the rules board on its square and keeps the square's figure and the
 * piece's flag in step with it. A move sends the figure through the old square's holder, then
 * shifts the piece, then brings the flag after it. The flag takes x and z from the piece and its
 * height from curHeight, which raising and lowering change. FlagSetup() has to come before any
 * move, because moveToSquare() does nothing without a flag.
 */
#include "match/chess_piece_script.h"

#include "chess/piece.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/flag_2d.h"
#include "match/game_manager.h"
#include "match/square_script.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite_view.h"

namespace kestrava {
namespace {

constexpr float flagRise = 2.8f;        // metres
constexpr float runningDistance = 1.9f; // square widths

} // namespace

std::string cgChessPieceScript::nameOf(int code) {
    // The sign is the colour and the size is the role, counted from 1: code 1 gives "White" with
    // the first role's name, -1 gives "Black" with the same. Zero and codes beyond the king give
    // an empty name.
    if (code == 0 || std::abs(code) > chess::king) return {};
    return std::string(code > 0 ? "White" : "Black") + memberNames<Characters::Role>[std::abs(code) - 1];
}

void cgChessPieceScript::onDisable() {
    if (flag) flag->object().setActive(false);
}

void cgChessPieceScript::onDestroy() {
    if (flag) flag->object().destroy();
}

void cgChessPieceScript::tell(const Callback& callback) {
    // Taps on a dead piece or during a pause are dropped.
    if (callback && !dead && !GameManager::Pause) callback(this);
}

void cgChessPieceScript::StartAtSquare(Ref<cgSquareScript> startSquare) {
    square = startSquare;
    // A reused piece may still be marked dead from the game before.
    dead = false;
    if (square) object().setPosition(square->object().position());
}

void cgChessPieceScript::SetCallbacks(Callback onDown, Callback onUp) {
    _onDown = std::move(onDown);
    _onUp = std::move(onUp);
}

void cgChessPieceScript::SetType(int newCode) {
    type = static_cast<Type>(newCode);
    if (!twoDPieceHolder) return;
    twoDPieceHolder->setActive(true);
    for (const Ref<SceneObject>& picture : twoDPieceHolder->children())
        picture->setActive(picture->name == nameOf(newCode));
}

void cgChessPieceScript::moveToSquare(Ref<cgSquareScript> newSquare, Ref<cgSquareScript> enPassantSquare) {
    if (!flag) return;
    bool run = false;
    float scale = 1;
    // Runs while square is still the old one, since the figure is sent from that holder. Moving to
    // the same square sends no figure but still puts the flag in place.
    if (newSquare != square && square->holder()->figure) {
        const float distance = glm::distance(square->object().localPosition(), newSquare->object().localPosition());
        // One square straight (1) or diagonally (1.41) is walked; two squares (2) or a knight's
        // move (2.24) is run. A rook runs at any distance.
        run = distance >= runningDistance * square->width() || std::abs(code()) == chess::rook;
        scale = square->holder()->figure->object().worldScale().x;
        square->holder()->FigureMove(newSquare->holder(), enPassantSquare, run);
    }
    square = newSquare;
    object().setPosition(newSquare->object().position());

    // Must follow setPosition(), because flagPlace() reads the piece's new position.
    startPos = flagPlace();
    // Ends an earlier flag walk, so that two routines do not move one flag.
    stopRoutines();
    if (GameManager::In2dView) {
        startRoutine(MoveFlagIn2D(run, scale));
    } else {
        flag->object().setPosition(startPos);
    }
}

Routine cgChessPieceScript::MoveFlagIn2D(bool run, float scale) {
    co_await flag->Flag2DMoving(startPos, run, scale);
    // The flag may have been destroyed during the wait, so it is tested again.
    if (flag) flag->object().setPosition(startPos);
}

vec3 cgChessPieceScript::flagPlace() const {
    return {object().position().x, curHeight, object().position().z};
}

void cgChessPieceScript::FlagSetup() {
    square->holder()->CreateFlag(code(), *this);
    startPos = flag->object().position();
    startHeight = curHeight = startPos.y;
    // Both heights are fixed here, so raising twice lifts the flag no further: one created at 2
    // goes to 4.8.
    takenHeight = startHeight + flagRise;
    startRot = flag->object().localEuler();
}

void cgChessPieceScript::SetFlagUpward() {
    if (GameManager::In2dView || !flag) return;
    curHeight = takenHeight;
    startPos = flagPlace();
    flag->object().moveToLastSibling();
    flag->object().setPosition(startPos);
    flag->object().setLocalEuler({});
    flag->icon->object().setLocalEuler({});
    flag->setRaised(true);
}

// A flag raised before the view became 2D still has to come down.
void cgChessPieceScript::SetFlagDown() {
    // The height itself tells whether the flag is raised. Exact comparison works because curHeight
    // is assigned from startHeight, not calculated.
    if (!flag || curHeight == startHeight) return;
    startPos.y = curHeight = startHeight;
    flag->object().setPosition(startPos);
    flag->object().setLocalEuler(startRot);
    flag->SetDefaultIconRotation();
    flag->setRaised(false);
}

void cgChessPieceScript::AnalysisFlagPosSetup(int pieceCode) {
    if (!flag) return;
    stopRoutines();
    // onDisable() may have hidden the flag along with its piece.
    flag->object().setActive(true);
    startPos = flagPlace();
    flag->object().setPosition(startPos);
    square->holder()->_figureFlag = flag;
    square->holder()->SetupFlagColorAndRotation(pieceCode);
    // Icons are counted from 0 and shared by both colours' codes, so 1 and -1 both pick icon 0.
    flag->SetupNewIcon(std::abs(pieceCode) - 1);

    const Sprite& icon = flag->icon->sprite;
    if (icon && icon->name.find(white() ? "Black" : "White") != std::string::npos) {
        Log::debug("AnalysisFlagPosSetup {}", pieceCode);
        Log::debug("{}", white() ? "Black flag assigned to white figure" : "White flag assigned to black figure");
    }
}

} // namespace kestrava
