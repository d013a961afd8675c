// UiItem: an inventory item's card, to be dragged onto an equipment widget.
#pragma once

#include "platform/core/event.h"
#include "platform/ui/pointer_listeners.h"
#include "player/item.h"

namespace kestrava {

class Image;
class StatView;
class Text;
class UiInventoryController;

class UiItem : public Component, public PointerListener, public DragListener {
public:
    static constexpr int mostStatLines = 3;

    void Generate(const ItemPtr& item, Ref<UiInventoryController> inventoryController);
    const ItemPtr& Item() const { return shownItem; }

    Ref<Image> icon;
    Ref<Text> title;
    Ref<StatView> statTemplate;
    Ref<SceneObject> statsGroup;
    // Hidden while the card is carried, so that the widgets show around its picture.
    std::vector<Ref<SceneObject>> details;
    Event<ItemPtr> doubleClicked;
    Event<ItemPtr> dragBegan;
    Event<ItemPtr> dragEnded;

private:
    void onClick(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override;
    void setCarried(bool carried);

    ItemPtr shownItem;
    Ref<UiInventoryController> _inventoryController;
    Ref<SceneObject> _defaultParent;
    int placeInList = 0;
};

} // namespace kestrava
