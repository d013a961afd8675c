/*
 * Fills and empties the item popup. Showing an item clears what the last one left, requests its
 * picture, and makes one line per stat under the primary or the secondary group.
 */
#include "screens/item_window_controller.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/stat_view.h"

namespace kestrava {

void ItemWindowController::Show(const ItemPtr& item) {
    Clear();
    // Must follow Clear(), which resets this field. The sprite callback compares against it, so a
    // picture that arrives after another item was opened is dropped.
    shownItem = item;
    title->text = item->title;
    item->GetSprite(this, [this, item](Sprite sprite) {
        if (item == shownItem) itemPreview->sprite = std::move(sprite);
    });
    addLines(item->PrimaryStats(), true);
    secondaryTMP->object().setActive(!item->SecondaryStats().empty());
    addLines(item->SecondaryStats(), false);
    object().setActive(true);
}

void ItemWindowController::addLines(const std::vector<ItemStat>& stats, bool primary) {
    for (const ItemStat& stat : stats) {
        _currentStats.push_back(copyOf(statTemplate, primary ? primaryStatsGroup : secondaryStatsGroup));
        _currentStats.back()->Generate(stat, primary);
    }
}

void ItemWindowController::Hide() {
    Clear();
    object().setActive(false);
}

void ItemWindowController::Clear() {
    // The list is emptied before its lines are destroyed, so it holds no destroyed line.
    for (const Ref<StatView>& line : std::exchange(_currentStats, {})) line->object().destroyNow();
    shownItem = nullptr;
    itemPreview->sprite = nullptr;
}

} // namespace kestrava
