// The board with its proxies, flags, figure teams and camera.
#include "chess/board.h"
#include "figures/figure_holder.h"
#include "figures/transition_objects_holder.h"
#include "match/battle_analytics.h"
#include "match/board_creator.h"
#include "match/camera_controller.h"
#include "match/chess_piece_script.h"
#include "match/flag_2d.h"
#include "match/game_manager.h"
#include "match/menu_controller.h"
#include "match/modes_controller.h"
#include "match/piece_body.h"
#include "match/square_script.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_view.h"
#include "player/achievement_manager.h"
#include "player/army.h"
#include "player/character_catalogue.h"
#include "scenes/battle/battle.h"
#include "scenes/figure_templates.h"

namespace kestrava {
namespace {

// Builds the table, the chess board object and what hangs from it, and leaves the board, creator,
// manager, camera and transition in the Battle for the builders that run later. The place, the
// logic object, the menu, the modes and the match screen are read here, so they have to be set
// beforehand. The transforms come first, then the board script and the creator are filled, then
// the squares are laid and the piece proxies copied onto them. The helpers make the templates, one
// team a clan and the camera rig.
constexpr float figureScale = 1.12f; // on the board, where they must fill their squares

Ref<FLag2d> flagTemplate() {
    const Ref<SceneObject> root = SceneObject::createTemplate("Piece flag");
    // At this scale the pictures stand 0.9 * 0.46 = 0.41 above the root, and the marker is 2.1 *
    // 0.46 = 0.97 wide, against a square of 1.6.
    root->setLocalScale(vec3(0.46f));
    const auto addPicture = [&](const char* name, float height, int order) {
        const Ref<SceneObject> picture = root->addChild(name);
        picture->setLocalPosition(axis::up * height);
        const Ref<SpriteView> view = picture->add<SpriteView>();
        view->order = order;
        return view;
    };

    const Ref<FLag2d> flag = root->add<FLag2d>();
    flag->redColor = Theme::paper;
    // Icon and marker share one position, so their order alone, 11 against 10, keeps the icon in
    // front.
    flag->icon = addPicture("Icon", 0.9f, 11);
    flag->background = addPicture("Back", 0.9f, 10);
    flag->background->sprite = Theme::sprite("board/marker");
    flag->background->size = vec2(2.1f);
    for (const char* set : {"classic", "samurai", "medieval"}) {
        std::vector<Sprite>& icons = flag->iconsSets.emplace_back().icons;
        // The icons lie clan by clan, and within a clan in the order of allMembers: with n roles,
        // clan 2 begins at index 2n.
        for (int clan = 0; clan < clanCount; ++clan) {
            for (const auto role : allMembers<Characters::Role>())
                icons.push_back(pieceIcon(set, ClanName(clan), role));
        }
    }
    return flag;
}

Ref<SceneObject> pieceTemplate() {
    const Ref<SceneObject> root = SceneObject::createTemplate("Piece");
    root->add<cgChessPieceScript>();
    // This flat box covers a whole square. The small sphere below is a second collider on the same
    // object, and PieceBody is handed that one.
    root->add<Collider>(ColliderShape::box({squareWidth, 0.04f, squareWidth}), true);
    root->add<PieceBody>()->body = root->add<Collider>(ColliderShape::sphere(0.1f), true);
    return root;
}

// The board deals its proxies out from the last one, so they are made from h1 back to a8.
void addPieces(const cgChessBoardScript& board, const std::vector<Ref<cgSquareScript>>& squares) {
    const cgBoard& rules = board.liveBoard();
    // The index is signed so that the countdown can pass zero and end. It serves both lists, so
    // `squares` must keep the order of the rules board.
    for (int index = static_cast<int>(rules.squares.size()) - 1; index >= 0; --index) {
        const PieceCode code = rules.squares[index];
        if (code == chess::empty) continue;
        const auto piece = board.ChessPieceTemplate->copy(board.chessPieceHolder)->get<cgChessPieceScript>();
        piece->StartAtSquare(squares[index]);
        piece->SetType(code);
        // The place in the army follows from the file: on a board eight wide, e2 is index 52 and
        // 52 % 8 = 4, so its pawn gets pawn1 + 4, while h1 is index 63 and its rook gets rook1 +
        // 7.
        piece->figureArmyIndex =
            (chess::typeOf(code) == chess::pawn ? Army::pawn1 : Army::rook1) + index % rules.boardWidth;
    }
}

// A preset team takes one figure of each kind, the first in the clan's roster, in the order of
// FigureTeam's members. The at() throws if the roster is too short to have the place.
BoardCreator::FigureTeam presetTeam(ClanName clan) {
    const std::vector<Character*> roster = CharacterCatalogue::shipped().startingRoster(clan);
    const auto figureAt = [&](Army::Place place) { return roster.at(place)->figureTemplate(); };
    return {figureAt(Army::pawn1),   figureAt(Army::rook1), figureAt(Army::knight1),
            figureAt(Army::bishop1), figureAt(Army::queen), figureAt(Army::king)};
}

Ref<CameraController> addCamera(SceneObject& ground) {
    const Ref<SceneObject> rig = ground.addChild("Camera rig");
    const Ref<SceneObject> eye = rig->addChild("Match camera");
    eye->add<Camera>();
    eye->add<CameraSettings>();
    const Ref<CameraController> camera = eye->add<CameraController>();
    camera->target = rig->addChild("Camera target");
    camera->target->setLocalPosition({0, 0.3f, 0});
    camera->defaultCameraKeyDistance = 17;
    camera->defaultCameraUpperKeyDistance = 18.5f;
    camera->minDistance = 9;
    camera->maxDistance = 24;
    camera->zoomSpeed = 0.14f;
    eye->setLocalPosition({0, 10, -17});
    // This needs the eye's own position and the final turn of the ground above it. The eye starts
    // about 19.6 from the target, from 9.7 up and 17 back, and so between the two distance limits.
    eye->lookAt(camera->target->position());
    return camera;
}

} // namespace

void addBoard(Battle& battle) {
    // The set-up lays the board's object on its back and turns it about. The table undoes the turn and "Ground" the
    // tilt, so that a player at this device looks along +z, where the place is at its best.
    const Ref<SceneObject> table = SceneObject::create("Table");
    table->setLocalEuler({0, 180, 0});
    const Ref<SceneObject> object = table->addChild("Chess board");
    object->setLocalEuler({90, 180, 0});
    const Ref<SceneObject> ground = object->addChild("Ground");
    ground->setLocalEuler({-90, 0, 0});
    battle.place.board->setParent(ground);
    battle.camera = addCamera(*ground);

    const Ref<cgChessBoardScript> board = battle.board = object->add<cgChessBoardScript>();
    board->startOnLoad = false;
    board->_abstractBoard = std::make_shared<cgBoard>();
    // The squares hang from the tilted object, because addSquares lays them in an xy plane and the
    // tilt brings that plane level. Pieces, figures and flags hang from the ground, which is
    // upright again.
    board->chessSquareHolder = object->addChild("Squares");
    board->chessPieceHolder = ground->addChild("Pieces");
    board->ChessPieceTemplate = pieceTemplate();
    board->figuresHolder = ground->addChild("Figures");
    board->figuresHolder->setLocalEuler({0, 180, 0});
    board->figuresHolder->setLocalScale(vec3(figureScale));
    board->audioSourceAlternative = object->add<AudioSource>();
    board->audioSourceSecondAlternative = object->add<AudioSource>();
    board->achievementManager = battle.logic->add<AchievementManager>();
    board->menuController = battle.menu;
    board->modesController = battle.modes;
    battle.menu->board = object;
    battle.menu->cgChessBoard = battle.modes->game = board;

    const Ref<BoardCreator> creator = battle.creator = object->add<BoardCreator>();
    creator->piecesParent = board->chessPieceHolder;
    creator->figuresParent = board->figuresHolder;
    creator->flagsParent = ground->addChild("Flags");
    creator->flagsParent->setLocalPosition({0, -0.12f, 0}); // inside the board
    // A team's index is its clan's number, so the loop has to follow ClanName from zero.
    for (int clan = 0; clan < clanCount; ++clan) creator->figureTeams.push_back(presetTeam(ClanName(clan)));

    // The squares must exist before addPieces, which starts each proxy on one of them; their
    // holders get the flag template and parent first.
    const std::vector<Ref<cgSquareScript>> squares = addSquares(*board->chessSquareHolder, board->liveBoard());
    const Ref<FLag2d> flag = flagTemplate();
    for (const Ref<cgSquareScript>& square : squares) {
        square->holder()->flagTemplate = flag;
        square->holder()->flags = creator->flagsParent;
    }
    addPieces(*board, squares);

    battle.manager = object->add<GameManager>();
    battle.manager->menuController = battle.menu;
    battle.transition = object->add<TransitionObjectsHolder>();
    battle.transition->firstCamera = battle.camera->object().get<Camera>();
    battle.transition->objectsToHide = {battle.matchScreen};

    const Ref<BattleAnalytics> analytics = battle.logic->add<BattleAnalytics>();
    analytics->cgChessBoardScript = board;
    board->battleEnded.add(analytics, &BattleAnalytics::OnBattleEnded);
}

} // namespace kestrava
