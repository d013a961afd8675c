/*
 * Sets a match up and drives it frame by frame. start() abandons the running turn, gathers the
 * scene's squares and passes a board to setBoardTo(), which rebuilds the log and has placePieces()
 * put one piece on each occupied square. Each frame then serves the engine, retires dead pieces
 * and reads input, in that order. The rules board counts squares by index and the scene knows them
 * by name, so lookups between the two go through SquareNames.
 */
#include "match/chess_board_script.h"

#include "chess/board.h"
#include "chess/engine.h"
#include "figures/fatality_controller.h"
#include "figures/figure_holder.h"
#include "figures/second_scene_position_controller.h"
#include "match/camera_controller.h"
#include "match/chess_piece_script.h"
#include "match/game_manager.h"
#include "match/global_events.h"
#include "match/promotion_controller.h"
#include "match/square_script.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace kestrava {

void cgChessBoardScript::onCreate() {
    // Without startOnLoad or a board nothing begins here, and the frame loop stays idle until
    // start() is called.
    if (!startOnLoad || !_abstractBoard) return;
    // The copies of one template must not play on the same board.
    _abstractBoard = _abstractBoard->duplicate();
    _abstractBoard->generateHypotheticalMoves();
    start();
}

void cgChessBoardScript::onEnable() {
    if (!soundManager) soundManager = SoundManager::find();
    GlobalEvents::TimeIsOut.add(this, &cgChessBoardScript::OnTimeOut);
    listenForRemoteCalls();
}

void cgChessBoardScript::onDisable() {
    GlobalEvents::TimeIsOut.remove(this);
}

void cgChessBoardScript::onFrame() {
    // The engine is served even before start(); the rest needs the squares.
    engineDesk->handOver();
    showEngineProgress();
    if (_squares.empty()) return; // not started
    // Comes before the input, so that a tap cannot find a piece that has died since the last
    // frame.
    retireDeadPieces();
    readPointer();
    readShortcuts();
    if (online()) settleOnline();
}

void cgChessBoardScript::start(const BoardPtr& customBoard, BoardMode mode) {
    abandonTurn();
    // Touches the board that was live so far, so a restart on it begins with white. A different
    // board passed in keeps its own side to move.
    if (_abstractBoard) _abstractBoard->setWhiteTurnToMove(true);
    if (mode != BoardMode::Undefined) Mode = mode;
    if (!_camera) _camera = findComponent<Camera>();
    _scenePositionController = findComponent<SecondScenePositionController>();
    fatalityController = findComponent<FatalityController>();
    _squares = getSquares();
    _figureHolders = getFigureHolders();
    // Made anew at each start, which is when changed search depths take effect.
    _engine = std::make_shared<cgEngine>(searchDepthWeak, searchDepthStrong);

    // A board passed in comes first, then the live one, then a fresh one.
    setBoardTo(customBoard ? customBoard : _abstractBoard ? _abstractBoard : std::make_shared<cgBoard>());
    askEngineIfToMove();
    // True only if black alone is played here: against an engine that has white, or online as
    // black. With two players at one device, or none, the camera is left as it is.
    if (humanPlays(false) && !humanPlays(true)) {
        if (const auto camera = findComponent<CameraController>()) camera->SetFirstCameraPosition(true);
    }
    // Cleared first, so that no positions of an earlier game remain in the list.
    ClearCharacterPositions();
    RememberCharactersPotions();
}

void cgChessBoardScript::setBoardTo(BoardPtr board) {
    dropSelection();
    // The board is replaced before the steps below, because the log and the pieces are both built
    // from the live board.
    _abstractBoard = std::move(board);
    if (promotionController) promotionController->SetBoard(_abstractBoard);
    movesMade = static_cast<int>(GetMoves().size());
    whiteTurnToMove = _abstractBoard->WhiteTurnToMove();

    if (moveLog) moveLog->text = "Moves: \n";
    _loggedMoves = 0;
    for (const MovePtr& move : GetMoves()) _writeLog(*move);
    placePieces();
}

