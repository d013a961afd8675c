/*
 * Runs the menu and end screen of a plain board, along with the board's own reset, undo, flip and
 * return to the menu. The menu turns two toggles and a slider into a mode and two search depths,
 * then copies a board, starts it and removes itself. The end screen holds no board, only the two
 * functions given to initialize.
 */
#include "match/standalone.h"

#include "chess/board.h"
#include "match/chess_piece_script.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <fmt/core.h>

namespace kestrava {

void cgChessBoardScript::ResetBoard() {
    if (_gameOverScreen) _gameOverScreen->destroy();
    _gameEnded = false;
    replaceGame({});
}

void cgChessBoardScript::RevertLastMove() {
    // Replays all moves but the last, so three moves become two. On an empty list, end() - 1 would
    // be undefined.
    if (!GetMoves().empty()) replaceGame(MoveList(GetMoves().begin(), GetMoves().end() - 1));
}

void cgChessBoardScript::MainMenu() {
    if (_gameOverScreen) _gameOverScreen->destroy();
    MainMenuTemplate->copy();
    object().destroyNow();
}

void cgChessBoardScript::FlipBoard() {
    if (!flipTarget) return;
    const quat halfTurn = fromEuler({0, 0, 180});
    // The half turn about z takes (2, 1, 0) to (-2, -1, 0); a second flip restores it.
    flipTarget->setPosition(halfTurn * flipTarget->position());
    flipTarget->setRotation(halfTurn * flipTarget->rotation());
    // Inactive pieces turn too, so one shown later matches the rest.
    for (const Piece& piece : chessPieceHolder->getAllInTree<cgChessPieceScript>(Include::Inactive))
        piece->object().rotate({0, 0, 180});
}

void cgGameOverScript::initialize(const std::string& text, std::function<void()> resetBoard,
                                  std::function<void()> mainMenu) {
    displayText->text = text;
    _resetBoard = std::move(resetBoard);
    _mainMenu = std::move(mainMenu);
}

void cgGameOverScript::ResetBoard() const {
    // Calling an empty std::function throws, so before initialize this does nothing.
    if (_resetBoard) _resetBoard();
}

void cgGameOverScript::MainMenu() const {
    if (_mainMenu) _mainMenu();
}

void cgMenuScript::onFirstFrame() {
    // Brings _mode and the labels in line with the widgets before any of them is touched.
    ToggleMode();
    DifficultyChanged();
}

void cgMenuScript::ToggleMode() {
    using enum cgChessBoardScript::BoardMode;
    const bool white = HumanAsWhite->isOn();
    const bool black = HumanAsBlack->isOn();
    _mode = white ? (black ? PlayerVsPlayer : PlayerVsEngine) : (black ? EngineVsPlayer : EngineVsEngine);
    modeText->text = fmt::format("{} vs {}", white ? "Player" : "Engine", black ? "Player" : "Engine");
    difficulty->interactable = _mode != PlayerVsPlayer;
}

void cgMenuScript::DifficultyChanged() {
    difficultyText->text = fmt::format("Difficulty: {}", difficulty->value());
}

void cgMenuScript::Play() {
    constexpr std::array<std::uint8_t, 4> _weakDepthDifficulties{3, 3, 4, 4};
    constexpr std::array<std::uint8_t, 4> _strongDepthDifficulties{3, 4, 4, 5};
    // Levels 1 to 4 become indices 0 to 3: level 4 searches 4 deep for weak and 5 for strong. A
    // level outside that range makes at() throw.
    const auto level = static_cast<std::size_t>(difficulty->value()) - 1;

    const auto board = (BoardType->selected() == 0 ? ChessBoard : ChessBoardTiny)->copy()->get<cgChessBoardScript>();
    board->searchDepthWeak = _weakDepthDifficulties.at(level);
    board->searchDepthStrong = _strongDepthDifficulties.at(level);
    board->start({}, _mode);
    object().destroy();
}

void cgMenuScript::Quit() {
    requestQuit();
}

} // namespace kestrava
