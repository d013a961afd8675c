/*
 * Runs the form for a new account, from the choice of clan to the saved result. While the form is
 * open, the chosen clan lives in the shared PlayerData::ColorIndex, not in the form, so cancelling
 * has to restore it. Saving first checks the fields, then creates the account, makes it the
 * current player, runs the army editor once for it, stores it and switches to it. The form is
 * emptied only after all of that.
 */
#include "player/account_creator.h"

#include "backend/error_controller_ui.h"
#include "platform/core/game_clock.h"
#include "platform/core/scene_object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "player/account_switcher.h"
#include "player/player_data.h"
#include "screens/army_controller.h"
#include "shell/main_menu_panel_switcher.h"
#include "wire/names.h"

namespace kestrava {
namespace {

// Removes spaces only, not tabs or line breaks; text of nothing but spaces becomes empty.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

} // namespace

Routine setUpNewAccount(AccountPtr account, Ref<Accounts> accounts, Ref<ArmyController> armyController) {
    PlayerData::Account = account;
    // Drops the previous player's army before the editor opens for the new account.
    PlayerData::Army.reset();
    PlayerData::ColorIndex = account->ColorIndex;
    co_await nextFrame();
    // The editor fills its squares as it opens, so it is closed again before a frame can show it.
    armyController->object().setActive(true);
    armyController->ShowArmySaved();
    armyController->CheckExitSaveArmy();
    armyController->object().setActive(false);
    // The account is stored after the editor has run and before the switch.
    Accounts::LocalSaveAccount(*account);
    accounts->SwitchAccount();
}

void AccountCreator::begin() {
    // On a refusal the switching popup stays open.
    if (accounts->accountSwitcher->refusesAnother()) return;
    accounts->accountSwitcher->accountSwitchingPopup->setActive(false);
    ChooseArmy();
}

void AccountCreator::cancel() {
    // The clan page writes its choice straight into the player's colour.
    PlayerData::ColorIndex = PlayerData::Account ? PlayerData::Account->ColorIndex : -1;
    mainMenuPanelSwitcher->BackToMainScreen();
}

void AccountCreator::chooseClan(int position) {
    select_clan->selectSilently(position);
    // Position 0 is the entry for no choice and becomes -1; position 1 becomes clan 0.
    PlayerData::ColorIndex = position - 1;
    showClan();
}

// An index below -1, or of clanCount or more, leaves the picture and name as they were.
void AccountCreator::showClan() {
    if (PlayerData::ColorIndex == -1) {
        clanBackground->sprite = blackBack;
        clanName->text = "NO CLAN";
    } else if (PlayerData::ColorIndex >= 0 && PlayerData::ColorIndex < clanCount) {
        clanBackground->sprite = redBlack;
        clanName->text = PlayerData::Clan() + " CLAN";
    }
}

void AccountCreator::ChooseArmy() {
    mainMenuPanelSwitcher->OpenPanel(clanChooserPanel);
}

// Gives nothing while any part is at position 0, or when the date does not exist, such as 31
// April. The month is taken from its position, so the list must start with January at 1; the day
// and year are read from their texts, which must be numbers.
std::optional<Date> AccountCreator::birthDate() const {
    if (select_day->selected() == 0 || select_month->selected() == 0 || select_year->selected() == 0) return {};
    const auto date = std::chrono::year(std::stoi(select_year->selectedText())) / select_month->selected() /
                      std::stoi(select_day->selectedText());
    return date.ok() ? std::optional<Date>(date) : std::nullopt;
}

bool AccountCreator::AgeCheck() const {
    using namespace std::chrono;
    const std::optional<Date> born = birthDate();
    const year_month_day today(floor<days>(GameClock::localTime()));
    // Compares calendar dates, so the birthday itself already counts. If the minimum were 13, on
    // 10 May 2024 a birth on 10 May 2011 would pass and one on 11 May would not.
    return born && year_month_day(*born) <= today - years(min_Restricted_Age);
}

void AccountCreator::OpenAgeRestrictedArea() {
    ageRestrictedArea->setActive(true);
}

// The checks run in order and stop at the first that fails, so the player sees one message at a
// time.
void AccountCreator::SaveAccountInfo() {
    if (saving) return;
    // An impossible date counts as a missing field and brings up the same popup.
    const bool filled = !trimmed(select_name->text()).empty() && !trimmed(select_email->text()).empty() &&
                        select_clan->selected() != 0 && birthDate();
    if (!filled) return notAllFieldsAreFilled->setActive(true);
    // Opponents see the name, and draw it with the same fonts.
    if (const std::string fault = wire::nameFault(trimmed(select_name->text())); !fault.empty())
        return showToast(fault, ErrorColor::Red);
    if (PlayerData::ColorIndex == -1) return chooseClanPopup->setActive(true);
    if (!AgeCheck()) return OpenAgeRestrictedArea();
    accounts->startRoutine(save()); // the store outlasts the form, so an account is never left half made
}

// Reads the fields again, and relies on SaveAccountInfo having found a valid birth date just
// before.
Routine AccountCreator::save() {
    const AccountPtr account = accounts->CreateAccount({.ColorIndex = PlayerData::ColorIndex,
                                                        .PlayerName = trimmed(select_name->text()),
                                                        .Email = trimmed(select_email->text()),
                                                        .Clan = PlayerData::Clan(),
                                                        .BirthDate = *birthDate(),
                                                        .AvatarId = PlayerData::avatarId});
    // Without an account the form keeps its entries and the flag stays unset, so the player can
    // try again.
    if (!account) co_return;
    PlayerData::birth_date = account->BirthDate;
    // Blocks a second save during the frames that the setup waits.
    saving = true;
    co_await setUpNewAccount(account, accounts, armyController);
    saving = false;
    clearFields();
    // Raised last, so listeners find the setup finished and the form empty.
    accountCreated.raise();
}

void AccountCreator::clearFields() {
    for (const Ref<TextField>& field : {select_name, select_email}) field->setText({});
    // Position 0 is what birthDate takes as not chosen.
    for (const Ref<Dropdown>& part : {select_day, select_month, select_year}) part->select(0);
}

} // namespace kestrava
