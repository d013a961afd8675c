/*
 * Puts the main menu together. buildMainMenu reads the pictures, creates the services and the
 * landscape, and gathers the shared parts in one MenuScene, which it passes from builder to
 * builder. Each builder hangs its panels on the shared canvases and connects them to the
 * components, and some leave a field behind that a later one reads, so the order of the calls
 * matters. The page, notice and confirmation helpers give those screens and popups the same frame
 * and the same ways out.
 */
#include "scenes/menu/menu_scene.h"

#include "online/unsettled_battle.h"
#include "platform/assets/texture.h"
#include "platform/core/process.h"
#include "platform/render/camera.h"
#include "player/account_creator.h"
#include "player/account_switcher.h"
#include "player/achievement_manager.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "scenes/army/army_screen.h"
#include "scenes/developer_overlay.h"
#include "scenes/places.h"
#include "scenes/sound_logic.h"
#include "shell/look_widgets.h"
#include "shell/main_menu_panel_switcher.h"
#include "shell/scene_changer.h"
#include "shell/start_up.h"

namespace kestrava {
namespace {

// A bank is five copies of one picture side by side, moved by a FogMover that holds their
// transforms.
void addFogBank(Panel canvas, const std::string& key, float rise, float alpha, float speed) {
    const Panel bank = canvas.box("Fog").at(Anchor::bottom, {0, rise});
    const Ref<FogMover> mover = bank.add<FogMover>();
    mover->fogSpeed = speed;
    // A strip jumps from the far right to the far left, so the row must be a good deal wider than any screen.
    for (int place = -2; place < 3; ++place) {
        const Panel strip = bank.image(key).color({1, 0.96f, 0.92f, alpha});
        // The places run from -2 to 2, so a strip 1000 wide would stand at -2000, -1000, 0, 1000
        // and 2000, centred on the screen with no gap between neighbours.
        mover->childFogTransforms.push_back(strip.at(Anchor::bottom, {strip.get<Rect>()->size.x * place, 0}));
    }
}

// The three banks go from high, thin and slow to low, dense and fast, which gives the fog depth.
// Their canvas has order -1 and so lies behind the menu. The camera is returned because the army
// screens need it.
Ref<Camera> addLandscape() {
    const Ref<Camera> camera = addPlace(PlaceName::Menu).viewpoint->add<Camera>();
    const Panel air = Panel::canvas("Air", -1);
    addFogBank(air, "fog/0", 90, 0.22f, 7);
    addFogBank(air, "fog/1", -50, 0.3f, 14);
    addFogBank(air, "fog/2", -150, 0.4f, 24);
    air.image("vignette").stretch().color({1, 1, 1, 0.4f});
    return camera;
}

// In the order in which they must be created: the store is wiped before anything reads it.
Ref<SceneObject> addServices() {
    const Ref<SceneObject> services = SceneObject::create("Services");
    services->add<FirstRunCleaner>();
    services->add<GameSettingsSetup>();
    services->add<Accounts>()->characters = CharacterCatalogue::shipped().all();
    services->add<AchievementManager>();
    // A battle whose end this device has not learnt yet is settled now.
    services->add<BattleSettler>();
    // The items service is given the Accounts component, which must therefore have been added
    // above.
    services->addChild("Items")->add<ItemsService>()->accounts = services->get<Accounts>();
    services->addChild("Bindings")->add<BootstrapInstaller>()->itemsContainer = std::make_shared<ItemsContainer>();
    // The place cards of the battle screen refer to scenes by these keys, so a place added there
    // needs its entry here too.
    SceneObject::create("SceneChanger")->add<SceneChanger>()->scenes = {{SceneName::MainMenu, "MainMenu"},
                                                                        {SceneName::GameBeach, "GameBeach"},
                                                                        {SceneName::GameYard, "GameYard"},
                                                                        {SceneName::GameRoom, "GameRoom"}};
    return services;
}

} // namespace

Panel addMenuPage(Panel parent, std::string name, std::string title) {
    const Panel page = parent.screen(std::move(name)).hidden();
    page.dim(0.35f);
    page.header(std::move(title));
    return page;
}

// The title serves twice: "Options" names the object "Options screen" and is also written in the
// header. Going back hides this screen itself and then asks the switcher for the main one.
Panel MenuScene::screen(const std::string& title) const {
    const Panel made = addMenuPage(canvas, title + " screen", title);
    made.backButton().closes(made).onClick(panels, &MainMenuPanelSwitcher::BackToMainScreen);
    return made;
}

Panel MenuScene::notice(std::string title, std::string message) const {
    const Panel popup = popups.popup(std::move(title), 900).hidden();
    popup.text(std::move(message)).align(Anchor::center).fitHeight(110);
    // A notice has no close button of its own, so Escape is given to "OK".
    popup.button("OK", Tone::Red).shortcut(Key::Escape).closes(popup);
    return popup;
}

Confirmation MenuScene::confirmation(std::string title, std::string question, std::string yes) const {
    Confirmation asking = popups.confirmation(std::move(title), std::move(question), std::move(yes));
    // The shortcut of "no" is cleared so that Escape belongs to the close button alone and is not
    // answered twice.
    asking.no.get<Button>()->shortcut.reset();
    asking.popup.closeButton();
    return asking;
}

void buildMainMenu() {
    // The screens below ask for their pictures one by one; reading them side by side first shows the menu sooner.
    // The large pictures of a battle's end come last, since the menu shows none of them at first.
    for (const char* part : {" fog", "", " places", " icons", " slots", " resources", " rewards", " tiers", " flags",
                             " results", " joystick", " weapons", " end"}) {
        // The space that begins a part belongs to the label: " fog" gives "interface fog", while
        // the empty part gives plain "interface".
        Assets::preload<Texture>(Assets::keysWithLabel(std::string("interface") + part));
    }
    const Ref<SceneObject> services = addServices();
    const Ref<Camera> camera = addLandscape();
    // Initialisers run in the order written. Accounts is fetched because addServices has already
    // made it, while the panel switcher and the account switcher are added here. The popups'
    // canvas has order 100, which keeps it above the screens.
    MenuScene menu{.canvas = Panel::canvas("Menu"),
                   .popups = Panel::canvas("Menu popups", 100),
                   .sound = addSoundLogic("sounds/menu_theme"),
                   .panels = services->add<MainMenuPanelSwitcher>(),
                   .accounts = services->get<Accounts>(),
                   .accountSwitcher = services->add<AccountSwitcher>()};
    // The components are linked to one another before any screen is built, so a builder can rely
    // on these links.
    menu.accounts->accountSwitcher = menu.accountSwitcher;
    menu.accountSwitcher->mainMenuPanelSwitcher = menu.panels;
    menu.panels->mainMenuScreen = menu.canvas.screen("Main screen");

    // The order of these calls carries data. The form comes first, since the next line writes to
    // it and later buttons call it. The options screen and the account switcher come before the
    // main screen, which reads both, and the switcher also before the profile, which opens its
    // popup.
    buildAccountForm(menu);
    menu.accountForm->armyController = buildArmyScreens(menu.canvas, menu.panels, menu.accounts, camera);
    buildBattleScreen(menu);
    buildOptionsScreen(menu);
    buildAccountSwitcher(menu);
    buildProfileScreen(menu);
    buildMainScreen(menu);
    if (developerMode()) {
        buildMeshTester(menu);
        addDeveloperOverlay();
    }
    buildSignIn(menu);
}

} // namespace kestrava
