// How items and resources appear in the inventory.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

class ItemWindowController;
class UiItem;

// The template of an inventory card.
Ref<UiItem> makeItemCard();
Ref<ItemWindowController> addItemWindow(Panel screen);
// A scrolling grid with a tile for every resource.
Panel addResourceTiles(Panel column);

} // namespace kestrava
