// The menu's list of accounts: one row each, of which one is chosen and one is the current account's.
#pragma once

#include "player/accounts.h"

namespace kestrava {

class AuthorizationSystem;
class AvatarDisplay;
class Button;
class Image;
class MainMenuPanelSwitcher;
class Text;

class AccountButton : public Component {
public:
    void SetAccountButton(AccountPtr shown);
    void SelectCurrent();
    void UnselectPrevious();
    Ref<Button> GetButton() const { return button; }
    const AccountPtr& account() const { return shownAccount; }

    Ref<Image> background;
    Ref<AvatarDisplay> icon;
    Ref<Text> nameText;
    Ref<Text> hash;
    Ref<Button> button;

private:
    void onEnable() override;

    AccountPtr shownAccount;
};

class AccountSwitcher : public Component {
public:
    // The account store calls these; everyone else goes through it.
    void CreateAllButtons(const std::vector<AccountPtr>& accounts);
    Ref<AccountButton> CreateAccountButton(const AccountPtr& account);
    void AddAccount(const AccountPtr& account);
    AccountPtr SwitchAccount();
    void DeleteAccount();
    void forgetAll();

    // Highlights the account's row, as a tap on it does.
    void choose(const AccountPtr& account);
    // Highlights the current account's row again, so that a list opened anew starts from who is playing and not
    // from a row that was tapped and left without switching.
    void chooseCurrent();
    // True, with the popup that says so, when the device has no room for another account.
    bool refusesAnother();

    void OpenAccountCreationPanel();
    void OpenAccountScreen();
    void SetupCurAccountInfo(const Account& account);
    AccountPtr GetCurAccount() const { return _lastAccount; }

    Ref<AccountButton> accountButtonTemplate;
    Ref<SceneObject> buttonHolder;
    Ref<SceneObject> accountPanel;
    Ref<SceneObject> accountSwitchingPopup;
    Ref<SceneObject> youHaveTooMuchAccountPopup;
    Ref<AuthorizationSystem> authorizationSystem;
    Ref<MainMenuPanelSwitcher> mainMenuPanelSwitcher;
    Ref<Text> accountName;
    Ref<Text> clanName;
    Ref<Image> switchButtonImage;
    Event<const AccountPtr&> accountSwitched;
    Event<> lastAccountGone;

private:
    void startAuthorization();
    Ref<AccountButton> rowOf(const AccountPtr& account) const;

    std::vector<Ref<AccountButton>> _accountButtons;
    Ref<AccountButton> _lastAccountButton; // the chosen row
    AccountPtr _curAccount;                // its account
    static inline AccountPtr _lastAccount; // the current account
    static const bool forgotten;           // with the world
};

} // namespace kestrava
