/*
 * Switches the match's panels and ends the battle from the menu. Opening the menu pauses the
 * board, and Back() frees it again. A battle that ends by agreement or surrender goes through
 * endBattle() first, then writes its reason, then opens a screen; openEndScreen() picks the screen
 * for a result that is already known. The three end screens share showEnd() and differ in banner,
 * background and sounds.
 */
#include "match/menu_controller.h"

#include "backend/error_controller_ui.h"
#include "match/chess_board_script.h"
#include "match/game_manager.h"
#include "match/modes_controller.h"
#include "platform/core/scene_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/character_panel.h"
#include "shell/scene_changer.h"

#include <fmt/format.h>

namespace kestrava {

using Sound = SoundManager::SoundsNames;

void MenuController::onFirstFrame() {
    if (!sceneName.empty()) OpenEnvironmentAdditiveScene(sceneName);
    setActive(board, true);
}

void MenuController::OpenEnvironmentAdditiveScene(const std::string& name) {
    // Additive, so the surroundings load beside this scene and do not replace it.
    SceneLoader::load(name, SceneLoader::Mode::Additive);
}

void MenuController::OpenEnvironmentScene() {
    setActive(board, false);
    SceneLoader::load("SampleScene");
}

void MenuController::OpenChessScene(const std::string& name) {
    SceneLoader::load(name);
}

void MenuController::RestartScene() {
    SceneChanger::Instance->Restart();
}

void MenuController::ChangeScreen(Ref<SceneObject> newScreen) {
    // The old screen is hidden before the new one is shown, so passing the screen already open
    // leaves it visible.
    setActive(std::exchange(lastScreen, newScreen), false);
    setActive(newScreen, true);
}

void MenuController::CloseChooseTeamArea() {
    setActive(gameOverPanel, false);
    setActive(chooseTeamPanel, false);
    setActive(gameUI, true);
}

void MenuController::OpenCharacterScreen() {
    // When there is nothing to open, play goes on at once: the pause is lifted and the panels stay
    // as they are.
    if (!characterPanel || !characterPanel->HasCurCharacterFieldNull()) {
        GameManager::Pause = false;
        return;
    }
    setActive(gameUI, false);
    characterPanel->object().setActive(true);
}

void MenuController::CloseCharacterScreen() {
    setActive(gameUI, true);
    if (characterPanel) characterPanel->object().setActive(false);
}

void MenuController::OpenMenuArea() {
    // Worked out at each opening, as the first move changes what leaving costs.
    askAboutLeaving();
    GameManager::Pause = true;
    setActive(menuArea, true);
}

void MenuController::askAboutLeaving() {
    // True only online and before any move. Offline the other sentence is used, which names its
    // own condition.
    const bool unfought = cgChessBoard && cgChessBoard->online() && cgChessBoard->GetMoves().empty();
    const auto ask = [&](const Ref<Text>& question, const char* leaving) {
        if (!question) return;
        question->text = fmt::format("{} {}", leaving,
                                     unfought ? "Nobody has moved yet: it is called off and counts for neither of you."
                                              : "Online, it counts as a defeat.");
    };
    ask(restartQuestion, "Abandon this battle and begin another?");
    ask(exitQuestion, "Abandon this battle and return to the main menu?");
}

void MenuController::Back() {
    GameManager::Pause = false;
    setActive(menuArea, false);
}

void MenuController::OfferDraw() {
    if (cgChessBoard->online()) {
        // An offer that would be dropped is not made, and the player is told why.
        if (const char* why = cgChessBoard->whyNoDrawOffer()) showToast(why, ErrorColor::None);
        cgChessBoard->Multiplayer_OfferDraw();
        return Back();
    }
    // When endBattle() refuses, the reason and the screen are left as they were.
    if (!cgChessBoard->endBattle(BattleResult::Tie)) return;
    // Set before the screen opens, because showEnd() copies the reason into the text.
    cgChessBoard->endReason = "Drawn by agreement";
    OpenDrawScreen();
}

void MenuController::OpenDefeatScreenByConcede() {
    if (cgChessBoard->online()) cgChessBoard->Multiplayer_OpenVictoryScreen();
    if (!cgChessBoard->endBattle(BattleResult::Lose)) return;
    cgChessBoard->endReason = "You conceded";
    OpenDefeatScreen();
}

void MenuController::MultiplayerOfferDrawYes() {
    setActive(offerDrawPanel, false);
    cgChessBoard->Multiplayer_OfferDrawShowScreen();
}

void MenuController::MultiplayerOfferDrawNo() {
    setActive(offerDrawPanel, false);
    cgChessBoard->Multiplayer_OfferDrawRefused();
}

void MenuController::openEndScreen(BattleResult result) {
    // Anything but a win or a defeat ends on the draw screen.
    result == BattleResult::Win    ? OpenWinScreen()
    : result == BattleResult::Lose ? OpenDefeatScreen()
                                   : OpenDrawScreen();
}

void MenuController::OpenDefeatScreen() {
    showEnd(defeatFlag, defeatBackground);
    cgChessBoard->playSound(Sound::Defeat_wav_mixdown);
    // Played through the other source, so the defeat sound keeps the first to itself.
    cgChessBoard->playSound(Sound::War_Cries_Clan_Calls_mixdown, cgChessBoard->audioSourceAlternative);
}

void MenuController::OpenDrawScreen() {
    showEnd(drawFlag, drawBackground);
    cgChessBoard->playSound(Sound::War_Draw);
    cgChessBoard->playSound(Sound::War_Cries_Clan_Calls_mixdown, cgChessBoard->audioSourceAlternative);
}

void MenuController::OpenWinScreen() {
    showEnd(winFlag, winBackground);
    cgChessBoard->playSound(Sound::War_Cries_Clan_Calls_mixdown);
}

void MenuController::showEnd(Ref<SceneObject> banner, Sprite back) {
    cgChessBoard->modesController->StopTurnsTimer();
    // Needed because a draw or a surrender can come from the open menu: this closes it and lifts
    // the pause.
    Back();
    CloseCharacterScreen(); // the clock runs on behind it
    setActive(offerDrawPanel, false);
    setActive(offerDrawResultPanel, false);
    setActive(banner, true);
    setActive(gameOverPanel, true);
    // Comes after CloseCharacterScreen(), which turns gameUI on; in the reverse order an entry for
    // gameUI would be shown again.
    for (const Ref<SceneObject>& hidden : objectsToHideAfterGameEnd) setActive(hidden, false);
    background->sprite = std::move(back);
    if (endReason) endReason->text = cgChessBoard->endReason;
}

} // namespace kestrava
