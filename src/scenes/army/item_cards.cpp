/*
 * Builds the inventory's cards, the window with an item's details, and the resource tiles. Cards
 * and window share one kind of stat line, made as a template in a different text size for each,
 * and leave their texts empty for their components to fill. The tiles are complete from the start,
 * one for each ResourceType, and share a single sprite library.
 */
#include "scenes/army/item_cards.h"

#include "screens/game_resource_element.h"
#include "screens/item_window_controller.h"
#include "screens/stat_view.h"
#include "screens/ui_item.h"

namespace kestrava {
namespace {

// For a paper ground.
Ref<StatView> makeStatLine(float textSize) {
    const Panel line = Panel::makeTemplate("Stat", Tone::Paper).asRow(8);
    const Ref<StatView> view = line.add<StatView>();
    view->title = line.text({}).textSize(textSize).fillWidth();
    view->value = line.text({}).textSize(textSize).font(Font::Bold);
    view->primaryColor = Theme::accentOn(Tone::Paper);
    view->secondaryColor = Theme::indigo;
    return view;
}

// Chooses the background tier of a resource. The first test is a range, so it relies on the
// essences standing together in the enum, from Fire to Mystic. Iron, for example, passes the first
// three tests and gives Tier2. A type named in none of them, such as one newly added, gets Tier1.
TierType tierOf(ResourceType type) {
    using enum ResourceType;
    if (type >= Fire && type <= Mystic) return TierType::Essence;
    if (type == Gold || type == Gems) return TierType::Tier4;
    if (type == Silver || type == Silk || type == Dyes) return TierType::Tier3;
    if (type == Copper || type == Iron || type == Leather || type == Horn) return TierType::Tier2;
    return TierType::Tier1;
}

Asset<ResourceSpriteLibrary> loadResourceSprites() {
    auto library = std::make_shared<ResourceSpriteLibrary>();
    // Pictures are found by the enum member's name, so a new or renamed resource needs a picture
    // of the same name. The tiers below work the same way.
    for (const auto type : allMembers<ResourceType>())
        library->resourceIcons.push_back({type, Theme::sprite(std::string("resources/") + memberName(type))});
    for (const auto tier : allMembers<TierType>())
        library->tierBackgrounds.push_back({tier, Theme::sprite(std::string("tiers/") + memberName(tier))});
    return library;
}

} // namespace

Ref<UiItem> makeItemCard() {
    // As tall as a long title and three stat lines need.
    const Panel card = Panel::makeTemplate("Item", Tone::Paper).asRow(12).padding({14, 14, 18, 14});
    // 164 is what the picture's slot needs: 136 high with a padding of 14 above and below.
    card.width(430).fitHeight(164);
    card.add<Group>();
    const Ref<UiItem> item = card.add<UiItem>();
    const Panel back = card.image("card_paper").stretch();
    item->icon = card.image("slot_ink").size(124, 136).picture(vec2(112));
    const Panel words = card.column(-3).fillWidth().align(Anchor::left);
    item->title = words.text({}).font(Font::Bold).textSize(29);
    item->statsGroup = words.column(-6);
    item->statTemplate = makeStatLine(26);
    // The slot with the picture is left out of this list, so the card's ground and words can be
    // hidden while the picture stays.
    item->details = {back, words};
    return item;
}

// Builds the popup, hidden until an item is shown. The "Bonuses" heading has its own field, so it
// can be hidden along with an empty second group.
Ref<ItemWindowController> addItemWindow(Panel screen) {
    const Panel popup = screen.popup("Item", 940).hidden();
    const Ref<ItemWindowController> window = popup.add<ItemWindowController>();
    window->title = popup.child("Title").textSize(56);

    const Panel row = popup.row(40);
    window->itemPreview = row.image("slot_ink").size(360, 360).picture(vec2(320));
    const Panel stats = row.column(10).fillWidth();
    window->primaryStatsGroup = stats.column(4);
    window->secondaryTMP = stats.note("Bonuses").font(Font::Bold);
    window->secondaryStatsGroup = stats.column(4);
    window->statTemplate = makeStatLine(38);
    popup.closeButton().onClick(window, &ItemWindowController::Hide);
    return window;
}

// The library is loaded once here and every tile holds the same shared pointer. Tiles appear in
// the order of the enum.
Panel addResourceTiles(Panel column) {
    const Asset<ResourceSpriteLibrary> library = loadResourceSprites();
    const Panel grid = column.scrollGrid({136, 196}, 3, 8).named("Resource list");
    for (const auto type : allMembers<ResourceType>()) {
        const Panel tile = grid.box(memberName(type)).asColumn(-4);
        const Ref<GameResourceElement> resource = tile.add<GameResourceElement>();
        const Panel back = tile.picture(vec2(128));
        resource->resourceType = type;
        resource->tier = tierOf(type);
        resource->spriteLibrary = library;
        resource->background = back;
        resource->icon = back.picture(vec2(96));
        resource->titleText = tile.text({}).textSize(26).align(Anchor::center);
        resource->amountText = tile.heading({}).textSize(26).align(Anchor::center);
    }
    return grid;
}

} // namespace kestrava
