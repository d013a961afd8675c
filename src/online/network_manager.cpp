#include "online/network_manager.h"

#include "backend/api_config.h"
#include "match/board_creator.h"
#include "match/chess_board_script.h"
#include "match/game_manager.h"
#include "match/menu_controller.h"
#include "match/modes_controller.h"
#include "online/player_properties.h"
#include "online/unsettled_battle.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/realtime/values.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "player/avatar_display.h"
#include "player/player_data.h"
#include "shell/scene_changer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace kestrava {
namespace {

using namespace std::chrono_literals;
using State = RoomClient::State;

constexpr auto firstPause = 250ms;
constexpr auto longestPause = 4s;
// Between two searches that found no room to join or create, as when the service is full.
constexpr auto searchPause = 1s;
constexpr auto opponentAbsence = 3s;
constexpr const char* lostBattle =
    "The battle could not be resumed: the server no longer holds it. It counts for neither of you.";

// What the search says beside its time when the service has no room for one more.
const char* troubleOf(wire::Refusal reason) {
    switch (reason) {
    case wire::Refusal::ServiceFull: return "The server is full and cannot open a room for you yet. Still trying…";
    case wire::Refusal::AddressFull:
        return "The server holds as many rooms as it allows from your network. Still trying…";
    default: return nullptr;
    }
}

// Drawn from the system, not from the game's seeded chance: two games with one seed must not name rooms alike.
std::string newGuid() {
    static std::mt19937_64 draw(std::random_device{}());
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text;
    for (const int group : {8, 4, 4, 4, 12}) {
        if (!text.empty()) text += '-';
        for (int count = 0; count < group; ++count) text += "0123456789abcdef"[digit(draw)];
    }
    return text;
}

const char* nameOf(State state) {
    constexpr std::array names{"Disconnected", "Connecting",  "Connected", "JoiningLobby",
                               "InLobby",      "JoiningRoom", "Rejoining", "InRoom"};
    return names.at(static_cast<std::size_t>(state));
}

std::optional<std::int32_t> integer(const wire::Properties& properties, const char* key) {
    return propertyAs<std::int32_t>(properties, key);
}

} // namespace

void NetworkManager::onCreate() {
    setActive(disconnect_player_panel, false);
    registerProgressType();
    client().settings.region = region;
}

void NetworkManager::onDestroy() {
    // Whoever walks away from a search or a match frees the seat, so that the other player is not left waiting. Walking
    // away from a battle loses it.
    if (matchUnderWay && board) board->leaveBattle();
    if (client().room() || client().state() == State::JoiningRoom) client().leaveRoom(false);
    isReconnected = false;
}

void NetworkManager::Search() {
    searchWanted = true;
    searchTrouble = nullptr;
    passedOver.clear();
    searchStarted = Clock::now();
    Connect();
}

void NetworkManager::CancelSearch() {
    if (matchUnderWay) return;
    searchWanted = connectPressed = false;
    searchTrouble = nullptr;
    nextSearch.reset();
    joining.reset();
    outage.reset();
    client().leaveRoom(false);
    setActive(looking_random_player_panel, false);
    hideNotice();
    setActive(opening, true);
}

void NetworkManager::Connect() {
    connectPressed = true;
    setActive(looking_random_player_panel, false);
    if (!board || !board->online()) return;
    // Empty frames and a turn to move would tell of an opponent who is not there yet.
    if (!matchUnderWay) setActive(matchInterface, false);
    if (!searching()) return;

    if (const ApiConfig* config = ApiContext::Config()) {
        client().settings.host = config->roomsHost;
        client().settings.port = config->roomsPort;
    }
    if (client().isConnected())
        JoiningRandomRoom();
    else
        client().connect();
    setActive(looking_random_player_panel, true);
}

void NetworkManager::JoiningRandomRoom() {
    const State state = client().state();
    if (state == State::InRoom || state == State::InLobby || state == State::JoiningLobby ||
        state == State::JoiningRoom || state == State::Rejoining)
        return;
    client().playerProperties = ownPlayerProperties(static_cast<int>(ModesController::CurrentMode));
    client().joinLobby(sqlLobby);
}

