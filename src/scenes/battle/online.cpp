// What an online match adds to a battle scene: the calls' view on the board, the search, the notice of a lost line and
// the draw offers between the players.
#include "match/game_manager.h"
#include "match/menu_controller.h"
#include "online/network_manager.h"
#include "platform/realtime/remote_call_view.h"
#include "scenes/battle/battle.h"
#include "shell/scene_changer.h"

namespace kestrava {
namespace {

// Builds the online layer of a battle scene: notices on the canvas that start hidden, with their
// panels and texts stored in the NetworkManager or MenuController, whose methods their buttons
// call. addOnline creates the network manager, stores it in battle.network and joins it to the
// board, the game manager and the interface. Only then does it run the three builders, since two
// of them fetch the manager from battle.network. The helper below puts a SceneChangerUI on the
// button itself, so the click has its receiver on the same object.
void leadsToMainMenu(const Panel& button) {
    button.onClick(button.add<SceneChangerUI>(), &SceneChangerUI::ChangeScene);
}

void addLookingPanel(const Battle& battle) {
    const Ref<NetworkManager> network = battle.network;
    const Panel popup = battle.canvas.popup("Looking for an opponent", 900).named("Search").hidden();
    network->looking_random_player_panel = popup;
    const Panel mark = popup.row();
    mark.spacer();
    mark.icon("online", 96);
    mark.spacer();
    popup.text("A warrior of another clan, at this place and on this clock, will be found for you.")
        .align(Anchor::center);
    popup.note("The battle begins as soon as one is ready.").align(Anchor::center);
    network->searchTime = popup.text("Searching… 0:00").named("Search time").font(Font::Bold).align(Anchor::center);
    const Panel buttons = popup.row().padding({0, 18, 0, 0});
    buttons.spacer();
    // Escape is bound to this button, so the key and the click both end in CancelSearch.
    buttons.button("Cancel").withIcon("close").shortcut(Key::Escape).onClick(network, &NetworkManager::CancelSearch);
    buttons.spacer();
}

void addLostLinePanel(const Battle& battle) {
    const Ref<NetworkManager> network = battle.network;
    const Panel popup = battle.canvas.popup("Connection", 900).named("Connection").hidden();
    network->disconnect_player_panel = popup;
    network->disconnectNotice = popup.text({}).align(Anchor::center);
    // Held by the manager apart from the notice above, so this promise can be shown or hidden
    // without touching the notice's own text.
    network->reconnectingMark =
        popup.note("The battle goes on from where it was once the line is back.").align(Anchor::center);
    const Panel buttons = popup.row().padding({0, 18, 0, 0});
    buttons.spacer();
    leadsToMainMenu(buttons.button("Main menu").withIcon("home"));
    // Hidden separately inside the hidden popup: showing the popup brings up the main menu button
    // alone, and this one has to be switched on for itself.
    network->searchAgainButton = buttons.button("Try again", Tone::Red)
                                     .withIcon("online")
                                     .hidden()
                                     .onClick(network, &NetworkManager::SearchAgain);
    buttons.spacer();

    // The opponent's absence covers no square: the player's own clock may be running. It stands where the draw
    // notices do, below the tools on the left, clear of the board in every view.
    const Panel banner = battle.canvas.column(0)
                             .named("Opponent away")
                             .background("card_ink")
                             .at(Anchor::topLeft, {24, -336})
                             .width(400)
                             .fitHeight()
                             .padding({20, 10, 20, 12})
                             .hidden();
    network->opponentAwayBanner = banner;
    network->opponentAwayNotice = banner.note({}).align(Anchor::center);
    const Panel choice = banner.row().padding({0, 8, 0, 0});
    choice.spacer();
    // Calls the same SearchAgain as the button in the popup, but has a field of its own because
    // banner and popup are shown independently.
    network->awayTryAgainButton = choice.button("Try again", Tone::Red)
                                      .withIcon("online")
                                      .hidden()
                                      .onClick(network, &NetworkManager::SearchAgain);
    choice.spacer();
}

// Below the tools on the left, clear of the board in every view. Neither notice stops the player's taps on the board,
// so an offer never keeps the player to move from moving.
Panel addDrawNotice(const Battle& battle, std::string name) {
    // Offsets count upwards, so 336 units below the top edge are passed as -336. The banner for an
    // absent opponent uses the same corner and width, so move both together.
    constexpr float margin = 24, top = 336, width = 400;
    // The tone belongs to the returned handle, so the callers' texts and buttons are made for
    // paper while the canvas keeps its own tone.
    const Panel card = battle.canvas.column(10).named(std::move(name)).background("card_paper").on(Tone::Paper);
    return card.at(Anchor::topLeft, {margin, -top}).width(width).fitHeight().padding({28, 22, 28, 26}).hidden();
}

// The offer and the refusal are two separate cards in one spot, each reached by the menu
// controller through its own field.
void addDrawOffers(const Battle& battle) {
    MenuController& menu = *battle.menu;
    const Panel offer = addDrawNotice(battle, "Draw offer");
    menu.offerDrawPanel = offer;
    offer.heading("Draw offered").oneLine();
    offer.note("Your opponent offers to end this battle with no victor.").color(Theme::ink);
    const Panel answers = offer.row().padding({0, 8, 0, 0});
    answers.button("Refuse").fillWidth().onClick(battle.menu, &MenuController::MultiplayerOfferDrawNo);
    answers.button("Accept", Tone::Red).fillWidth().onClick(battle.menu, &MenuController::MultiplayerOfferDrawYes);

    const Panel refused = addDrawNotice(battle, "Draw refused");
    menu.offerDrawResultPanel = refused;
    refused.heading("Draw refused").oneLine();
    refused.text("Your opponent fights on.");
    refused.note("You may offer again after your next move.");
    refused.button("Back to battle", Tone::Red)
        .withIcon("battle")
        .onClick(battle.menu, &MenuController::CloseMultiplayerDrawRefusedScreen);
}

} // namespace

// Reads battle.board and battle.manager at once, so the builders that set them must have run
// before.
void addOnline(Battle& battle, int sceneNumber) {
    battle.board->remoteCallView = battle.board->object().add<RemoteCallView>();
    const Ref<NetworkManager> network = battle.network = battle.logic->add<NetworkManager>();
    battle.board->networkManager = battle.manager->networkManager = network;
    network->game_manager = battle.manager;
    network->board = battle.board;
    network->environment_scene_id = sceneNumber;
    network->persistenceEnabled = true;
    network->matchInterface = battle.gameUI;
    // This listener is attached in offline battles too, hence the test before leaving a room. It
    // captures the references themselves, because the Battle record is a local of the scene's
    // builder and is gone by the time a battle ends.
    battle.board->battleEnded.add(network, [network, board = battle.board](BattleResult) {
        if (board->online()) network->LeaveRoom();
    });

    addLookingPanel(battle);
    addLostLinePanel(battle);
    addDrawOffers(battle);
}

} // namespace kestrava
