// The places of the army editor that take a card: the sixteen squares and the roster.
#pragma once

#include "platform/assets/texture.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_listeners.h"
#include "player/enumerations.h"

namespace kestrava {

class Button;
class CharacterDisplay;
class CharacterDragHandler;
struct Character;

// A square's link to the card that stands in it.
class ArmyRoleHolder : public Component {
public:
    // Null for an empty square.
    Character* GetCharacter() const;
    bool SameCharacter(Ref<CharacterDisplay> card) const { return card == currentCharacterDisplay; }
    void SetupCharacter(Ref<CharacterDisplay> card) { currentCharacterDisplay = card; }

    Ref<CharacterDisplay> currentCharacterDisplay;
};

class CharacterDropHolder : public Component, public DropListener {
public:
    // A square refuses a card of another role, and sends its occupant to where the new card came from.
    void MoveCharacterToTheHolder(Ref<CharacterDragHandler> card);
    void RemoveLastCharacterLink(Ref<CharacterDragHandler> card);
    void ChangeSprite(bool red);

    Characters::Role GetRole() const { return role; }
    Ref<Button> GetButton() const { return button; }
    // None for an empty square and for the roster.
    Ref<CharacterDragHandler> occupant() const;

    bool squareView = false; // clear for the roster
    Characters::Role role{};
    Ref<SceneObject> holderTransform; // the parent of its cards; by default its own object
    Sprite blackSquare;
    Sprite redSquare;
    Event<> OnMoveToHolder;
    Event<> OnDropEnd;
    Ref<Button> button;

private:
    void onDrop(const PointerEvent& event) override;
};

} // namespace kestrava