std::string NetworkManager::SqlLobbyFilter() const {
    return fmt::format("C0 = {} AND C6 = {}", environment_scene_id, static_cast<int>(ModesController::CurrentMode));
}

void NetworkManager::CreateRoom() {
    wire::RoomOptions options{.maxPlayers = MAX_PLAYERS_IN_ROOM,
                              .visible = true,
                              .open = true,
                              .playerTimeToLive = wire::unlimited,
                              .emptyRoomTimeToLive = wire::unlimited};
    options.properties = {{PropertyKey::COLOR_ARMY, toValue(PlayerData::ColorIndex)},
                          {PropertyKey::ENVIRONMENT, toValue(environment_scene_id)},
                          {PropertyKey::GameMode, toValue(static_cast<std::int32_t>(ModesController::CurrentMode))}};
    options.lobbyKeys = {PropertyKey::COLOR_ARMY, PropertyKey::ENVIRONMENT, PropertyKey::GameMode};
    client().createRoom(newGuid(), sqlLobby, std::move(options));
}

void NetworkManager::LeaveRoom() {
    // The result is booked.
    if (matchUnderWay && PlayerData::Account) UnsettledBattle::forget(PlayerData::Account->AccountIndex);
    setActive(looking_random_player_panel, false);
    wasInRoom = connectPressed = searchWanted = false;
    outage.reset();
    hideNotice();
    // The battle is over: the room need not be held for this player.
    if (client().room()) client().leaveRoom(false);
    isReconnected = false;
}

const wire::Player* NetworkManager::EnemyPlayer() const {
    const wire::Room* room = client().room();
    if (!room) return nullptr;
    const auto other = std::ranges::find_if(
        room->players, [&](const wire::Player& player) { return player.actor != client().localActor(); });
    return other == room->players.end() ? nullptr : &*other;
}

bool NetworkManager::waitingForPlayer() const {
    return matchUnderWay && (outage || (opponentAwaySince && Clock::now() - *opponentAwaySince > opponentAbsence));
}

bool NetworkManager::roomIsFull() const {
    const wire::Room* room = client().room();
    return room && room->isFull() && EnemyPlayer();
}

// ---- The search

void NetworkManager::onConnected() {
    if (std::exchange(reconnectCalled, false)) {
        lineIsBack();
        // Without its seat, the client cannot go on with the match.
        if (matchUnderWay && board && !board->gameEnded()) return battleIsOver(lostBattle);
    }
    if (!searching()) return;
    Log::debug("Connected to the room service; looking for a room");
    JoiningRandomRoom();
}

void NetworkManager::onLobbyJoined() {
    Log::debug("Joined lobby");
    client().listRooms(SqlLobbyFilter());
}

namespace {

// What every room that the game makes for a match carries, whoever made it: room for two, a seat and the room kept for
// as long as the service allows, and only the place, the creator's clan and the clock, as 32-bit integers. Those must
// be this player's place and clock, and another clan.
bool madeForThisMatch(std::int32_t maxPlayers, std::int32_t playerTimeToLive, std::int32_t emptyRoomTimeToLive,
                      const wire::Properties& properties, int scene, int clan, int mode) {
    if (maxPlayers != NetworkManager::MAX_PLAYERS_IN_ROOM || playerTimeToLive != wire::unlimited ||
        emptyRoomTimeToLive != wire::unlimited || properties.size() != 3)
        return false;
    const auto itsClan = integer(properties, PropertyKey::COLOR_ARMY);
    return integer(properties, PropertyKey::ENVIRONMENT) == scene && itsClan && *itsClan != clan &&
           integer(properties, PropertyKey::GameMode) == mode;
}

} // namespace

std::optional<std::string> chooseRoom(const std::vector<wire::RoomListing>& rooms, int scene, int clan, int mode,
                                      const std::set<std::string, std::less<>>& passedOver) {
    for (const wire::RoomListing& room : rooms) {
        if (room.visible && room.open && !passedOver.contains(room.name) &&
            madeForThisMatch(room.maxPlayers, room.playerTimeToLive, room.emptyRoomTimeToLive, room.properties, scene,
                             clan, mode))
            return room.name;
    }
    return std::nullopt;
}

