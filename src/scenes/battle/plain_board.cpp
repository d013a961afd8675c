// The developer's plain board: flat pieces, no figures and no clock, for trying the rules and the engine.
#include "chess/board.h"
#include "figures/figure_holder.h"
#include "match/chess_piece_script.h"
#include "match/flag_2d.h"
#include "match/game_manager.h"
#include "match/square_script.h"
#include "match/standalone.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_view.h"
#include "scenes/battle/battle.h"
#include "scenes/figure_templates.h"
#include "shell/scene_changer.h"

namespace kestrava {
namespace {

// Builds a small scene of flat sprites for playing by the rules without figures.
// buildPlainBoardScene sets the view flags and a camera, then copies the menu template, which
// holds one board template for each board size. A board template carries its squares, a piece
// template, buttons wired to cgChessBoardScript and a listener that copies the game over screen.
// The function below sets up six by six: the back rank stands as positive codes on squares 30 to
// 35 and negated on 0 to 5, the pawns on 24 to 29 and 6 to 11, and 12 to 23 stay zero.
BoardPtr tinyBoard() {
    const std::vector<PieceCode> backRank{chess::rook, chess::knight, chess::queen,
                                          chess::king, chess::knight, chess::rook};
    std::vector<PieceCode> squares(36);
    for (int file = 0; file < 6; ++file) {
        squares[file] = -(squares[30 + file] = backRank[file]);
        squares[6 + file] = -(squares[24 + file] = chess::pawn);
    }
    return std::make_shared<cgBoard>(squares, 6, 6, false);
}

// The template carries a picture for each piece code of both sides, under the name that nameOf
// gives the code, so one template can stand for different pieces.
Ref<SceneObject> flatPiece() {
    const Ref<SceneObject> root = SceneObject::createTemplate("Piece");
    root->add<Collider>(ColliderShape::box({squareWidth, squareWidth, 0.1f}), true);
    const Ref<SceneObject> pictures = root->add<cgChessPieceScript>()->twoDPieceHolder = root->addChild("Pictures");
    for (int code = -chess::king; code <= chess::king; ++code) {
        if (code == chess::empty) continue;
        // Codes count from 1 and roles from 0, hence the minus one: codes 1 and -1 both give
        // Role(0), the first for SHIMAZU, the second for SATOSHI. The empty code is skipped above
        // because it has no role.
        const Sprite icon = pieceIcon("classic", code > 0 ? ClanName::SHIMAZU : ClanName::SATOSHI,
                                      Characters::Role(std::abs(code) - 1));
        pictures->addChild(cgChessPieceScript::nameOf(code))->add<SpriteView>(icon, vec2(1.5f));
    }
    return root;
}

// Only a piece with a flag moves, so these get one that is never seen.
Ref<FLag2d> blankFlag() {
    const Ref<SceneObject> root = SceneObject::createTemplate("Piece flag");
    const Ref<FLag2d> flag = root->add<FLag2d>();
    // Both fields share one view, which is given no sprite.
    flag->icon = flag->background = root->addChild("Icon")->add<SpriteView>();
    // Three sets with chess::king blank sprites each, so that a look-up by set and role finds a
    // blank one instead of running past the end.
    flag->iconsSets.assign(3, {std::vector<Sprite>(chess::king)});
    return flag;
}

// Does for a template or a child object what Panel::canvas does for a new scene object. That
// function can't serve here, since it creates its object live in the scene.
Panel templateCanvas(Ref<SceneObject> object) {
    object->add<Rect>()->stretch();
    object->add<Canvas>(1);
    return Panel(object);
}

// The screen doesn't know its board yet: the listener in boardTemplate hands each copy the reason
// for the end and the two actions through initialize.
Ref<cgGameOverScript> gameOverTemplate() {
    const Panel root = templateCanvas(SceneObject::createTemplate("Game over"));
    const Ref<cgGameOverScript> script = root.add<cgGameOverScript>();
    const Panel popup = root.popup("Game over");
    script->displayText = popup.text({}).align(Anchor::center);
    popup.button("Reset board", Tone::Red).onClick(script, &cgGameOverScript::ResetBoard);
    popup.button("Board menu").onClick(script, &cgGameOverScript::MainMenu);
    return script;
}

// Reads the rules and chessSquareHolder from the board, so both must be set first. The flags'
// parent hangs on the board's root, outside flipTarget.
void addPlainSquares(const cgChessBoardScript& board) {
    const Ref<FLag2d> flag = blankFlag();
    const Ref<SceneObject> flags = board.object().addChild("Flags");
    const int width = board.liveBoard().boardWidth;
    for (int index = 0; const Ref<cgSquareScript>& square : addSquares(*board.chessSquareHolder, board.liveBoard())) {
        const auto tile = square->object().add<SpriteView>(Theme::sprite("board/square"), vec2(squareWidth));
        // Row plus column gives the chequered pattern: at width 6, index 7 is row 1, column 1, sum
        // 2, so paper; index 8 has sum 3, so pine. The parity of the index alone would give
        // stripes on an even width.
        tile->color = (index / width + index % width) % 2 == 0 ? Theme::paper : Theme::pine;
        // Beneath the lights that addSquares puts on the square, whose orders run from -3 to -1.
        tile->order = -4;
        square->holder()->flagTemplate = flag;
        square->holder()->flags = flags;
        ++index;
    }
}

// The menu passed in is still being built by menuTemplate. Only the reference is stored, so it
// need not be complete yet.
Ref<SceneObject> boardTemplate(BoardPtr rules, Ref<SceneObject> menu) {
    const Ref<SceneObject> root = SceneObject::createTemplate("Plain board");
    const Ref<cgChessBoardScript> board = root->add<cgChessBoardScript>();
    board->_abstractBoard = std::move(rules);
    board->NotationType = cgNotation::NotationType::Coordinate;
    board->MainMenuTemplate = menu;
    board->ChessPieceTemplate = flatPiece();
    // Squares and pieces both hang under this object, so turning it turns them together, while the
    // buttons stay as they are on their own canvas.
    board->flipTarget = root->addChild("Flip");
    board->chessSquareHolder = board->flipTarget->addChild("Squares");
    board->chessPieceHolder = board->flipTarget->addChild("Pieces");
    addPlainSquares(*board);
    // The capture makes the screen's template once, while the board template is built; each battle
    // that ends then copies it and keeps the copy in _gameOverScreen.
    board->battleEnded.add([board, screen = gameOverTemplate()] {
        const Ref<cgGameOverScript> shown = copyOf(screen);
        shown->initialize(
            board->endReason, [board] { board->ResetBoard(); }, [board] { board->MainMenu(); });
        board->_gameOverScreen = shown->object();
    });

    const Panel canvas = templateCanvas(root->addChild("Board interface"));
    // The chain ends with the note, so moveLog gets the text inside the list and not the list
    // itself.
    board->moveLog = canvas.scrollList().at(Anchor::right, {-24, 0}).size(340, 900).note({});
    const Panel buttons = canvas.column().at(Anchor::left, {24, 0}).width(340);
    buttons.button("Hint").onClick(board, &cgChessBoardScript::SuggestMove);
    buttons.button("Take back").onClick(board, &cgChessBoardScript::RevertLastMove);
    buttons.button("Flip").onClick(board, &cgChessBoardScript::FlipBoard);
    buttons.button("Reset").onClick(board, &cgChessBoardScript::ResetBoard);
    buttons.button("Board menu").onClick(board, &cgChessBoardScript::MainMenu);
    return root;
}

// Menu and boards refer to each other: the root goes to both board templates as their menu, and
// the menu script keeps both boards.
Ref<SceneObject> menuTemplate() {
    const Panel root = templateCanvas(SceneObject::createTemplate("Board menu"));
    const Ref<cgMenuScript> menu = root.add<cgMenuScript>();
    const Panel popup = root.popup("Plain board", 900).spacing(4);
    menu->modeText = popup.heading({}).align(Anchor::center);
    menu->HumanAsWhite = popup.toggle("Human as white");
    menu->HumanAsBlack = popup.toggle("Human as black");
    // Set without notifying, and before the listeners below are attached, so ToggleMode doesn't
    // run on a half-built menu.
    menu->HumanAsWhite->setOnSilently(true);
    for (const auto& toggle : {menu->HumanAsWhite, menu->HumanAsBlack})
        toggle->changed.add(menu, &cgMenuScript::ToggleMode);
    const Panel difficulty = popup.slider("Difficulty", 1, 4);
    menu->difficulty = difficulty;
    // With the range 1 to 4 this leaves just the levels 1, 2, 3 and 4.
    menu->difficulty->wholeNumbers = true;
    menu->difficulty->changed.add(menu, &cgMenuScript::DifficultyChanged);
    // The slider's own label doubles as the level's text. Panel::child throws if the slider has no
    // descendant of that name.
    menu->difficultyText = difficulty.child("Label");
    menu->BoardType = popup.dropdown("Board", {"8 by 8", "6 by 6"});
    menu->ChessBoard = boardTemplate(std::make_shared<cgBoard>(), root);
    menu->ChessBoardTiny = boardTemplate(tinyBoard(), root);

    const Panel buttons = popup.row().padding({0, 20, 0, 0});
    const Panel back = buttons.button("Main menu").fillWidth();
    back.onClick(back.add<SceneChangerUI>(), &SceneChangerUI::ChangeScene);
    buttons.button("Quit").fillWidth().onClick(menu, &cgMenuScript::Quit);
    buttons.button("Play", Tone::Red).fillWidth().onClick(menu, &cgMenuScript::Play);
    return root;
}

} // namespace

// Pause and In2dView are static and outlive a scene, so both are set here, whatever the scene
// before left in them. The menu comes last, as a copy, because menuTemplate returns only a
// template.
void buildPlainBoardScene() {
    GameManager::Pause = false;
    GameManager::In2dView = true;
    const Ref<SceneObject> eye = SceneObject::create("Camera");
    eye->setPosition({0, 0, -10});
    const Ref<Camera> camera = eye->add<Camera>();
    camera->orthographicSize = 7;
    camera->backdrop = Backdrop::Plain;
    menuTemplate()->copy();
}

} // namespace kestrava
