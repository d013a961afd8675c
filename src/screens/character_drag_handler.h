// CharacterDragHandler: lets a character's card be carried about the army editor.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/pointer_listeners.h"

namespace kestrava {

class Button;
class CharacterDisplay;

class CharacterDragHandler : public Component, public DragListener {
public:
    Ref<CharacterDisplay> GetCharacterDisplay() const;
    Ref<Button> GetButton() const { return button; }

    void BecomeListView();
    void BecomeSquareView();
    void SetHighlightActive(bool active);

    // Where the card belongs. A drag does not change it: the card keeps its square until another place takes it.
    Ref<SceneObject> GetLastParent() const { return _lastTransform; }
    void ChangeLastParent(Ref<SceneObject> parent) { _lastTransform = parent; }
    // Puts the card there, which ends a drag that is under way.
    void settleIn(Ref<SceneObject> parent);
    bool isCarried() const { return carried; }

    Ref<SceneObject> background; // the highlight
    Ref<Button> button;
    Event<Ref<CharacterDragHandler>> OnChangingPlace;
    Event<Ref<CharacterDragHandler>> pickedUp;
    Event<> putDown;

private:
    void onCreate() override;
    void onDragBegin(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override;

    Ref<SceneObject> _lastTransform;
    bool carried = false;
};

} // namespace kestrava