bool fitsTheMatch(const wire::Room& room, int localActor, int scene, int clan, int mode) {
    const wire::RoomOptions& options = room.options;
    std::vector<std::string> shown = options.lobbyKeys;
    std::ranges::sort(shown);
    if (!options.visible || shown != std::vector<std::string>{"C0", "C1", "C6"} || room.players.size() != 2 ||
        !madeForThisMatch(options.maxPlayers, options.playerTimeToLive, options.emptyRoomTimeToLive, options.properties,
                          scene, clan, mode))
        return false;
    const auto creator =
        std::ranges::find_if(room.players, [&](const wire::Player& player) { return player.actor != localActor; });
    return creator != room.players.end() && integer(creator->properties, PropertyKey::COLOR_ARMY) ==
                                                integer(options.properties, PropertyKey::COLOR_ARMY);
}

void NetworkManager::onRoomList(const std::vector<wire::RoomListing>& rooms) {
    if (!searching()) return;
    joining = chooseRoom(rooms, environment_scene_id, PlayerData::ColorIndex,
                         static_cast<int>(ModesController::CurrentMode), passedOver);
    if (joining)
        client().joinRoom(*joining);
    else
        CreateRoom();
}

// A room that filled up or was created meanwhile: look again.
void NetworkManager::onRefused(wire::Refusal reason) {
    Log::debug("The room service refused a request ({}); searching again", static_cast<int>(reason));
    joining.reset();
    if (const char* trouble = troubleOf(reason)) searchTrouble = trouble;
    if (searching()) searchAgainSoon();
}

void NetworkManager::searchAgainSoon() {
    // The next look at once, later ones after a pause, so that a service that refuses everything is not flooded.
    nextSearch = nextSearch ? Clock::now() + searchPause : Clock::now();
}

void NetworkManager::onRoomJoined() {
    Log::debug("Player {} joined the room", client().localActor());
    const bool rejoined = std::exchange(rejoinCalled, false);
    if (rejoined) lineIsBack();
    nextSearch.reset();
    searchTrouble = nullptr;
    const std::optional<std::string> chosen = std::exchange(joining, std::nullopt);
    if (chosen && !matchUnderWay &&
        !fitsTheMatch(*client().room(), client().localActor(), environment_scene_id, PlayerData::ColorIndex,
                      static_cast<int>(ModesController::CurrentMode)))
        return passOver(*chosen);
    if (matchUnderWay)
        opponentAsFoundAgain();
    else if (roomIsFull())
        fillRoom();
    else if (rejoined && searching())
        lookAgainAfterAbsence();
}

// A room that the lobby showed as fit turned out to be another kind inside: it is left, and never chosen again in
// this search.
void NetworkManager::passOver(const std::string& room) {
    Log::debug("The room {} is not made for this match; searching on", room);
    passedOver.insert(room);
    client().leaveRoom(false);
    JoiningRandomRoom();
}

// Back alone in the room that this player waits in. While the line was down the service may have counted the room
// deserted, and whoever searched meanwhile then found no room to enter and now waits in one of their own.
void NetworkManager::lookAgainAfterAbsence() {
    Log::debug("Back alone in the room after a lost line; searching again");
    client().leaveRoom(false);
    JoiningRandomRoom();
}

// Back in the seat after a lost line. Whatever the opponent did meanwhile was told to a line that was down, so the room
// as it stands now tells it instead.
void NetworkManager::opponentAsFoundAgain() {
    if (board && board->gameEnded()) return;
    const wire::Player* enemy = EnemyPlayer();
    // An opponent who has left lost the battle by it: the stream tells the board.
    if (!enemy)
        opponentAwaySince.reset();
    else if (enemy->active)
        opponentAwaySince.reset();
    else if (!opponentAwaySince)
        opponentAwaySince = Clock::now();
}

void NetworkManager::onPlayerEntered(int actor) {
    Log::debug("Player {} entered the room", actor);
    if (roomIsFull() && !matchUnderWay) fillRoom();
}

