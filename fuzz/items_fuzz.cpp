// Any bytes as the inventory and equipment files (split at the first zero byte), and as an opponent's equipment: the
// items load, every item is worn or in the inventory but not both, and what is saved loads the same.

#include "platform/core/scene_object.h"
#include "player/character_catalogue.h"
#include "player/items_service.h"
#include "save_files.h"

#include <algorithm>

using namespace kestrava;
using namespace kestrava::fuzzing;

namespace {

std::vector<std::string> idsOf(const ItemList& items) {
    std::vector<std::string> ids;
    for (const ItemPtr& item : items) ids.push_back(item->ID);
    std::ranges::sort(ids);
    return ids;
}

Ref<ItemsService> loadItems() {
    Ref<ItemsService> items = SceneObject::create("Items")->add<ItemsService>();
    stepFrame(1.f / 60);
    stepFrame(1.f / 60);
    return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [inventory, equipment] = halves(data, size);
    startAfresh();
    put("Inventory", inventory);
    put("EquipmentMap", equipment);

    Ref<ItemsService> items = loadItems();
    check(bool(items));
    items->DeserializeEquipmentMap(equipment);
    const std::vector<std::string> owned = idsOf(items->GetInventoryItems());
    for (Character* character : CharacterCatalogue::shipped().all()) {
        for (const ItemPtr& worn : items->GetEquippedItems(character)) {
            check(!std::ranges::binary_search(owned, worn->ID));
        }
    }
    const std::string worn = ItemsService::SerializeEquipmentMap(items->EquipmentMap());
    items->startRoutine(items->SaveItems());
    items->object().destroyNow();

    Ref<ItemsService> again = loadItems();
    check(idsOf(again->GetInventoryItems()) == owned);
    check(ItemsService::SerializeEquipmentMap(again->EquipmentMap()) == worn);
    return 0;
}
