/*
 * Turns the choices of the menu into a running match. SetupGame() checks what the choice needs,
 * sets the mode and the board's turn, and then sets up either here or through the network manager.
 * On this device the names, avatars and figures are put in place first, and the board starts last.
 * The shared flags are static, so they outlive the scene and are put back by a reset hook.
 */
#include "match/game_manager.h"

#include "match/board_creator.h"
#include "match/menu_controller.h"
#include "online/network_manager.h"
#include "platform/core/chance.h"
#include "platform/core/frame.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "player/avatar_display.h"
#include "player/character.h"
#include "player/player_data.h"

namespace kestrava {
namespace {

// Nothing reads the value: initialising it is what registers the hook.
const bool forgotten = forgetAtReset([] {
    GameManager::Pause = true;
    GameManager::In2dView = false;
    GameManager::WhiteSide = false;
    NetworkManager::isReconnected = false;
});

using BoardMode = cgChessBoardScript::BoardMode;

constexpr int botAvatars = 7;

BoardMode modeOfChoice(int choice) {
    switch (choice) {
    case GameManager::whiteAgainstEngine: return BoardMode::PlayerVsEngine;
    case GameManager::blackAgainstEngine: return BoardMode::EngineVsPlayer;
    case GameManager::onlineMatch: return BoardMode::Multiplayer;
    default: return BoardMode::PlayerVsPlayer;
    }
}

} // namespace

void GameManager::onFirstFrame() {
    Pause = true;
    // Characters are shared player data and outlast a match, so the last one's kills would
    // otherwise carry over.
    for (Character* character : PlayerData::Characters) character->characterProgress.KillsPerGame.clear();
}

cgChessBoardScript& GameManager::board() const {
    return *object().get<cgChessBoardScript>();
}

// A player of black gets the board turned round, and so looks at the same side of the place as a player of white.
void GameManager::setMode(BoardMode mode) {
    board().Mode = mode;
    object().setLocalEuler({90, mode == BoardMode::EngineVsPlayer ? 0 : 180, 0});
}

void GameManager::startAs(BoardMode mode) {
    setMode(mode);
    board().start();
}

void GameManager::SetupGame() {
    setActive(error_showing_text, false);
    Pause = false;
    const bool needsArmy =
        firstColor->selected() == BoardCreator::armyTeam || secondColor->selected() == BoardCreator::armyTeam;
    // This check and the next leave before the mode is changed or a figure is placed.
    if (needsArmy && !PlayerData::Army) return;
    if (board().online() && networkManager && !networkManager->client().isConnected()) return;

    setMode(modeOfChoice(gameMode->selected()));
    if (!board().online())
        setUpOnThisDevice();
    else if (networkManager)
        networkManager->setUpMatch(*this);
    if (networkManager) networkManager->Connect();
}

void GameManager::setUpOnThisDevice() {
    WhiteSide = board().humanPlays(true);

    const int ownAvatar = PlayerData::Account ? PlayerData::Account->AvatarId : 0;
    // Starting equal makes the loop draw at least once. With own avatar 3, draws of 3 and 5 give
    // the bot 5; an own avatar outside the range ends it at the first draw.
    int botAvatar = ownAvatar;
    while (botAvatar == ownAvatar) botAvatar = Chance::below(botAvatars);
    leftAvatar->LoadAndSetAvatar(ownAvatar);
    rightAvatar->LoadAndSetAvatar(botAvatar);
    firstPlayerName->text = PlayerData::PlayerName;
    secondPlayerName->text = board().Mode == BoardMode::PlayerVsPlayer ? "Guest" : "Bot";

    object().get<BoardCreator>()->CreateBoard(firstColor->selected(), secondColor->selected(), 1);
    menuController->CloseChooseTeamArea();
    board().start();
}

} // namespace kestrava