// Both players take this road, so that the creator too rejoins its seat after a lost line.
void NetworkManager::fillRoom() {
    client().setRoomOpen(false);
    if (std::exchange(wasInRoom, true) || !game_manager) return;
    game_manager->SetupGame();
}

void NetworkManager::onPlayerLeft(int actor) {
    Log::debug("Player {} left the room", actor);
    if (!matchUnderWay || (board && board->gameEnded())) return;
    // A player who lost the line keeps the seat; one who walked away gives it up. The last move of a game may still
    // be on its way to the board here while its player has already left, so an absence is told only if it lasts.
    // Leaving loses the battle, as the stream tells the board.
    if (!client().player(actor))
        opponentAwaySince.reset();
    else if (!opponentAwaySince)
        opponentAwaySince = Clock::now();
}

void NetworkManager::onPlayerReturned(int) {
    opponentAwaySince.reset();
    setActive(opponentAwayBanner, false);
}

// ---- The set-up

void NetworkManager::setUpMatch(GameManager& manager) {
    if (client().state() != State::InRoom || !roomIsFull() || matchUnderWay) return;
    const wire::Player& enemy = *EnemyPlayer();
    const Opponent opponent = Opponent::read(enemy.properties);
    opponent.takeTheField();
    // The room's creator plays white.
    const bool enemyIsWhite = enemy.actor < client().localActor();
    GameManager::WhiteSide = !enemyIsWhite;
    matchUnderWay = true;
    opponentActor = enemy.actor;
    matchBoot = client().serviceBoot();
    // Until the result is booked here, the next launch can still learn it from the room.
    if (PlayerData::Account && !client().room()->name.empty()) {
        const wire::Player* own = client().player(client().localActor());
        UnsettledBattle{.room = client().room()->name,
                        .secret = client().seatSecret(),
                        .actor = client().localActor(),
                        .whiteActor = enemyIsWhite ? enemy.actor : own->actor,
                        .blackActor = enemyIsWhite ? own->actor : enemy.actor,
                        .mode = static_cast<int>(ModesController::CurrentMode),
                        .openingSerial = client().arrivalSerial(),
                        .boot = matchBoot}
            .save(PlayerData::Account->AccountIndex);
    }

    if (const Ref<BoardCreator> creator = manager.object().get<BoardCreator>())
        creator->CreateBoard(manager.firstColor->selected(), manager.secondColor->selected(), enemyIsWhite ? 1 : 2);
    if (manager.menuController) manager.menuController->CloseChooseTeamArea();
    if (isReconnected)
        board->start({}, cgChessBoardScript::BoardMode::Multiplayer);
    else
        board->sendStart();

    const int ownAvatar = PlayerData::Account ? PlayerData::Account->AvatarId : 0;
    manager.firstPlayerName->text = enemyIsWhite ? opponent.name : PlayerData::PlayerName;
    manager.secondPlayerName->text = enemyIsWhite ? PlayerData::PlayerName : opponent.name;
    manager.leftAvatar->LoadAndSetAvatar(enemyIsWhite ? opponent.avatarId : ownAvatar);
    manager.rightAvatar->LoadAndSetAvatar(enemyIsWhite ? ownAvatar : opponent.avatarId);

    setActive(looking_random_player_panel, false);
    setActive(matchInterface, true);
    GameManager::Pause = false;
    if (board->modesController) board->modesController->StartTimer();
}

// ---- A lost line

void NetworkManager::onClientStateChanged(RoomClient::State before, RoomClient::State now) {
    if (now != State::Disconnected) return;
    Log::debug("The room client went from {} to {} ({})", nameOf(before), nameOf(now),
               static_cast<int>(client().disconnectCause()));
    HandleDisconnect();
}

void NetworkManager::onDisconnected(DisconnectCause cause) {
    Log::debug("Disconnected from the room service ({}), now {}", static_cast<int>(cause), nameOf(client().state()));
    if (std::exchange(rejoinCalled, false)) {
        Log::debug("The rejoin failed: the client is disconnected");
    } else if (std::exchange(reconnectCalled, false)) {
        Log::debug("The reconnect failed: the client is disconnected");
    } else {
        lastDisconnectCause = cause;
        if (client().state() == State::Disconnected) HandleDisconnect();
    }
}

