// UiEquipmentSlot: the widget of one place in a character's equipment. A card dropped on it is put on; its item,
// dragged anywhere, is taken off.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/pointer_listeners.h"
#include "player/item.h"

namespace kestrava {

class Image;
class UiInventoryController;

class UiEquipmentSlot : public Component, public PointerListener, public DragListener, public DropListener {
public:
    explicit UiEquipmentSlot(Slot slot) : slot(slot) {}

    void Show(const ItemPtr& item);
    void Hide();
    // Green when a drop would replace nothing but a default item, else red. Given the item carried, by what a drop of
    // it would take off.
    void TurnOnHighlighter(const Item* carried = nullptr);
    void TurnOffHighlighter();
    // Whether a drop of that item here would put it on.
    bool Takes(const Item& item) const;

    const ItemPtr& EquippedItem() const { return shownItem; }
    // A blocked widget takes no drop and lets nothing be dragged out.
    bool IsBlocked() const { return isBlocked || holdsOtherHand; }
    void setBlocked(bool blocked);
    // Shows a two-handed item for the second time, and is blocked until Hide().
    void showOtherHand(const ItemPtr& item);

    Slot slot;
    // The second widget of a weapon set: it shows the other hand of a two-handed weapon, and takes only such a one,
    // as a one-handed weapon would go into the main hand.
    bool otherHand = false;
    Ref<Image> icon;
    Ref<SceneObject> text; // shown while it is empty
    Ref<UiInventoryController> inventoryController;
    Ref<SceneObject> blockIcon;
    Ref<SceneObject> greenBorders;
    Ref<SceneObject> redBorders;
    Ref<SceneObject> marketMark; // shown for an item that can be taken off
    Event<ItemPtr> doubleClicked;
    Event<Ref<UiEquipmentSlot>> equipped;
    Event<Ref<UiEquipmentSlot>> unequipped;

private:
    void onClick(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override;
    void onDrop(const PointerEvent& event) override;
    void onDisable() override { returnIcon(); }
    // Ends a drag without taking anything off.
    void returnIcon();
    // What the character wears that a drop of that item here would take off.
    ItemList displacedBy(const Item& item) const;

    bool isBlocked = false;
    bool holdsOtherHand = false;
    ItemPtr shownItem;
    bool _isDefault = true; // or the widget is empty
    vec2 _defaultIconItemPosition;
    Ref<SceneObject> _defaultIconParent; // only during a drag
};

} // namespace kestrava
