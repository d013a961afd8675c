// From taps and keys to moves. A move takes two taps: the first selects a piece, the second carries it to a square.
#include "chess/board.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/chess_board_script.h"
#include "match/chess_piece_script.h"
#include "match/game_manager.h"
#include "match/square_script.h"
#include "platform/core/log.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/input/device.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_hit.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/interface.h"

#include <algorithm>

namespace kestrava {
namespace {

using Mark = cgSquareScript::Mark;

constexpr float rayReach = 100; // metres

// Castling is entered by carrying the king to its rook.
Square squareToTap(const cgSimpleMove& move) {
    const auto* castling = dynamic_cast<const cgCastlingMove*>(&move);
    return castling ? castling->secondFrom : move.to;
}

bool isLit(const cgSquareScript& square) {
    return square.mark() == Mark::Target || square.mark() == Mark::Capture;
}

bool chordPressed(Key key) {
    return (Input::keyHeld(key) && Input::keyPressed(Key::LeftControl)) ||
           (Input::keyHeld(Key::LeftControl) && Input::keyPressed(key));
}

} // namespace

void cgChessBoardScript::_pieceDown(Piece piece) {
    // A tap on a blossom drawn over a figure is a tap on the blossom's square, not on that figure.
    if (chessTaken && piece && playerCanMove()) {
        const Ref<cgSquareScript> aim = squareAimedAt(Input::pointer().position);
        if (aim && aim != piece->square && isLit(*aim)) return;
    }
    if (const Ref<figureMover> figure = piece && piece->square ? piece->square->holder()->figure : nullptr) {
        if (figure->thisCharacter) characterTapped.raise(figure->thisCharacter, figure->playerType);
    }
    if (!playerCanMove()) return;
    if (turnUnderWay()) return skipByTap();
    if (chessTaken || !piece) return;

    UnhighlightMoves();
    dropSelection();
    _downPiece = piece;
    if (highlightLegalMoves && piece->white() == _abstractBoard->WhiteTurnToMove()) {
        lightTargetsOf(*piece);
        piece->square->setMark(Mark::Selected);
        piece->SetFlagUpward();
    }
}

void cgChessBoardScript::skipByTap() {
    if (!figureMoving()) return;
    if (online()) SendSkipByTap();
    SkipAnimations();
}

void cgChessBoardScript::lightTargetsOf(const cgChessPieceScript& piece) {
    for (const MovePtr& move : _abstractBoard->findStrictLegalMoves(piece.white())) {
        if (squareAt(move->from) != piece.square) continue;
        // A square with nobody on it to tap (en passant takes a pawn beside it) gets a beacon that shows on top.
        const Square target = squareToTap(*move);
        const bool victimThere = move->capturedType != chess::empty && _abstractBoard->squares[target] != chess::empty;
        squareAt(target)->setMark(victimThere ? Mark::Capture : Mark::Target);
    }
}

void cgChessBoardScript::dropSelection() {
    if (_downPiece) _downPiece->SetFlagDown();
    _downPiece = {};
    chessTaken = false;
}

void cgChessBoardScript::readPointer() {
    if (!Input::pointer().pressed || GameManager::Pause || Interface::coversPointer()) return;
    if (playerCanMove() && turnUnderWay()) return skipByTap();
    if (!_downPiece) return;

    // The tap that selected the piece must not also carry it, whatever lies behind the figure.
    if (const Ref<cgSquareScript> aim = chessTaken ? squareAimedAt(Input::pointer().position) : nullptr)
        _downPiece->object().setPosition(aim->object().position());
    _pieceUp(_downPiece);
}

// What shows under the pointer is what is tapped: a target's blossom, which is drawn over everything, else the nearest
// figure, else the square beneath. A lit square thus counts wherever the square or its blossom shows, beside or between
// figures, and a figure drawn in front of it takes the tap. One of the mover's own figures is selected by the tap, on
// its release, and carries nothing there, not even a king onto its rook.
Ref<cgSquareScript> cgChessBoardScript::squareAimedAt(vec2 pixel) const {
    const Ray ray = _camera->screenRay(pixel);
    if (const Ref<cgSquareScript> beacon = beaconAt(ray)) return beacon;

    std::vector<RayHit> hits = castRayThrough(ray, rayReach);
    std::erase_if(hits, [&](const RayHit& hit) { return !hit.collider->object().isInside(object()); });
    if (hits.empty()) return {};
    const RayHit& front = hits.front();
    const Piece piece = front.collider->object().getInParents<cgChessPieceScript>();
    if (!piece) return _findSquareAt(front.point);
    // The body follows the figure's drawing; the foot of its square does not.
    const bool ownFigure = front.collider->drawing && piece->white() == whiteTurnToMove;
    return ownFigure ? nullptr : piece->square;
}

Ref<cgSquareScript> cgChessBoardScript::beaconAt(const Ray& ray) const {
    for (const Ref<cgSquareScript>& square : _squares) {
        if (square->mark() == Mark::Target && square->beacon && square->beacon->running() &&
            rayMeetsSprite(ray, *square->beacon, rayReach))
            return square;
    }
    return {};
}

Ref<cgSquareScript> cgChessBoardScript::_findSquareAt(vec3 point) const {
    return std::ranges::min(_squares, {},
                            [&](const auto& square) { return glm::distance(square->object().position(), point); });
}

MovePtr cgChessBoardScript::moveOfDrop() {
    if (!_downPiece || !playerCanMove() || turnUnderWay()) return {};
    // Online, a move after the flag fell would only be void.
    if (online() && onlineFlagFell()) return {};
    const Ref<cgSquareScript> target = _findSquareAt(_downPiece->object().position());
    MovePtr found;
    for (const MovePtr& move : _abstractBoard->findStrictLegalMoves(whiteTurnToMove)) {
        if (squareAt(move->from) == _downPiece->square && squareAt(squareToTap(*move)) == target) found = move;
    }
    return found && _abstractBoard->verifyLegality(found) ? found : nullptr;
}

void cgChessBoardScript::_pieceUp(Piece piece) {
    if (const MovePtr move = moveOfDrop()) {
        _abstractBoard->curPromotion = chess::queen;
        return _pieceUpping(move);
    }

    PieceMoveToSquare(piece, piece->square);
    if (chessTaken && piece != _downPiece) {
        dropSelection();
        _pieceDown(piece);
    }
    if (_downPiece) chessTaken = true;
}

// The engine's reply is asked for when the turn has ended.
void cgChessBoardScript::_pieceUpping(MovePtr legalMove) {
    UnhighlightMoves();
    dropSelection();
    if (online()) return sendMove(legalMove);
    _makeMove(std::move(legalMove));
}

void cgChessBoardScript::readShortcuts() {
    if (device().isTyping()) return;
    if (chordPressed(Key::C))
        device().setClipboardText(cgNotation(_abstractBoard).writeFullNotation(cgNotation::NotationType::Algebraic));
    // A V that was pressed for a paste stays the paste's until it is let go, whichever key is released first.
    if (!Input::keyHeld(Key::V)) pastingKeyHeld = false;
    if (online() || _gameEnded || GameManager::Pause) return;
    if (chordPressed(Key::V)) {
        pastingKeyHeld = true;
        pasteGame();
    }
    if (!developerMode() || Input::controlHeld()) return;

    if (Input::keyHeld(Key::F1)) breakIntoDebugger();
    if (Input::keyHeld(Key::U) && !GetMoves().empty()) {
        RevertLastMove();
        Log::debug("{}", _abstractBoard->boardToString());
    }
    if (Input::keyHeld(Key::V) && !pastingKeyHeld && !turnUnderWay()) {
        for (const MovePtr& move : _abstractBoard->findStrictLegalMoves(whiteTurnToMove)) {
            if (dynamic_cast<const cgCastlingMove*>(move.get())) return _pieceUpping(move);
        }
    }
}

void cgChessBoardScript::pasteGame() {
    const std::string text = device().clipboardText();
    Log::debug("Pasted game from clipboard: {}", text);
    cgNotation notation;
    notation.Read(text);
    // Notation is read from the standard start.
    const bool standard = _abstractBoard->duplicate()->revertToStart().squares == cgBoard::defaultStartPosition;
    if (!standard || notation.moves.empty()) return;
    // Marked before the game is set out: a pasted game that is over ends at once, and books nothing.
    _pastedMoves = notation.moves.size();
    replaceGame(notation.moves);
}

std::span<const MovePtr> cgChessBoardScript::movesPlayedHere() const {
    const MoveList& moves = GetMoves();
    return std::span(moves).subspan(std::min(_pastedMoves.value_or(0), moves.size()));
}

} // namespace kestrava
