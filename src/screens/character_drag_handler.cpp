/*
 * Lifts a card out of its place for a drag and then settles it somewhere. A holder that takes the
 * card calls settleIn, which clears `carried`, so a card still carried when the drag ends goes
 * back to `_lastTransform`. In flight the card has the square look but `WasInList` keeps its
 * value, and SwitchView uses that to restore the old look.
 */
#include "screens/character_drag_handler.h"

#include "platform/ui/canvas.h"
#include "screens/army_controller.h"
#include "screens/character_display.h"

namespace kestrava {

Ref<CharacterDisplay> CharacterDragHandler::GetCharacterDisplay() const {
    return object().get<CharacterDisplay>();
}

void CharacterDragHandler::BecomeListView() {
    GetCharacterDisplay()->TurnToListView();
    GetCharacterDisplay()->WasInList = true;
}

void CharacterDragHandler::BecomeSquareView() {
    SetHighlightActive(false);
    GetCharacterDisplay()->TurnToSquareView();
    GetCharacterDisplay()->WasInList = false;
}

void CharacterDragHandler::SetHighlightActive(bool active) {
    background->setActive(active);
}

void CharacterDragHandler::settleIn(Ref<SceneObject> parent) {
    carried = false;
    _lastTransform = parent;
    object().setParent(parent, Keep::Local);
    object().get<Rect>()->pin(Anchor::center);
    object().get<Group>()->catchesPointer = true;
}

void CharacterDragHandler::onCreate() {
    // A place that was set before creation is kept.
    if (!_lastTransform) _lastTransform = object().parent();
}

void CharacterDragHandler::onDragBegin(const PointerEvent&) {
    carried = true;
    object().get<Rect>()->moveInto(object().getInParents<ArmyController>()->object());
    // The carried card lies under the pointer and would otherwise catch the drop meant for the
    // holder beneath it.
    object().get<Group>()->catchesPointer = false;
    GetCharacterDisplay()->TurnToSquareView();
    pickedUp.raise(this);
}

void CharacterDragHandler::onDrag(const PointerEvent& event) {
    if (carried) object().get<Rect>()->setScreenPosition(event.position);
}

void CharacterDragHandler::onDragEnd(const PointerEvent&) {
    if (carried) {
        settleIn(_lastTransform);
        GetCharacterDisplay()->SwitchView();
    }
    putDown.raise();
}

} // namespace kestrava
