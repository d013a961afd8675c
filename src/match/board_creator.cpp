/*
 * Copies figure templates onto the squares of the piece proxies and later matches those copies to
 * the proxies again. CreateBoard stores the team values and the enemy's turn, from which ownerOf
 * tells who plays a side and clanOf which preset team it falls back on; placeFigureFor then takes
 * the template from an army or from that team. Creation and promotion both build through
 * makeFigure, which stamps the army index and the piece code on the figure. SetupBoard and
 * GetFigureByRoleAndIndex find figures by that pair alone, so it must stay in step with the
 * proxies.
 */
#include "match/board_creator.h"

#include "chess/piece.h"
#include "figures/figure_holder.h"
#include "figures/figure_mover.h"
#include "match/chess_board_script.h"
#include "match/chess_piece_script.h"
#include "match/flag_switch.h"
#include "match/square_script.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "player/player_data.h"

#include <algorithm>

namespace kestrava {
namespace {

// Steps of this size spread any number of figures evenly over the cycle of their stance.
constexpr float goldenStep = 0.618034f;

// Reads the figure's role for the tilt, so makeFigure sets the role before it calls this. The old
// flag goes first, so that a figure never carries two.
void hoistFlag(figureMover& figure, const SceneObject& flagTemplate) {
    const Ref<SceneObject> root = figure.rigRoot();
    if (!root) return;
    figure.RemoveFlag();
    const Ref<SceneObject> flag = flagTemplate.copy(root);
    flag->name = figureMover::flagName;
    flag->setLocalPosition({0, -0.12f, 0});
    flag->setLocalEuler({std::abs(figure.role) == chess::bishop ? -103 : -90, 90, 0});
    figure.SetFlag(flag);
}

} // namespace

// The sign is dropped, so both colours share one team. The array must keep the order of the piece
// codes, as `type - 1` indexes it; code 0 falls through to the king.
Ref<figureMover> BoardCreator::FigureTeam::figureFor(int code) const {
    const int type = std::abs(code);
    return type >= chess::pawn && type < chess::king ? std::array{pawn, rook, knight, bishop, queen}[type - 1] : king;
}

// EnemyData outlasts an online match, so it counts only in one.
PlayerType BoardCreator::ownerOf(bool white) const {
    // A preset team belongs to the computer even in an online match, so this test comes before the
    // look at the opponent.
    if ((white ? _curFirstColor : _curSecondColor) < armyTeam) return PlayerType::Computer;
    const Ref<cgChessBoardScript> board = object().get<cgChessBoardScript>();
    const bool hasOpponent = board && board->online() && EnemyData::Army;
    return hasOpponent && white == (_enemyTurn == 1) ? PlayerType::Enemy : PlayerType::Player;
}

// Stored colour indexes are clamped because the result indexes `figureTeams`. A preset side needs
// no stored index: its team value is the clan itself.
int BoardCreator::clanOf(bool white) const {
    switch (ownerOf(white)) {
    case PlayerType::Player: return std::clamp(PlayerData::ColorIndex, 0, clanCount - 1);
    case PlayerType::Enemy: return std::clamp(EnemyData::ColorIndex, 0, clanCount - 1);
    default: return white ? _curFirstColor : _curSecondColor;
    }
}

std::array<BoardCreator::FigureTeam, 2> BoardCreator::GetCurFigures() const {
    return {figureTeams.at(clanOf(true)), figureTeams.at(clanOf(false))};
}

// Only codes from pawn to king count as white; negative ones, and 0 too, read black's team.
Ref<figureMover> BoardCreator::GetFigureByIndex(int code) const {
    return figureTeams.at(clanOf(code >= chess::pawn && code <= chess::king)).figureFor(code);
}

Ref<figureMover> BoardCreator::GetFigureByIndexInArmy(const Army& army, int armyIndex) {
    return army.figureTemplate(armyIndex);
}

// The three values are stored before anything is placed, since ownerOf and clanOf read them for
// each figure.
void BoardCreator::CreateBoard(int first, int second, int enemyTurn) {
    Log::debug("CreatingBoard");
    _curFirstColor = first;
    _curSecondColor = second;
    _enemyTurn = enemyTurn;
    for (const Ref<SceneObject>& parent : {figuresParent, flagsParent}) {
        // Destroyed at once, because figures() and the child count in makeFigure read these
        // children again within the same call.
        for (const Ref<SceneObject>& child : parent->children()) child->destroyNow();
    }

    for (const auto& piece : piecesParent->getAllInTree<cgChessPieceScript>()) placeFigureFor(*piece);
    if (flagSwitch) flagSwitch->AddFigureMover(figures());
    boardCreated.raise();
}

// The clans replace the team values only after the build, which still needs to see an army. With a
// colour index of 1, an army's 3 becomes 1, so a later createAgain builds that side from presets.
void BoardCreator::CreateBoard() {
    CreateBoard(_curFirstColor, _curSecondColor, 1);
    std::tie(_curFirstColor, _curSecondColor) = std::pair(clanOf(true), clanOf(false));
}

void BoardCreator::placeFigureFor(cgChessPieceScript& piece) {
    const Ref<FigureHolder> holder = piece.square->holder();
    const PlayerType owner = ownerOf(piece.white());
    // For a preset side this still binds the player's army, which may be empty; the uses below are
    // guarded by `preset`.
    const std::optional<Army>& army = owner == PlayerType::Enemy ? EnemyData::Army : PlayerData::Army;
    const bool preset = owner == PlayerType::Computer;
    const Ref<figureMover> original =
        preset ? GetFigureByIndex(piece.code()) : GetFigureByIndexInArmy(army.value(), piece.figureArmyIndex);

    holder->figure = makeFigure(original, piece.code(), piece.figureArmyIndex, holder->object().position());
    if (!preset) {
        holder->figure->thisCharacter = army->GetCharacters().at(piece.figureArmyIndex);
        holder->figure->playerType = owner;
    }
    piece.FlagSetup();
}

// `figuresParent` turns with the board, and looks from black's side to white's.
Ref<figureMover> BoardCreator::makeFigure(Ref<figureMover> original, int code, int armyIndex, vec3 position) const {
    const Ref<figureMover> figure = copyOf(original, figuresParent);
    figure->object().setPosition(position);
    figure->SetupRotation(0, code > 0 ? 180 : 0, 0);
    figure->figureIndex = armyIndex;
    figure->role = code;
    figure->SetBattleMode(true);
    // The new copy is already counted among the children, so the first three figures get the
    // phases 0.618, 0.236 and 0.854 and don't sway in step.
    if (const Ref<Animator> animator = figure->object().get<Animator>())
        animator->phase = glm::fract(goldenStep * static_cast<float>(figuresParent->childCount()));
    if (const Ref<SceneObject> flag = figureTeams.at(clanOf(code > 0)).flag) hoistFlag(*figure, *flag);
    return figure;
}

// Takes the preset figure even for a side that plays an army. It sets no holder: the caller does
// that, or the next SetupBoard.
Ref<figureMover> BoardCreator::addPromotedFigure(int code, int armyIndex, vec3 position) {
    const Ref<figureMover> original = GetCurFigures()[code > 0 ? 0 : 1].figureFor(code);
    const Ref<figureMover> figure = makeFigure(original, code, armyIndex, position);
    if (flagSwitch) flagSwitch->AddFigureMover(figures());
    return figure;
}

std::vector<Ref<figureMover>> BoardCreator::figures() const {
    std::vector<Ref<figureMover>> found;
    for (const Ref<SceneObject>& child : figuresParent->children()) {
        if (const Ref<figureMover> figure = child->get<figureMover>()) found.push_back(figure);
    }
    return found;
}

// Only holders with a matching figure are written, so showPosition empties them all beforehand. A
// pawn and the piece it became share an army index, and the code decides which of the two is
// shown.
void BoardCreator::SetupBoard() {
    const auto pieces = piecesParent->getAllInTree<cgChessPieceScript>();
    for (const Ref<figureMover>& figure : figures()) {
        const auto match = std::ranges::find_if(pieces, [&](const auto& piece) {
            return piece->figureArmyIndex == figure->figureIndex && piece->code() == figure->role;
        });
        figure->object().setActive(match != pieces.end());
        if (match == pieces.end()) continue;
        figure->object().setPosition((*match)->object().position());
        (*match)->square->holder()->figure = figure;
    }
}

// Returns an empty reference when nothing matches, so the caller has to check.
Ref<figureMover> BoardCreator::GetFigureByRoleAndIndex(int armyIndex, int code) const {
    for (const Ref<figureMover>& figure : figures()) {
        if (figure->figureIndex == armyIndex && figure->role == code) return figure;
    }
    Log::debug("Figure are not found");
    return {};
}

void KeepAliveObject::onCreate() {
    if (findComponents<KeepAliveObject>().size() > 1) object().destroy();
    object().keepAcrossScenes();
}

void BoardSetActive::onCreate() {
    if (const Ref<KeepAliveObject> kept = findComponent<KeepAliveObject>()) setActive(kept->board, true);
}

} // namespace kestrava
