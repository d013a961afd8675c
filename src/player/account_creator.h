// AccountCreator: the form that makes an account on this device alone, with no server.
#pragma once

#include "platform/assets/texture.h"
#include "player/accounts.h"

namespace kestrava {

class ArmyController;
class Dropdown;
class Image;
class MainMenuPanelSwitcher;
class Text;
class TextField;

// Gives an account fresh from Accounts::CreateAccount its characters and its first army, saves it and switches to it.
Routine setUpNewAccount(AccountPtr account, Ref<Accounts> accounts, Ref<ArmyController> armyController);

class AccountCreator : public Component {
public:
    // Leads a player into the form by way of the clan page, unless the device has no room for another account.
    void begin();
    // Back to the main screen, with the current account as it was.
    void cancel();
    // Takes that position of the clan drop-down, 0 for none, as the player's clan.
    void chooseClan(int position);

    void SaveAccountInfo();
    void ChooseArmy();
    bool AgeCheck() const;
    void OpenAgeRestrictedArea();

    Ref<TextField> select_name;
    Ref<TextField> select_email;
    Ref<Dropdown> select_day; // position 0 of each is the empty choice
    Ref<Dropdown> select_month;
    Ref<Dropdown> select_year;
    Ref<Dropdown> select_clan;
    Ref<SceneObject> ageRestrictedArea;
    Ref<SceneObject> notAllFieldsAreFilled;
    int min_Restricted_Age = 18;
    Ref<SceneObject> chooseClanPopup;
    Ref<SceneObject> clanChooserPanel;
    Ref<Accounts> accounts;
    Ref<Image> clanBackground;
    Ref<Text> clanName;
    Sprite blackBack;
    Sprite redBlack;
    Ref<MainMenuPanelSwitcher> mainMenuPanelSwitcher;
    Ref<ArmyController> armyController;
    Event<> accountCreated;

private:
    void onEnable() override { showClan(); }
    void showClan();
    // None while a part is missing, and for a day that the month does not have.
    std::optional<Date> birthDate() const;
    Routine save();
    void clearFields();

    bool saving = false;
};

} // namespace kestrava
