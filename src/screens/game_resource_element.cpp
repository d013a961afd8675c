/*
 * Fills a resource tile when it is created: the pictures come from lookups in a shared sprite
 * library, and the amount is written with commas between thousands.
 */
#include "screens/game_resource_element.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace kestrava {
namespace {

std::string inGroupsOfThree(int number) {
    std::string digits = std::to_string(number);
    const int first = number < 0 ? 1 : 0;
    // Works from the right, so earlier insertions don't shift later places: 1234567 gets commas at
    // 4 and then 1. `first` skips the minus sign, so -123456 becomes -123,456 and not -,123,456.
    for (auto place = std::ssize(digits) - 3; place > first; place -= 3) digits.insert(place, ",");
    return digits;
}

} // namespace

Sprite ResourceSpriteLibrary::GetIcon(ResourceType type) const {
    // With duplicate entries for a type, the first one wins.
    const auto entry = std::ranges::find(resourceIcons, type, &ResourceIconEntry::type);
    return entry != resourceIcons.end() ? entry->icon : nullptr;
}

Sprite ResourceSpriteLibrary::GetBackground(TierType tier) const {
    const auto entry = std::ranges::find(tierBackgrounds, tier, &TierBackgroundEntry::tier);
    return entry != tierBackgrounds.end() ? entry->background : nullptr;
}

void GameResourceElement::onCreate() {
    if (!spriteLibrary) return;
    icon->sprite = spriteLibrary->GetIcon(resourceType);
    background->sprite = spriteLibrary->GetBackground(tier);
    titleText->text = memberName(resourceType);
    amountText->text = inGroupsOfThree(amount);
}

} // namespace kestrava
