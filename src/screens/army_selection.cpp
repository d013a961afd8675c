// Moving the army editor's cards by taps, and filtering its lists.
#include "platform/core/scene_object.h"
#include "screens/army_controller.h"
#include "screens/character_display.h"
#include "screens/character_drag_handler.h"
#include "screens/character_drop_holder.h"
#include "screens/character_panel.h"
#include "screens/character_shower.h"

namespace kestrava {
namespace {

template <class Enum>
int filterIndexOf(Enum member) {
    return static_cast<int>(member) + 1;
}

bool standsInSquare(Ref<CharacterDragHandler> card) {
    return card->GetCharacterDisplay()->IsInHolder();
}

} // namespace

// A roleIndex of 3 accepts only the role numbered 2, and 0 skips that test. Both level limits are
// inclusive.
bool CardFilter::accepts(const Character& character) const {
    const auto matches = [](int index, auto member) { return index == 0 || index == filterIndexOf(member); };
    const int level = character.characterProgress.Level;
    return matches(roleIndex, character.characterRole) && matches(classIndex, character.characterClass) &&
           matches(weaponIndex, character.characterWeapon) && minLevel <= level && level <= maxLevel;
}

void ArmyController::ApplyFilter(const CardFilter& filter, const Cards& cards) {
    for (const auto& card : cards) {
        // Hides cards without taking them off their list, so firstInRoster can still pick a hidden
        // one, and TurnToSquareView has to activate it.
        if (card) card->object().setActive(filter.accepts(*card->GetCharacter()));
    }
}

void ArmyController::ClearFilters() {
    ApplyFreeCharactersFilter({});
    ApplyCharactersToBuyFilter({});
    ForgotLastCharacter();
}

void ArmyController::ForgotLastCharacter() {
    UnselectAllRoles();
    if (const auto card = std::exchange(_lastCharacter, {})) card->SetHighlightActive(false);
    // Selecting a square narrows the roster to its role, so only then is the filter lifted.
    // Forgetting a card alone leaves the player's own filter in place.
    if (const auto target = std::exchange(_lastCharacterDropHolder, {})) {
        target->ChangeSprite(false);
        ApplyFreeCharactersFilter({});
    }
}

void ArmyController::UnselectAllRoles() {
    if (!_rolesWereSelected) return;
    for (const auto& square : squares()) square->ChangeSprite(false);
}

// Adds lights without clearing earlier ones; both callers switch those off first.
void ArmyController::lightSquaresFor(Ref<CharacterDragHandler> card) {
    _rolesWereSelected = true;
    for (const auto& square : squares()) {
        if (square->GetRole() == card->GetCharacterDisplay()->GetRole()) square->ChangeSprite(true);
    }
}

void ArmyController::show(Character* character) {
    characterPanel->ChooseCharacter(character, PlayerType::Player);
    characterShower->ShowCurFigure(character);
}

void ArmyController::ReactOnCharacterClick(Ref<CharacterDragHandler> card) {
    // Runs before any card moves, so it saves the squares as they stood before this tap, or shows
    // the notice if one is empty.
    CheckExitSaveArmy();
    UnselectAllRoles();
    if (_lastCharacter && moveSelectedCard(card)) return;

    _lastCharacter = card;
    card->SetHighlightActive(true);
    show(card->GetCharacterDisplay()->GetCharacter());
    lightSquaresFor(card);
}

// When the tapped card stands in a square, that square receives the selected card, or the
// selection just ends if both are the same card. A roster card tapped twice goes to the first
// empty square of its role. False comes back for a different roster card, or when no such square
// is free, and the caller then selects the tapped card.
bool ArmyController::moveSelectedCard(Ref<CharacterDragHandler> clicked) {
    const Ref<CharacterDragHandler> selected = std::exchange(_lastCharacter, {});
    selected->SetHighlightActive(false);

    if (standsInSquare(clicked)) {
        if (clicked != selected)
            clicked->GetLastParent()->getInParents<CharacterDropHolder>()->MoveCharacterToTheHolder(selected);
        ForgotLastCharacter();
        return true;
    }
    if (clicked != selected) return false;
    for (const auto& square : squares()) {
        if (square->occupant() || square->GetRole() != clicked->GetCharacterDisplay()->GetRole()) continue;
        square->MoveCharacterToTheHolder(clicked);
        ForgotLastCharacter();
        return true;
    }
    return false;
}

void ArmyController::ReactOnRoleClick(Ref<CharacterDropHolder> target) {
    const Ref<CharacterDragHandler> selected = _lastCharacter;
    const Ref<CharacterDropHolder> previous = _lastCharacterDropHolder;
    // Clears both selections, hence the copies above.
    ForgotLastCharacter();

    // A second tap on the same empty square fills it with the first roster card of its role. With
    // none there and no card selected, the square is selected again below.
    if (previous == target && !target->occupant()) {
        if (const auto card = firstInRoster(target->GetRole())) return target->MoveCharacterToTheHolder(card);
    }
    if (selected) {
        // A roster card tapped back onto the roster is not moved.
        if (standsInSquare(selected) || target->squareView) target->MoveCharacterToTheHolder(selected);
        ApplyFreeCharactersFilter({});
    } else if (target->squareView && (!previous || previous == target)) {
        _lastCharacterDropHolder = target;
        target->ChangeSprite(true);
        ApplyFreeCharactersFilter({.roleIndex = filterIndexOf(target->GetRole())});
    }
}

} // namespace kestrava
