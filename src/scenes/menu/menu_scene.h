// The scene "MainMenu": what its screens share, and the functions that build them.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

class AccountCreator;
class AccountSwitcher;
class Accounts;
class AvatarListGenerator;
class ClanChooser;
class MainMenuPanelSwitcher;
class SoundManager;

// The components exist before any screen is built, so a builder may hand them out and fill in their fields.
struct MenuScene {
    Panel canvas; // holds the screens, which `panels` shows one at a time
    Panel popups; // lies over all of them
    Ref<SoundManager> sound;
    Ref<MainMenuPanelSwitcher> panels;
    Ref<Accounts> accounts;
    Ref<AccountSwitcher> accountSwitcher;

    // Set by the builders below.
    Ref<AccountCreator> accountForm; // begin() leads to an account without a server
    Ref<SceneObject> optionsScreen;
    Ref<SceneObject> profilePage;
    Ref<AvatarListGenerator> avatarPage; // beside the profile page, to which it returns

    // A hidden screen with a title and a way back to the main screen.
    Panel screen(const std::string& title) const;
    // A hidden popup that says one thing.
    Panel notice(std::string title, std::string message) const;
    // A hidden popup that asks first. Its close button, which Escape presses, does what "Cancel" does.
    Confirmation confirmation(std::string title, std::string question, std::string yes) const;
};

void buildMainMenu();

void buildAccountForm(MenuScene& menu);
void buildMainScreen(MenuScene& menu);
void buildBattleScreen(MenuScene& menu);
void buildOptionsScreen(MenuScene& menu);
void buildProfileScreen(MenuScene& menu);
void buildAccountSwitcher(MenuScene& menu);
void buildMeshTester(MenuScene& menu);
void buildSignIn(MenuScene& menu); // last: it refers to the others

// Hidden pages that cover their parent. The first two have no way back of their own.
Panel addMenuPage(Panel parent, std::string name, std::string title);
Ref<ClanChooser> buildClanPage(Panel parent);
Ref<AvatarListGenerator> buildAvatarPage(Panel parent, Ref<SceneObject> previousPage);

} // namespace kestrava
