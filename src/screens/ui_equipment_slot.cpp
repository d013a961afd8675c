/*
 * Shows one worn item and turns drags into changes of equipment. A drop first takes off whatever
 * the new item displaces, then puts it on; dragging the icon out takes the item off. Both then
 * raise an event, on which the inventory controller rebuilds all widgets from what the character
 * really wears. The icon's remembered parent doubles as the sign that a drag is under way.
 */
#include "screens/ui_equipment_slot.h"

#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "player/items_service.h"
#include "screens/ui_inventory_controller.h"
#include "screens/ui_item.h"

#include <algorithm>

namespace kestrava {
namespace {

// Where the item would be worn, put on at that index: an item of parts takes the slots of its parts.
std::vector<Slot> slotsTakenBy(const Item& item, int index) {
    // The item's own slot takes the index of the widget, while parts keep the slots the catalogue
    // gives them. A part missing from the catalogue is left out.
    std::vector<Slot> slots{{item.slot, index}};
    for (const std::string& partId : item.PartsId) {
        if (const ItemPtr part = ItemsService::Instance->catalogueEntry(partId)) slots.push_back(part->slot1);
    }
    return slots;
}

} // namespace

void UiEquipmentSlot::Show(const ItemPtr& item) {
    const ItemsService& items = *ItemsService::Instance;
    shownItem = item;
    // Judged by the whole item, so a part counts as default exactly when its parent does.
    _isDefault = items.IsDefault(*items.GetItemParent(item));
    item->GetSprite(this, [this, item](Sprite sprite) {
        // The widget may show something else by the time the picture arrives; a late one is then
        // ignored.
        if (item == shownItem) icon->sprite = std::move(sprite);
    });
    icon->object().setActive(true);
    text->setActive(false);
    marketMark->setActive(!_isDefault);
}

void UiEquipmentSlot::showOtherHand(const ItemPtr& item) {
    Show(item);
    holdsOtherHand = true;
    // Passes the old value back in just to refresh the block icon, as IsBlocked() now also counts
    // `holdsOtherHand`.
    setBlocked(isBlocked);
}

void UiEquipmentSlot::Hide() {
    // Comes first, so that an icon in mid-drag is back in its widget before it is emptied and
    // hidden.
    returnIcon();
    shownItem = nullptr;
    _isDefault = true;
    holdsOtherHand = false;
    setBlocked(isBlocked);
    icon->sprite = nullptr;
    icon->object().setActive(false);
    text->setActive(true);
    marketMark->setActive(false);
}

void UiEquipmentSlot::setBlocked(bool blocked) {
    isBlocked = blocked;
    blockIcon->setActive(IsBlocked());
}

void UiEquipmentSlot::TurnOnHighlighter(const Item* carried) {
    if (IsBlocked()) return;
    bool replacesMarketItem = !_isDefault;
    if (carried) {
        const ItemsService& items = *ItemsService::Instance;
        // A drop can take off more than this widget's own item. If the widget shows a default
        // item, but a part of the carried item would displace a market item elsewhere, the border
        // is still red.
        replacesMarketItem = std::ranges::any_of(
            displacedBy(*carried), [&](const ItemPtr& worn) { return !items.IsDefault(*items.GetItemParent(worn)); });
    }
    (replacesMarketItem ? redBorders : greenBorders)->setActive(true);
}

bool UiEquipmentSlot::Takes(const Item& item) const {
    return !IsBlocked() && item.slot == slot.type && (!otherHand || item.isTwoHanded);
}

ItemList UiEquipmentSlot::displacedBy(const Item& item) const {
    const std::vector<Slot> taken = slotsTakenBy(item, slot.index);
    ItemList worn = ItemsService::Instance->GetEquippedItems(inventoryController->fittedCharacter());
    // Filters by slot, so the result includes default items as well as market ones.
    std::erase_if(worn, [&](const ItemPtr& each) { return std::ranges::count(taken, each->slot1) == 0; });
    return worn;
}

void UiEquipmentSlot::TurnOffHighlighter() {
    greenBorders->setActive(false);
    redBorders->setActive(false);
}

void UiEquipmentSlot::onClick(const PointerEvent& event) {
    if (shownItem && event.tapCount == 2) doubleClicked.raise(shownItem);
}

void UiEquipmentSlot::onDragBegin(const PointerEvent&) {
    // `_isDefault` is also true for an empty widget, so this leaves just market items to be
    // dragged.
    if (IsBlocked() || _isDefault) return;
    Rect& picture = *icon->object().get<Rect>();
    // Position and parent are noted before the move, as returnIcon() needs both to undo it.
    _defaultIconItemPosition = picture.position;
    _defaultIconParent = icon->object().parent();
    picture.moveInto(inventoryController->tempParent);
}

void UiEquipmentSlot::onDrag(const PointerEvent& event) {
    if (_defaultIconParent) icon->object().get<Rect>()->setScreenPosition(event.position);
}

// A part shows as its whole item everywhere else, so it comes off with the rest of that item, which then returns to
// the inventory whole rather than staying half worn with no card of its own.
void UiEquipmentSlot::onDragEnd(const PointerEvent&) {
    // Without a parent the drag was refused at its start or has been ended by returnIcon() since,
    // for example when the widget was disabled. Nothing comes off then.
    if (!_defaultIconParent) return;
    returnIcon();
    ItemsService& items = *ItemsService::Instance;
    Character* character = inventoryController->fittedCharacter();
    const ItemPtr whole = items.GetItemParent(shownItem);
    ItemList takenOff{shownItem};
    for (const ItemPtr& worn : items.GetEquippedItems(character)) {
        // `shownItem` is in the list already. For a whole item that is no part itself, the list
        // usually stays at that one entry.
        if (worn != shownItem && worn->isPart && items.GetItemParent(worn) == whole) takenOff.push_back(worn);
    }
    bool any = false;
    // The call stands left of the `||` so that it runs for each item; the other way round, the
    // first success would skip the rest.
    for (const ItemPtr& item : takenOff) any = items.TryUnequipItem(item, character) || any;
    if (!any) return;
    Hide();
    unequipped.raise(this);
}

void UiEquipmentSlot::returnIcon() {
    if (!_defaultIconParent) return;
    // The exchange clears the drag mark, so a further call does nothing. The position is restored
    // after the parent, since it is relative to it.
    icon->object().setParent(std::exchange(_defaultIconParent, {}), Keep::Local);
    icon->object().get<Rect>()->position = _defaultIconItemPosition;
}

void UiEquipmentSlot::onDrop(const PointerEvent& event) {
    const Ref<UiItem> card = event.dragged->get<UiItem>();
    // Something dragged that is no card, such as another widget's icon, is ignored here.
    if (!card || !Takes(*card->Item())) return;

    // A card is always a market item that nobody wears, so changing its slot moves nothing of another character's.
    const ItemPtr item = card->Item();
    ItemsService& items = *ItemsService::Instance;
    Character* character = inventoryController->fittedCharacter();
    // Displaced items come off before the new one goes on, or the character would wear two items
    // in one slot.
    for (const ItemPtr& worn : displacedBy(*item)) items.TryUnequipItem(worn, character);
    // Must be set before equipping: the index picks the weapon set, and showWorn() later finds the
    // widget by `slot1`.
    item->slot1.index = slot.index;
    items.EquipItem(item, character);
    Show(item);
    // Comes last, as the rebuild it sets off destroys the dropped card. The local `item` keeps its
    // own hold on the item.
    equipped.raise(this);
}

} // namespace kestrava