// Asks for the next attempt; attemptReconnect makes it once its pause is over. A line that was hung up on purpose, or
// that nobody needs any more, is left down.
void NetworkManager::HandleDisconnect() {
    lastDisconnectCause = client().disconnectCause();
    if (lastDisconnectCause == DisconnectCause::Requested || !connectPressed) return;
    if (board && board->gameEnded()) return;
    if (wasInRoom) isReconnected = true;

    const auto now = Clock::now();
    if (!outage) {
        outage = Outage{.since = now, .nextAttempt = now, .pause = firstPause};
        if (wasInRoom) showNotice("The connection is lost. Reconnecting…", true);
    } else if (!outage->attemptPending) {
        outage->attemptPending = true;
        outage->nextAttempt = now + outage->pause;
        outage->pause = std::min<Clock::duration>(outage->pause * 2, longestPause);
    }
}

void NetworkManager::onFrame() {
    if (searchTime && searching()) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - searchStarted).count();
        const char* doing = client().isConnected() ? "Searching…" : "Connecting to the server…";
        searchTime->text = fmt::format("{} {}:{:02}", doing, seconds / 60, seconds % 60);
        if (searchTrouble) searchTime->text += fmt::format("\n{}", searchTrouble);
    }
    if (nextSearch && Clock::now() >= *nextSearch && searching() && !client().room()) {
        if (client().state() == State::InLobby)
            client().listRooms(SqlLobbyFilter());
        else
            JoiningRandomRoom();
        nextSearch = Clock::now() + searchPause * 10; // cleared by a room; renewed by a refusal
    }
    if (outage && outage->attemptPending && Clock::now() >= outage->nextAttempt) attemptReconnect();
    if (outage && wasInRoom && matchUnderWay) tellOwnAbsence();
    if (opponentAwaySince && !outage) waitForOpponent();
    if (!opponentAwaySince || outage) setActive(opponentAwayBanner, false);
}

// The opponent's time runs on as if they were there, and after the minute they lose; the notice says how long that
// still is. The room's stream decides both (board_authority.cpp). A short absence is not told: a player whose game
// has just ended leaves the room in the same way.
void NetworkManager::waitForOpponent() {
    if (!board || board->gameEnded()) {
        setActive(opponentAwayBanner, false);
        return opponentAwaySince.reset();
    }
    const auto away = Clock::now() - *opponentAwaySince;
    if (away <= opponentAbsence) return;
    auto left = std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::seconds>(reconnectLimit - away).count());
    // On their own turn, their clock may run out first.
    const bool opponentIsWhite = !GameManager::WhiteSide;
    const Verdict* verdict = board->onlineVerdict();
    if (verdict && verdict->whiteToMove == opponentIsWhite) {
        if (const auto clock = board->onlineTimeLeft(opponentIsWhite))
            left = std::min(left, static_cast<std::int64_t>(std::ceil(*clock)));
    }
    // Before the first move nobody has fought: the player may rather leave, which calls the battle off for both, and
    // search again at once.
    const bool unfought = board->GetMoves().empty();
    const std::string text =
        left <= 0 ? std::string("Your opponent has not come back. The battle is yours.")
        : unfought
            ? fmt::format("Your opponent's line is lost before the first move.\nThey lose in {}:{:02}; Try again "
                          "calls the battle off.",
                          left / 60, left % 60)
            : fmt::format("Your opponent's line is lost.\nThey lose the battle in {}:{:02} unless they are back.",
                          left / 60, left % 60);
    if (opponentAwayNotice && opponentAwayNotice->text != text) opponentAwayNotice->text = text;
    setActive(awayTryAgainButton, unfought && left > 0);
    setActive(opponentAwayBanner, true);
}

// The player's time runs on while the line is down, and after the minute the battle is lost.
void NetworkManager::tellOwnAbsence() {
    if (!board || board->gameEnded()) return;
    const auto left = std::max<std::int64_t>(
        0, std::chrono::ceil<std::chrono::seconds>(reconnectLimit - (Clock::now() - outage->since)).count());
    const std::string text =
        left > 0 ? fmt::format("The connection is lost. Reconnecting…\nBe back within {}:{:02}, or the battle is lost.",
                               left / 60, left % 60)
                 : std::string("The connection is lost. Reconnecting…\nThe battle is lost, unless it ended before.");
    if (!disconnectNotice || disconnectNotice->text != text) showNotice(text, true);
}

