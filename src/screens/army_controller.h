// ArmyController: the army editor. Its cards exist only while its object is active, so a new account is given its first
// army by activating the editor, saving, and deactivating it again.
#pragma once

#include "platform/core/component.h"
#include "player/army.h"

namespace kestrava {

struct Account;
class Accounts;
class ArmyRoleHolder;
class CharacterDisplay;
class CharacterDragHandler;
class CharacterDropHolder;
class CharacterPanel;
class CharacterShower;
class MainMenuPanelSwitcher;

// Which cards to show. Each index is 0 for any, or else a member's number plus 1.
struct CardFilter {
    bool accepts(const Character& character) const;

    int roleIndex = 0;
    int classIndex = 0;
    int weaponIndex = 0;
    int minLevel = 1;
    int maxLevel = 100;
};

class ArmyController : public Component {
public:
    struct AllCharacters {
        std::vector<Character*> allAvailableCharacters; // the starting roster
        std::vector<Character*> charactersToBuy;
    };
    using Cards = std::vector<Ref<CharacterDisplay>>;

    // With the catalogue's characters.
    ArmyController();

    // ---- Characters and saving (army_controller.cpp)

    // The starting roster of that clan, then those to buy.
    std::vector<Character*> GetAllCharacters(int colorIndex) const;
    // Despite its name, gives every character of the current clan a fresh progress.
    void ShowArmySaved();
    // Saves the army as it stands. False, with nothing saved, when a square is empty or no account is current.
    bool CheckExitSaveArmy();

    void SaveArmy();
    void SaveAndExit();
    void ExitWithoutSave();
    void BackToGameButtonHandler();
    void CharacterButtonClicked();
    void ChooseCharacterToBuy(Ref<CharacterDisplay> card);
    void ConfirmCharacterBuying();

    void AddCharacterDisplay(Ref<CharacterDisplay> card);
    void RemoveCharacterDisplay(Ref<CharacterDisplay> card);

    // ---- Selecting and filtering (army_selection.cpp)

    void ReactOnCharacterClick(Ref<CharacterDragHandler> card);
    void ReactOnRoleClick(Ref<CharacterDropHolder> target);
    void UnselectAllRoles();
    void ForgotLastCharacter();

    static void ApplyFilter(const CardFilter& filter, const Cards& cards);
    void ApplyFreeCharactersFilter(const CardFilter& filter) { ApplyFilter(filter, freeCharactersDisplay); }
    void ApplyCharactersToBuyFilter(const CardFilter& filter) { ApplyFilter(filter, charactersToBuyDisplay); }
    void ClearFilters();

    std::vector<AllCharacters> allCharacters; // by clan
    Cards freeCharactersDisplay;              // the roster: owned, and in no square
    Cards charactersToBuyDisplay;
    Ref<SceneObject> freeCharactersHolder;
    Ref<SceneObject> charactersToBuyHolder;
    Ref<CharacterDisplay> characterDisplayTemplate;
    Ref<CharacterDisplay> characterToBuyDisplayTemplate;
    Ref<CharacterDropHolder> allCharactersHolder;
    std::vector<Ref<ArmyRoleHolder>> curCharacters; // the squares, in the army's order
    Ref<MainMenuPanelSwitcher> menuPanelSwitcher;
    Ref<SceneObject> notCompletedPopup;
    Ref<SceneObject> areYouWantToSaveChanges;
    Ref<SceneObject> areYouSureToBuyPopup;
    Ref<SceneObject> armySavedPopup;
    Ref<SceneObject> saveChangesPopup;
    Ref<Accounts> accounts;
    Ref<CharacterPanel> characterPanel;
    Ref<CharacterShower> characterShower;
    Ref<CharacterShower> recruitShower; // in the popup that confirms a purchase

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    std::vector<Ref<CharacterDropHolder>> squares() const;
    Ref<CharacterDragHandler> firstInRoster(const std::function<bool(const Character&)>& test) const;
    Ref<CharacterDragHandler> firstInRoster(Characters::Role role) const;
    void addRosterCard(Character& character);
    void addBuyCard(Character& character);
    // From the saved army, or else the first owned character of each square's role; or, when given, each square from
    // the character at its place there.
    void fillSquares(const std::vector<Character*>* wanted = nullptr);
    // The character of each square, or null for an empty one.
    std::vector<Character*> arrangement() const;
    void saveOwnedCharacters();

    void show(Character* character);
    void lightSquaresFor(Ref<CharacterDragHandler> card);
    // Whether that has dealt with the click.
    bool moveSelectedCard(Ref<CharacterDragHandler> clicked);

    Ref<CharacterDragHandler> _lastCharacter;
    Ref<CharacterDropHolder> _lastCharacterDropHolder;
    bool _rolesWereSelected = false;
    Ref<CharacterDisplay> _chosenCharacterToBuy;
    Army _army;
    bool saveNowButtonPressed = false;        // a save was tried since the screen opened, whatever it gave
    std::vector<Character*> _keptArrangement; // as opened or last saved: leaving it so loses nothing
    // Unsaved squares set aside while the character screen is open, for the account that made them.
    std::vector<Character*> _draft;
    const Account* _draftAccount = nullptr;
};

} // namespace kestrava
