/*
 * Moves a card into a square or the roster and keeps the squares' links in step. Each holder that
 * takes a card listens to its `OnChangingPlace`, so the next move makes the old holder drop its
 * link and stop listening. A card pushed out of a square is sent through the same move to the
 * newcomer's old holder.
 */
#include "screens/character_drop_holder.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "screens/character_display.h"
#include "screens/character_drag_handler.h"

namespace kestrava {

Character* ArmyRoleHolder::GetCharacter() const {
    return currentCharacterDisplay ? currentCharacterDisplay->GetCharacter() : nullptr;
}

Ref<CharacterDragHandler> CharacterDropHolder::occupant() const {
    const Ref<ArmyRoleHolder> link = object().get<ArmyRoleHolder>();
    if (!link || !link->currentCharacterDisplay) return {};
    return link->currentCharacterDisplay->object().get<CharacterDragHandler>();
}

void CharacterDropHolder::MoveCharacterToTheHolder(Ref<CharacterDragHandler> card) {
    if (squareView && card->GetCharacterDisplay()->GetRole() != role) return;
    // Both are read first, because the event below clears the old link and settleIn overwrites the
    // card's last parent.
    const Ref<CharacterDragHandler> displaced = occupant();
    const Ref<CharacterDropHolder> origin = card->GetLastParent()->getInParents<CharacterDropHolder>();

    squareView ? card->BecomeSquareView() : card->BecomeListView();
    card->OnChangingPlace.raise(card);
    if (const auto link = object().get<ArmyRoleHolder>()) link->SetupCharacter(card->GetCharacterDisplay());
    // Added only after the raise, so this holder does not hear the move that brings the card in.
    card->OnChangingPlace.add(this, &CharacterDropHolder::RemoveLastCharacterLink);
    card->settleIn(holderTransform ? holderTransform : object());

    // The new card's old place is free by now.
    if (displaced && displaced != card) origin->MoveCharacterToTheHolder(displaced);
    OnMoveToHolder.raise();
}

void CharacterDropHolder::RemoveLastCharacterLink(Ref<CharacterDragHandler> card) {
    const Ref<ArmyRoleHolder> link = object().get<ArmyRoleHolder>();
    // In a swap the link already holds the newcomer when the displaced card leaves, and the
    // comparison keeps it from being cleared.
    if (link && link->SameCharacter(card->GetCharacterDisplay())) link->SetupCharacter({});
    card->OnChangingPlace.remove(this);
}

void CharacterDropHolder::ChangeSprite(bool red) {
    if (squareView) object().get<Image>()->sprite = red ? redSquare : blackSquare;
}

void CharacterDropHolder::onDrop(const PointerEvent& event) {
    const Ref<CharacterDragHandler> card = event.dragged->get<CharacterDragHandler>();
    // A card that has already settled is no longer carried and is ignored.
    if (!card || !card->isCarried()) return;
    MoveCharacterToTheHolder(card);
    OnDropEnd.raise();
}

} // namespace kestrava
