// The main screen. Until the device has an account, the ways into the game say how to make one.
#include "player/account_creator.h"
#include "player/account_switcher.h"
#include "player/player_data.h"
#include "player/profile_views.h"
#include "scenes/menu/avatar_picture.h"
#include "scenes/menu/menu_scene.h"
#include "shell/main_menu_panel_switcher.h"
#include "shell/panel_widgets.h"
#include "shell/start_up.h"

namespace kestrava {
namespace {

// The row of large buttons, which stands on the lake.
Panel addEntries(Panel screen, std::string name) {
    // The row grows from the middle of the lower edge, so it stays centred when an entry is shown
    // or hidden.
    return screen.row(28).named(std::move(name)).at(Anchor::bottom, {0, 64});
}

Panel addEntry(Panel row, std::string label, const std::string& icon) {
    return row.button(std::move(label)).size(360, 112).textSize(42).withIcon(icon);
}

Panel addLeadingEntry(Panel row, std::string label) {
    return row.button(std::move(label), Tone::Red).size(500, 156).font(Font::Brush).textSize(92);
}

// The avatar and the name of the current account, on a card that opens the account switcher. The
// popup is read from the switcher while the card is being built, so buildAccountSwitcher must have
// run before.
Panel addPlayerCard(Panel screen, const MenuScene& menu) {
    const Panel card = screen.card().named("Player").at(Anchor::topRight, {-Theme::screenMargin, -32}).padding(16);
    addAvatarPicture(card, 104);
    const Panel words = card.column(0).width(270);
    card.add<PlayerNameDisplay>()->playerName = words.text({}).font(Font::Bold).oneLine();
    words.note("Switch account");
    return card.tappable().opens(menu.accountSwitcher->accountSwitchingPopup);
}

// The popup is only built and handed over here. The panel switcher keeps it, and "Create account"
// starts the same form as "New account" in the account switcher.
void buildNoAccountPopup(const MenuScene& menu) {
    const Confirmation asking =
        menu.confirmation("No account", "An army needs a commander. Make an account first.", "Create account");
    asking.yes.onClick(menu.accountForm, &AccountCreator::begin);
    menu.panels->dontHaveAccountPopup = asking.popup;
}

// Made like the popup above, but its button leads to the army editor, where the empty squares can
// be filled.
void buildNoArmyPopup(const MenuScene& menu) {
    const Confirmation asking = menu.confirmation(
        "Army not ready",
        "Some squares of your army stand empty. Fill every one in the army editor before you go to battle.",
        "Open army");
    asking.yes.onClick(menu.panels, &MainMenuPanelSwitcher::GoToTheArmyScreen);
    menu.panels->noArmyPopup = asking.popup;
}

} // namespace

// Fills the screen that buildMainMenu has already created. It reads the options screen and the
// account popup from the menu, so the builders that set those must run earlier.
void buildMainScreen(MenuScene& menu) {
    const Panel screen(menu.panels->mainMenuScreen);
    screen.picture({800, 320}, Theme::sprite("logo")).at(Anchor::top, {0, -12});
    // The two references are captured by value. The MenuScene is a local of buildMainMenu and is
    // gone by the time the button is pressed.
    const auto openOptions = [panels = menu.panels, options = menu.optionsScreen] { panels->OpenPanel(options); };

    // Without an account the army and the battle say how to get one, and the third entry signs in.
    const Panel entries = addEntries(screen, "Entries");
    addEntry(entries, "Army", "army").onClick(menu.panels, &MainMenuPanelSwitcher::GoToTheArmyScreen);
    addLeadingEntry(entries, "Battle").onClick(menu.panels, &MainMenuPanelSwitcher::GoToBattleScreen);
    // Profile and "Sign in" share one handler and one place in the row. showAccount below shows
    // one of them at a time, so the row has three entries either way.
    const Panel profile = addEntry(entries, "Profile", "person");
    profile.onClick(menu.accountSwitcher, &AccountSwitcher::OpenAccountScreen);
    const Panel signIn = addEntry(entries, "Sign in", "online");
    signIn.onClick(menu.accountSwitcher, &AccountSwitcher::OpenAccountScreen);
    const Panel options = screen.iconButton("settings", "Options").at(Anchor::bottomLeft, {Theme::screenMargin, 32});
    options.onClick(menu.panels, openOptions);

    const Panel player = addPlayerCard(screen, menu);
    const Panel quit = screen.iconButton("exit", "Quit").at(Anchor::bottomRight, {-Theme::screenMargin, 32});
    const Confirmation leaving = menu.confirmation("Leave Kestrava?", "Your progress is saved.", "Leave");
    // The component that quits sits on the quit button, but only the popup's "Leave" calls it. The
    // button itself just opens the question.
    leaving.yes.onClick(quit.add<ExitGameUI>(), &ExitGameUI::OnButtonClicked);
    quit.opens(leaving.popup);
    buildNoAccountPopup(menu);
    buildNoArmyPopup(menu);

    // Brings the screen in line with the account, if there is one. It copies the panels it uses,
    // because it is called long after this function has returned.
    const auto showAccount = [=] {
        const bool hasAccount = PlayerData::Account != nullptr;
        setActive(profile, hasAccount);
        setActive(signIn, !hasAccount);
        // After a switch from one account to another hasAccount is true both times. Turning on a
        // card that is already on would change nothing, and the old name and face would stay.
        setActive(player, false); // it reads the account as it appears
        setActive(player, hasAccount);
    };
    const Ref<DefaultEventListener> life = screen.add<DefaultEventListener>();
    // Appearing covers a return from another screen. The subscriptions to `switched` and
    // `lastAccountGone` below cover a change made in a popup while this screen is already showing.
    life->enabledEvent.add(life, showAccount);
    life->firstFrameEvent.add(life, [quit] { setActive(quit, true); }); // unlike a phone, a desktop has a use for it
    menu.accounts->switched.add(life, showAccount);
    menu.accountSwitcher->lastAccountGone.add(life, showAccount);
    // When the last account is gone, the screens that describe an account have nothing to show, so
    // the player is also taken back here.
    menu.accountSwitcher->lastAccountGone.add(menu.panels, &MainMenuPanelSwitcher::BackToMainScreen);
}

} // namespace kestrava