void NetworkManager::attemptReconnect() {
    // A battle goes on being looked for: only the room's stream can tell how it ended.
    if (!(wasInRoom && matchUnderWay) && Clock::now() - outage->since > reconnectLimit) {
        outage.reset();
        if (wasInRoom)
            return battleIsOver("The connection to the server is lost. The battle counts for neither of you.");
        searchWanted = false;
        setActive(looking_random_player_panel, false);
        showNotice("The server cannot be reached.", false);
        return setActive(searchAgainButton, true);
    }
    outage->attemptPending = false;
    // A player who waits alone in a room of its own goes back to it as well.
    if (wasInRoom || client().room()) {
        CheckAndRejoin();
    } else {
        reconnectCalled = client().reconnect();
    }
}

bool rejoinRather(const wire::Room& room, int localActor, int minimumTime, bool persistent) {
    const bool othersInactive = persistent || std::ranges::all_of(room.players, [&](const wire::Player& player) {
                                    return player.actor == localActor || !player.active;
                                });
    const int playerTimeToLive = room.options.playerTimeToLive;
    const bool plain = (playerTimeToLive >= 0 && minimumTime >= playerTimeToLive) ||
                       (othersInactive && minimumTime >= room.options.emptyRoomTimeToLive && !persistent);
    return !plain;
}

void NetworkManager::CheckAndRejoin() {
    Log::debug("rejoining");
    const wire::Room* room = client().room();
    // A player who comes back to a battle always reads its room again, to learn how it stands.
    if (skipRejoinChecks || !room || matchUnderWay ||
        rejoinRather(*room, client().localActor(), minTimeRequiredToRejoin, persistenceEnabled))
        rejoinCalled = client().reconnectAndRejoin();
    else
        reconnectCalled = client().reconnect();
    Log::debug("4 environment_scene_id = {} PlayerData.ColorIndex = {}", environment_scene_id, PlayerData::ColorIndex);
}

void NetworkManager::onRejoinRefused(wire::Refusal reason) {
    Log::debug("The rejoin was refused ({})", static_cast<int>(reason));
    rejoinCalled = false;
    outage.reset();
    if (matchUnderWay) {
        hideNotice();
        const bool sameService = !matchBoot.empty() && client().serviceBoot() == matchBoot;
        if (board) board->settleWithoutRoom(sameService);
        if (!sameService) {
            if (PlayerData::Account) UnsettledBattle::forget(PlayerData::Account->AccountIndex);
            battleIsOver(lostBattle);
        }
        return;
    }
    // Only a room that waited for an opponent is lost: the search goes on.
    lineIsBack();
    if (searching()) JoiningRandomRoom();
}

void NetworkManager::lineIsBack() {
    outage.reset();
    hideNotice();
}

// After a search that found no server, the player may look once more; and after an opponent who was lost before the
// first move, for another one, from the opening of a fresh board.
void NetworkManager::SearchAgain() {
    hideNotice();
    if (!matchUnderWay) return Search();
    Log::debug("Searching again instead of waiting for an opponent who has made no move");
    opponentAwaySince.reset();
    client().leaveRoom(false);
    if (SceneChanger::Instance) SceneChanger::Instance->Restart();
}

void NetworkManager::showNotice(const std::string& text, bool hopeful) {
    if (disconnectNotice) disconnectNotice->text = text;
    setActive(reconnectingMark, hopeful);
    setActive(searchAgainButton, false);
    setActive(disconnect_player_panel, true);
}

// Nobody can move any more, so no clock runs down.
void NetworkManager::battleIsOver(const std::string& why) {
    if (board && board->modesController) board->modesController->StopTurnsTimer();
    showNotice(why, false);
}

void NetworkManager::hideNotice() {
    setActive(disconnect_player_panel, false);
}

} // namespace kestrava
