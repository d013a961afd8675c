/*
 * Brings a test into a battle and plays it by taps, comparing the scene with the rules board as it
 * goes. The function from openBattle sets up the account and the scene, beginBattle leaves the
 * opening panel, and playMoves taps a move, waits for the next turn and asks figuresAstray for
 * differences. Tapping needs only a Game, while waiting and comparing read the board component in
 * this process.
 */
#include "driver/battle.h"

#include "chess/board.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/chess_piece_script.h"
#include "match/flag_2d.h"
#include "match/square_script.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite_view.h"
#include "platform/storage/settings_store.h"
#include "player/character_catalogue.h"
#include "player/player_data.h"
#include "scenes/figure_templates.h"
#include "scenes/scenes.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace kestrava {
namespace {

void makeAccount(ClanName clan) {
    const auto account = std::make_shared<Account>();
    account->PlayerName = "Tomoe";
    account->ColorIndex = static_cast<int>(clan);
    account->AvailableCharacters = CharacterCatalogue::shipped().startingRoster(clan);
    // The army is the first Army::size characters of the starting roster, so the roster must hold
    // at least that many.
    account->Army.emplace().SetupArmy(
        {account->AvailableCharacters.begin(), account->AvailableCharacters.begin() + Army::size});
    PlayerData::Characters = CharacterCatalogue::shipped().all();
    PlayerData::SwitchAccount(account);
}

// Multiplying by (1, 0, 1) drops the height, so only the distance along the ground counts. An
// inactive object stands nowhere.
bool standsOn(const SceneObject& object, const cgSquareScript& square) {
    return object.activeInScene() &&
           glm::length((object.position() - square.object().position()) * vec3(1, 0, 1)) < 0.01f;
}

// Compares the figure, the proxy piece and the flag of one square with the rules board's code,
// whose sign is the side and whose size is the kind of piece.
bool isInOrder(const cgSquareScript& square, PieceCode code) {
    const Ref<figureMover> figure = square.holder()->figure;
    const Ref<cgChessPieceScript> piece = matchBoard()._getPieceOn(square.uniqueName);
    // An empty square is in order only when code, figure and piece are all absent. Returning here
    // for a partial mix also keeps the lines below from following a null reference.
    if (code == chess::empty || !figure || !piece) return code == chess::empty && !figure && !piece;

    const Character& character = *figure->thisCharacter;
    // The sign of the code turns the expected direction around: with code -1 a figure looking
    // against ForwardDirection has a dot product of -1, which gives 1 and passes, while one
    // looking along it gives -1 and fails.
    const bool facesEnemy = glm::dot(figure->object().forward(), matchBoard().ForwardDirection()) * code > 0.99f;
    // Roles count from 0 and piece types from 1, hence the + 1 here and the - 1 in tapMove.
    return figure->role == code && piece->code() == code &&
           static_cast<int>(character.characterRole) + 1 == std::abs(code) &&
           piece->figureArmyIndex == figure->figureIndex && standsOn(figure->object(), square) && facesEnemy &&
           standsOn(piece->flag->object(), square) &&
           piece->flag->icon->sprite->name ==
               pieceIcon("classic", character.characterClan, character.characterRole)->name;
}

} // namespace

std::function<void()> openBattle(SceneName scene, ClanName clan) {
    // Nothing happens until the returned function is called, which LocalGame does after it has
    // reset the world. The copies of scene and clan must last until then, so they are captured by
    // value.
    return [=] {
        registerScenes();
        makeAccount(clan);
        SettingsStore::setInt("IsSinglePlayer", 1);
        const Ref<SceneChanger> changer = SceneObject::create("Scene changer")->add<SceneChanger>();
        changer->scenes = {
            {SceneName::GameBeach, "GameBeach"}, {SceneName::GameYard, "GameYard"}, {SceneName::GameRoom, "GameRoom"}};
        // No frame has been stepped yet when LocalGame runs this, so the changer is woken by hand
        // before it is asked for a scene.
        changer->object().wake();
        changer->ChangeScene(scene);
    };
}

void beginBattle(Game& game, const std::string& side, const std::string& clock) {
    game.tap("Opening/" + clock);
    game.tap("Opening/" + side);
    game.tap("Opening/Battle");
    game.wait(0.5f); // for the camera
}

void tapMove(Game& game, const std::string& move) {
    game.tap(move.substr(0, 2));
    game.tap(move.substr(2, 2));
    if (move.size() < 5) return;
    const PieceCode choice = chess::typeOfLetter(static_cast<char>(std::toupper(move[4])));
    // The fifth letter becomes a piece type, then the role one below it, whose name is the text to
    // tap: "a7a8n" taps the knight's role.
    game.tap(memberName(Characters::Role(choice - 1)));
}

// The component is dereferenced at once, so a battle scene must already be loaded.
cgChessBoardScript& matchBoard() {
    return *findComponent<cgChessBoardScript>();
}

void waitForTurn(Game& game) {
    const cgChessBoardScript& board = matchBoard();
    // The engine thinks in real time, in which stepped frames run far ahead: its search costs game seconds.
    game.waitUntil([&] { return !board.turnUnderWay() && (board.playerCanMove() || board.gameEnded()); }, 300);
}

void playMoves(Game& game, const std::string& moves) {
    std::istringstream words(moves);
    for (std::string move; words >> move;) {
        // A refused move leaves the turn with the player, so waitForTurn would return as if it had
        // been made. The number of moves tells the two apart.
        const std::size_t before = matchBoard().GetMoves().size();
        tapMove(game, move);
        waitForTurn(game);
        if (matchBoard().GetMoves().size() == before) throw GameError(move + " was not made");
        // Looking after each move makes the error name the first move at which scene and rules
        // part.
        if (const std::string astray = figuresAstray(); !astray.empty())
            throw GameError(fmt::format("after {}:{}", move, astray));
    }
}

std::string figuresAstray() {
    const cgChessBoardScript& board = matchBoard();
    const std::vector<PieceCode>& codes = board.liveBoard().squares;
    std::string astray;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const Ref<cgSquareScript> square = board.squareAt(static_cast<Square>(index));
        if (!isInOrder(*square, codes[index])) astray += ' ' + square->uniqueName;
    }
    // The loop above looks only at what the squares hold. Counting the active figures also finds
    // one that is still shown after its capture: 32 figures for 31 pieces.
    const auto shown = std::ranges::count_if(board.figuresHolder->children(), &SceneObject::active);
    const auto pieces = std::ssize(codes) - std::ranges::count(codes, chess::empty);
    if (shown != pieces) astray += fmt::format(" {} figures for {} pieces", shown, pieces);
    return astray;
}

} // namespace kestrava
