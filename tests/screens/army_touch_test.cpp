// The roster by finger: a finger that sets off along the list scrolls it, one that sets off across it carries a card.
#include "driver/journey.h"
#include "driver/seeded_profile.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"
#include "player/character.h"
#include "player/items_service.h"
#include "player/player_data.h"
#include "screens/army_controller.h"
#include "screens/character_display.h"
#include "screens/character_drop_holder.h"
#include "screens/ui_equipment_slot.h"
#include "screens/ui_inventory_controller.h"
#include "screens/ui_item.h"

#include <algorithm>

namespace kestrava {
namespace {

// All events of a stroke carry this one id, so press, moves and release belong to the same
// pointer.
constexpr PointerId finger = 7;

class ArmyTouchTest : public Journey {
protected:
    // A finger's stroke in small steps, a frame for each.
    void stroke(Game& game, vec2 from, vec2 to) {
        const auto send = [&](PointerInput::Action action, vec2 at) {
            Input::post(PointerInput{action, at, finger});
            game.wait(1.f / 60); // one frame
        };
        send(PointerInput::Action::Press, from);
        // Dividing by 12.f keeps the fraction: part 3 lies a quarter of the way, and part 12 lands
        // exactly on the target before the release. Each event gets its own frame, so the game
        // sees a moving finger rather than one jump.
        for (int part = 1; part <= 12; ++part) send(PointerInput::Action::Move, glm::mix(from, to, part / 12.f));
        send(PointerInput::Action::Release, to);
        game.wait(0.5f);
    }
    static vec2 centreOf(const SceneObject& object) { return object.get<Rect>()->screenArea().center(); }
};

TEST_F(ArmyTouchTest, AFingerScrollsTheRosterAlongItAndCarriesACardAcrossIt) {
    seedAccount(dataFolder.path());
    Game& game = start();
    game.tap("Army");
    const auto editor = findComponent<ArmyController>();
    // Four pawns back to the roster make it longer than its window.
    for (int place = 0; place < 4; ++place) game.drag(PlayerData::Army->GetCharacters()[place]->characterName, "Lists");
    const Ref<ScrollView> list = findObject("Roster list")->getInTree<ScrollView>();
    const Ref<CharacterDisplay> card = editor->freeCharactersDisplay.front();
    // The square tried later takes pawns, and this card must be one that would fit it.
    ASSERT_EQ(card->GetRole(), Characters::Role::Pawn);

    const vec2 start = centreOf(card->object());
    const float height = card->object().get<Rect>()->screenArea().size().y;
    // Straight up by two and a half card heights, which runs along the list. The list must move,
    // and the card must stay a single roster entry outside any square.
    stroke(game, start, start + vec2(0, 2.5f * height));
    EXPECT_NE(list->offset(), vec2(0)) << "the list scrolled";
    EXPECT_FALSE(card->IsInHolder());
    EXPECT_EQ(std::ranges::count(editor->freeCharactersDisplay, card), 1);

    const Ref<SceneObject> square = editor->curCharacters[0]->object();
    // The drags above emptied this square; were it still taken, the drop below would test
    // something else.
    ASSERT_FALSE(editor->curCharacters[0]->GetCharacter());
    // Scrolling may have moved the first card out of the window, so a pawn is looked up again
    // whose centre is inside it. A finger set down on a card outside the window would miss it. An
    // empty Ref, when there is none, is caught by the check below.
    const Ref<CharacterDisplay> shown = [&] {
        for (const auto& candidate : editor->freeCharactersDisplay) {
            const vec2 at = centreOf(candidate->object());
            if (candidate->GetRole() == Characters::Role::Pawn && list->object().get<Rect>()->screenArea().contains(at))
                return candidate;
        }
        return Ref<CharacterDisplay>();
    }();
    ASSERT_TRUE(shown);
    // This stroke leads from the list to the board, across the scrolling direction, so it carries
    // the card instead of scrolling.
    stroke(game, centreOf(shown->object()), centreOf(*square));
    EXPECT_TRUE(shown->IsInHolder());
    EXPECT_EQ(editor->curCharacters[0]->currentCharacterDisplay, shown);
}

TEST_F(ArmyTouchTest, AFingerScrollsTheItemsAlongTheListAndPutsOnAnItemCarriedAcrossIt) {
    seedAccount(dataFolder.path());
    Game& game = start();
    // The items put on below are looked up for this character, the king of the saved army, whose
    // inventory the taps open.
    Character& king = *PlayerData::Army->GetCharacters().at(Army::king);
    for (const char* step : {"Army", "Character", "Inventory"}) game.tap(step);
    const Ref<ScrollView> list = findObject("Item list")->getInTree<ScrollView>();
    const vec2 start = centreOf(*findObject("Sun Kabuto"));
    // The stroke begins on an item but runs along the list, so it must scroll without putting that
    // item on.
    stroke(game, start, start + vec2(0, 200));
    EXPECT_NE(list->offset(), vec2(0));
    EXPECT_NE(ItemsService::Instance->GetEquippedItems(&king).front()->title, "Sun Kabuto");

    // Any card in sight, carried to the widget of its slot.
    const Area window = list->object().get<Rect>()->screenArea();
    Ref<UiItem> card;
    // The loop doesn't stop at a match, so the last card in sight is used. Its centre must be
    // inside the window for the finger to land on it.
    for (const auto& candidate : findComponents<UiItem>()) {
        if (window.contains(centreOf(candidate->object()))) card = candidate;
    }
    ASSERT_TRUE(card);
    // Read before the stroke, so the final check doesn't depend on what becomes of the card.
    const ItemPtr item = card->Item();
    Ref<UiEquipmentSlot> widget;
    for (const auto& slot : findComponent<UiInventoryController>()->equipmentSlots) {
        // The widget must match the item's slot and be active in the scene, since one that isn't
        // shown can't be a target for the finger.
        if (slot->slot.type == item->slot && slot->object().activeInScene()) widget = slot;
    }
    ASSERT_TRUE(widget);
    stroke(game, centreOf(card->object()), centreOf(widget->object()));
    const ItemList worn = ItemsService::Instance->GetEquippedItems(&king);
    EXPECT_TRUE(std::ranges::any_of(worn, [&](const ItemPtr& on) {
        // Each worn item is traced back to the item it belongs to, and one match is enough.
        return ItemsService::Instance->GetItemParent(on) == item;
    })) << item->title; // an item of parts is worn as its parts
}

} // namespace
} // namespace kestrava
