/*
 * Builds an inventory card and lets it be carried. While carried, the card hangs under a temporary
 * parent and shows little but its picture; when the drag ends it returns to its old place. Events
 * tell the controller when to light up the widgets.
 */
#include "screens/ui_item.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/stat_view.h"
#include "screens/ui_inventory_controller.h"

namespace kestrava {

void UiItem::Generate(const ItemPtr& item, Ref<UiInventoryController> inventoryController) {
    shownItem = item;
    _inventoryController = inventoryController;
    _defaultParent = object().parent();
    object().name = title->text = item->title;
    item->GetSprite(this, [this](Sprite sprite) { icon->sprite = std::move(sprite); });

    for (const bool primary : {true, false}) {
        for (const ItemStat& stat : primary ? item->PrimaryStats() : item->SecondaryStats()) {
            // Primary stats go first and secondary ones get what is left: with 2 primary and 4
            // secondary, 2 and 1 are shown. Children already in the group count too.
            if (statsGroup->childCount() < mostStatLines) copyOf(statTemplate, statsGroup)->Generate(stat, primary);
        }
    }
}

void UiItem::onClick(const PointerEvent& event) {
    if (event.tapCount == 2) doubleClicked.raise(shownItem);
}

void UiItem::onDragBegin(const PointerEvent&) {
    // Read before the card leaves the list, as the index is lost with the move.
    placeInList = object().siblingIndex();
    object().get<Rect>()->moveInto(_inventoryController->tempParent);
    setCarried(true);
    dragBegan.raise(shownItem);
}

// It is the picture that stays under the pointer.
void UiItem::onDrag(const PointerEvent& event) {
    Rect& card = *object().get<Rect>();
    // Shifts the card by the gap between pointer and picture centre. Pointer at x 300, card at
    // 100, picture centre at 120: the card goes to 280 and the picture to 300.
    card.setScreenPosition(event.position + card.screenPosition() - icon->object().get<Rect>()->screenArea().center());
}

void UiItem::onDragEnd(const PointerEvent&) {
    // The parent must be back first, as the index counts among its children.
    object().setParent(_defaultParent, Keep::Local);
    object().setSiblingIndex(placeInList);
    setCarried(false);
    dragEnded.raise(shownItem);
}

void UiItem::setCarried(bool carried) {
    // A carried card lets the pointer through, so the widget beneath can receive the drop.
    object().get<Group>()->catchesPointer = !carried;
    for (const Ref<SceneObject>& detail : details) detail->setActive(!carried);
}

} // namespace kestrava
