// The army editor's cards, its saving and its buying.
#include "screens/army_controller.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "player/accounts.h"
#include "player/character_catalogue.h"
#include "player/player_data.h"
#include "screens/character_display.h"
#include "screens/character_drag_handler.h"
#include "screens/character_drop_holder.h"
#include "screens/character_panel.h"
#include "screens/character_shower.h"
#include "shell/main_menu_panel_switcher.h"

#include <algorithm>

namespace kestrava {
namespace {

bool isOwned(const Character* character) {
    return PlayerData::Account && std::ranges::count(PlayerData::Account->AvailableCharacters, character) > 0;
}

// A notice that is still showing starts its time afresh.
void showAnew(Ref<SceneObject> notice) {
    notice->setActive(false);
    notice->setActive(true);
}

} // namespace

ArmyController::ArmyController() {
    // The entries go in by clan number, so that ColorIndex can index allCharacters directly.
    const CharacterCatalogue& catalogue = CharacterCatalogue::shipped();
    for (int index = 0; index < clanCount; ++index) {
        const auto clan = static_cast<ClanName>(index);
        allCharacters.push_back({catalogue.startingRoster(clan), catalogue.toBuy(clan)});
    }
}

std::vector<Character*> ArmyController::GetAllCharacters(int colorIndex) const {
    // A negative index becomes a huge one in the cast, so at() throws for it as it does for one
    // past the last clan.
    const AllCharacters& clan = allCharacters.at(static_cast<std::size_t>(colorIndex));
    std::vector<Character*> all = clan.allAvailableCharacters;
    all.insert(all.end(), clan.charactersToBuy.begin(), clan.charactersToBuy.end());
    return all;
}

void ArmyController::ShowArmySaved() {
    // The vector is a copy but its pointers are not, so the reset reaches the very characters that
    // the cards and the account's list point to.
    for (Character* character : GetAllCharacters(PlayerData::ColorIndex)) character->resetProgress();
}

void ArmyController::onCreate() {
    std::vector<Ref<CharacterDropHolder>> targets = squares();
    // Only the squares report a move here. The roster's holder joins the targets afterwards, so
    // that taps and finished drops are handled for it as well.
    for (const auto& square : targets) square->OnMoveToHolder.add(this, &ArmyController::UnselectAllRoles);
    targets.push_back(allCharactersHolder);
    for (const auto& target : targets) {
        target->GetButton()->clicked.add(this, [this, target] { ReactOnRoleClick(target); });
        target->OnDropEnd.add(this, &ArmyController::ForgotLastCharacter);
    }
}

void ArmyController::onEnable() {
    saveNowButtonPressed = false;
    if (PlayerData::ColorIndex < 0 || PlayerData::ColorIndex >= std::ssize(allCharacters)) return;
    const AllCharacters& clan = allCharacters[PlayerData::ColorIndex];

    const auto& account = PlayerData::Account;
    // An account that owns nothing yet starts with the clan's roster. This changes only memory;
    // the characters are stored when the army is next saved.
    if (account && account->AvailableCharacters.empty()) account->AvailableCharacters = clan.allAvailableCharacters;
    const std::vector<Character*>& owned = account ? account->AvailableCharacters : clan.allAvailableCharacters;
    for (Character* character : owned) addRosterCard(*character);
    for (Character* character : clan.charactersToBuy) {
        if (!isOwned(character)) addBuyCard(*character);
    }
    // Back from the character screen, the squares are as the player left them, saved or not.
    const std::vector<Character*> draft = std::exchange(_draft, {});
    if (!draft.empty() && std::exchange(_draftAccount, nullptr) == account.get()) {
        // _keptArrangement is left alone here: the draft still counts as unsaved, so leaving asks
        // about it. The roster cards must exist by now, as fillSquares takes its cards from them.
        fillSquares(&draft);
    } else {
        fillSquares();
        _keptArrangement = arrangement();
    }

    Character* chosen = characterPanel->_curCharacter;
    show(isOwned(chosen) ? chosen : curCharacters.at(Army::king)->GetCharacter());
}

void ArmyController::onDisable() {
    saveNowButtonPressed = false;
    // Goes first, as it takes the highlight off the selected card, which must still exist then.
    ClearFilters();
    freeCharactersDisplay.clear();
    charactersToBuyDisplay.clear();
    // Wherever they are: one may be in mid-drag.
    for (const auto& card : object().getAllInTree<CharacterDisplay>(Include::Inactive)) card->object().destroyNow();
    for (const auto& popup : {notCompletedPopup, armySavedPopup, areYouSureToBuyPopup, saveChangesPopup})
        setActive(popup, false);
}

std::vector<Ref<CharacterDropHolder>> ArmyController::squares() const {
    std::vector<Ref<CharacterDropHolder>> all;
    for (const auto& link : curCharacters) all.push_back(link->object().get<CharacterDropHolder>());
    return all;
}

// Searches only cards that stand in no square, in the order in which they joined the roster, and
// gives an empty Ref when none fits.
Ref<CharacterDragHandler> ArmyController::firstInRoster(const std::function<bool(const Character&)>& test) const {
    for (const auto& card : freeCharactersDisplay) {
        if (test(*card->GetCharacter())) return card->object().get<CharacterDragHandler>();
    }
    return {};
}

Ref<CharacterDragHandler> ArmyController::firstInRoster(Characters::Role role) const {
    return firstInRoster([&](const Character& character) { return character.characterRole == role; });
}

void ArmyController::addRosterCard(Character& character) {
    const Ref<CharacterDisplay> card = copyOf(characterDisplayTemplate, freeCharactersHolder);
    card->SetupCharacterDisplay(character);
    card->onGoToTheList.add(this, &ArmyController::AddCharacterDisplay);
    card->onGoOutOfTheList.add(this, &ArmyController::RemoveCharacterDisplay);
    // The setup raises no onGoToTheList, so the first entry into the roster is made by hand; later
    // ones come through the event.
    AddCharacterDisplay(card);

    const Ref<CharacterDragHandler> handler = card->object().get<CharacterDragHandler>();
    handler->ChangeLastParent(freeCharactersHolder);
    handler->GetButton()->clicked.add(this, [this, handler] { ReactOnCharacterClick(handler); });
    handler->pickedUp.add(this, [this, handler] {
        // Forgetting turns off the squares' lights, so it has to come before the new ones are lit.
        ForgotLastCharacter();
        lightSquaresFor(handler);
    });
    handler->putDown.add(this, &ArmyController::UnselectAllRoles);
}

void ArmyController::addBuyCard(Character& character) {
    character.resetProgress(); // another account of the clan may have left its own in memory
    const Ref<CharacterDisplay> card = copyOf(characterToBuyDisplayTemplate, charactersToBuyHolder);
    card->SetupCharacterDisplay(character);
    card->object().get<Button>()->clicked.add(this, [this, card] { ChooseCharacterToBuy(card); });
    charactersToBuyDisplay.push_back(card);
}

// Takes cards from the roster one square at a time. A placed card leaves the roster, so when no
// army is saved and two squares share a role, the first gets the earliest fitting card and the
// second the next one. The place advances even when no card is found, which keeps later squares in
// step with their characters. A null in wanted matches nothing and leaves its square empty.
void ArmyController::fillSquares(const std::vector<Character*>* wanted) {
    std::size_t place = 0;
    for (const auto& square : squares()) {
        const auto isSavedHere = [&](const Character& character) {
            return character.index == PlayerData::Army->GetCharacters().at(place)->index;
        };
        const auto isWantedHere = [&](const Character& character) { return &character == wanted->at(place); };
        const auto card = wanted             ? firstInRoster(isWantedHere)
                          : PlayerData::Army ? firstInRoster(isSavedHere)
                                             : firstInRoster(square->GetRole());
        if (card) square->MoveCharacterToTheHolder(card);
        ++place;
    }
}

void ArmyController::AddCharacterDisplay(Ref<CharacterDisplay> card) {
    // Null and repeated cards are ignored. A returning card goes to the end, so firstInRoster
    // considers it last.
    if (card && std::ranges::count(freeCharactersDisplay, card) == 0) freeCharactersDisplay.push_back(card);
}

void ArmyController::RemoveCharacterDisplay(Ref<CharacterDisplay> card) {
    std::erase(freeCharactersDisplay, card);
}

std::vector<Character*> ArmyController::arrangement() const {
    std::vector<Character*> characters;
    for (const auto& square : curCharacters) characters.push_back(square->GetCharacter());
    return characters;
}

bool ArmyController::CheckExitSaveArmy() {
    std::vector<Character*> characters = arrangement();
    // An empty square refuses the save. The other notice is taken down first, so that the two do
    // not show together.
    if (std::ranges::count(characters, nullptr) > 0) {
        armySavedPopup->setActive(false);
        showAnew(notCompletedPopup);
        return false;
    }
    if (!PlayerData::Account) return false;

    notCompletedPopup->setActive(false);
    // Copied before the next line moves characters away. From here on BackToGameButtonHandler sees
    // no change.
    _keptArrangement = characters;
    _army.SetupArmy(std::move(characters));
    PlayerData::SaveArmy(_army);
    const int accountIndex = PlayerData::Account->AccountIndex;
    accounts->RemoveArmyData(accountIndex, false);
    // Saving the army saves the owned characters too: with their old keys gone first, that leaves what saving them
    // once more would, and each character's file is written once fewer.
    accounts->RemoveAvailableCharactersData(accountIndex, false);
    accounts->SaveArmy(*PlayerData::Account);
    return true;
}

// Removes the old entries before writing the present ones. Callers check first that an account is
// current, as it is used here without a test.
void ArmyController::saveOwnedCharacters() {
    accounts->RemoveAvailableCharactersData(PlayerData::Account->AccountIndex, false);
    accounts->SaveAvailableCharacters(*PlayerData::Account);
}

void ArmyController::SaveArmy() {
    saveNowButtonPressed = true;
    if (CheckExitSaveArmy()) showAnew(armySavedPopup);
}

void ArmyController::SaveAndExit() {
    saveNowButtonPressed = true;
    setActive(areYouWantToSaveChanges, false);
    if (CheckExitSaveArmy()) menuPanelSwitcher->BackToMainScreen();
}

void ArmyController::ExitWithoutSave() {
    saveNowButtonPressed = false;
    // Nothing needs undoing, since moves touch only the cards and onEnable deals those out afresh.
    saveChangesPopup->setActive(false);
    menuPanelSwitcher->BackToMainScreen();
}

// Asks whenever a change would be lost, also after a save that was refused. Hiring saves at once.
void ArmyController::BackToGameButtonHandler() {
    saveNowButtonPressed = false;
    // Compares the characters square by square, so two cards swapped and swapped back count as no
    // change and the player leaves without being asked.
    if (arrangement() == _keptArrangement) return ExitWithoutSave();
    saveChangesPopup->setActive(true);
}

// The character screen takes the editor's place, whose cards go with it: what the save refused is set aside until
// the player comes back.
void ArmyController::CharacterButtonClicked() {
    saveNowButtonPressed = true;
    // Read before OpenPanel, because onDisable destroys the cards that arrangement() looks at.
    // After a successful save it stays empty, and so does the draft, which makes onEnable fill the
    // squares from the saved army.
    std::vector<Character*> unsaved;
    if (!CheckExitSaveArmy() && arrangement() != _keptArrangement) unsaved = arrangement();
    menuPanelSwitcher->OpenPanel(characterPanel->object());
    if (object().active()) return; // the screen has no character to show, and did not open
    _draft = std::move(unsaved);
    _draftAccount = PlayerData::Account.get();
}

void ArmyController::ChooseCharacterToBuy(Ref<CharacterDisplay> card) {
    _chosenCharacterToBuy = card;
    recruitShower->ShowCurFigure(card->GetCharacter());
    areYouSureToBuyPopup->setActive(true);
}

void ArmyController::ConfirmCharacterBuying() {
    areYouSureToBuyPopup->setActive(false);
    if (!_chosenCharacterToBuy) return;
    // Taken before the card is destroyed. The reference stays good, as the card only points to its
    // character.
    Character& recruit = *_chosenCharacterToBuy->GetCharacter();
    std::erase(charactersToBuyDisplay, _chosenCharacterToBuy);
    _chosenCharacterToBuy->object().destroyNow();

    addRosterCard(recruit);
    PlayerData::AddNewCharacter(&recruit);
    // Hiring is stored apart from the squares, so _keptArrangement need not change.
    if (PlayerData::Account) saveOwnedCharacters();
}

} // namespace kestrava