void cgChessBoardScript::placePieces() {
    _livePieces.clear();
    _deadPieces.clear();
    // Pieces already in the holder are used again, including those switched off when they died. If
    // 32 are there and the board needs 20, the other 12 are destroyed; if there are too few, the
    // template is copied.
    std::vector<Piece> pool = chessPieceHolder->getAllInTree<cgChessPieceScript>(Include::Inactive);
    for (std::size_t index = 0; index < _abstractBoard->squares.size(); ++index) {
        const PieceCode code = _abstractBoard->squares[index];
        if (code == chess::empty) continue;
        if (pool.empty()) pool.push_back(ChessPieceTemplate->copy(chessPieceHolder)->get<cgChessPieceScript>());
        const Piece piece = _livePieces.emplace_back(pool.back());
        pool.pop_back();
        piece->object().setActive(true);
        piece->StartAtSquare(squareAt(static_cast<Square>(index)));
        piece->SetType(code);
        piece->SetCallbacks([self = Ref(this)](Piece tapped) { self->_pieceDown(tapped); },
                            [self = Ref(this)](Piece tapped) { self->_pieceUp(tapped); });
    }
    for (const Piece& spare : pool) spare->object().destroyNow();

    for (const Piece& piece : _livePieces) {
        // A piece has no square when the scene holds none of that name. A reused piece keeps the
        // flag it has, so one is created only where it is missing.
        if (!piece->square) {
            piece->object().destroyNow();
        } else if (!piece->flag && piece->square->holder()->flagTemplate) {
            piece->FlagSetup();
        }
    }
    // References to the pieces just destroyed compare equal to an empty one.
    std::erase(_livePieces, Piece());
}

void cgChessBoardScript::retireDeadPieces() {
    for (const Piece& piece : _livePieces) {
        if (piece->dead) _setDeadPiece(piece);
    }
    // Erased after the loop, since removing entries during it would invalidate the iteration.
    std::erase_if(_livePieces, [](const Piece& piece) { return piece->dead; });
}

void cgChessBoardScript::_setDeadPiece(Piece piece) {
    piece->square = {};
    piece->dead = true;
    // A piece is listed as dead once, however often this is called for it.
    if (std::ranges::find(_deadPieces, piece) != _deadPieces.end()) return;
    piece->object().setActive(false);
    _deadPieces.push_back(piece);
}

void cgChessBoardScript::_writeLog(const cgSimpleMove& move) {
    if (!moveLog) return;
    const auto& names = _abstractBoard->SquareNames;
    if (NotationType == cgNotation::NotationType::Coordinate) {
        // Two moves share a line: the first starts one with "e2-e4", the second appends " |
        // e7-e5", the third starts the next.
        moveLog->text += (_loggedMoves % 2 == 1 ? " | " : "\n") + names[move.from] + '-' + names[move.to];
    } else if (_loggedMoves + 1 >= std::ssize(GetMoves())) { // the whole game at once, so only for the last move
        moveLog->text = cgNotation(_abstractBoard).getLogFriendlyNotation();
    }
    ++_loggedMoves;
}

const MoveList& cgChessBoardScript::GetMoves() const {
    return _abstractBoard->moves;
}

// Decided by the mode alone, except online, where it depends on the side this player was given.
// Engine against engine and an unset mode give false for both sides.
bool cgChessBoardScript::humanPlays(bool white) const {
    switch (Mode) {
    case BoardMode::PlayerVsPlayer: return true;
    case BoardMode::PlayerVsEngine: return white;
    case BoardMode::EngineVsPlayer: return !white;
    case BoardMode::Multiplayer: return white == GameManager::WhiteSide;
    default: return false;
    }
}

std::vector<Ref<cgSquareScript>> cgChessBoardScript::getSquares() const {
    return chessSquareHolder->getAllInTree<cgSquareScript>();
}

std::vector<Ref<FigureHolder>> cgChessBoardScript::getFigureHolders() const {
    return chessSquareHolder->getAllInTree<FigureHolder>();
}

Ref<cgSquareScript> cgChessBoardScript::_getSquare(std::string_view name) const {
    const auto found = std::ranges::find_if(_squares, [&](const auto& square) { return square->uniqueName == name; });
    return found != _squares.end() ? *found : nullptr;
}

Ref<cgSquareScript> cgChessBoardScript::squareAt(Square index) const {
    return _getSquare(_abstractBoard->SquareNames.at(index));
}

cgChessBoardScript::Piece cgChessBoardScript::_getPieceOn(std::string_view name) const {
    // The square is tested first because a dead piece has none.
    const auto found = std::ranges::find_if(
        _livePieces, [&](const Piece& piece) { return piece->square && piece->square->uniqueName == name; });
    return found != _livePieces.end() ? *found : nullptr;
}

// Returns the piece itself, not an index, or null when the square is empty.
cgChessBoardScript::Piece cgChessBoardScript::GetMoveFigureIndex(Square index) const {
    return _getPieceOn(_abstractBoard->SquareNames.at(index));
}

vec3 cgChessBoardScript::ForwardDirection() const {
    // The direction is kept in the holder's space, so it follows the board when that is turned.
    return chessPieceHolder->rotation() * forwardDirection;
}

void cgChessBoardScript::OnButton2DClicked() {
    // Switched before the event is raised, so listeners that ask Is2D() get the new state.
    shownIn2D = !shownIn2D;
    button2DClicked.raise(shownIn2D);
}

void cgChessBoardScript::playSound(Sound name, Ref<AudioSource> source) const {
    if (soundManager) soundManager->PlaySound(name, source);
}

} // namespace kestrava
