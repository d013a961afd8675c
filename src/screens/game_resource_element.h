// A resource's tile, and the pictures for such tiles. Nothing in the game earns or spends resources yet.
#pragma once

#include "platform/assets/texture.h"
#include "player/enumerations.h"

namespace kestrava {

class Image;
class Text;

// clang-format off
enum class ResourceType {
    Wood, Bamboo, Stone, Copper, Iron, Clay, Silver, Gold, Fire, Water, Earth, Air,
    Light, Shadow, Nature, Mystic, Cotton, Leather, Silk, Bone, Feather, Horn, Dyes, Gems
};
// clang-format on
enum class TierType { Essence, Tier1, Tier2, Tier3, Tier4 };

template <>
inline constexpr std::array memberNames<ResourceType> = {
    "Wood",  "Bamboo", "Stone",  "Copper", "Iron",   "Clay",    "Silver", "Gold", "Fire",    "Water", "Earth", "Air",
    "Light", "Shadow", "Nature", "Mystic", "Cotton", "Leather", "Silk",   "Bone", "Feather", "Horn",  "Dyes",  "Gems"};
template <>
inline constexpr std::array memberNames<TierType> = {"Essence", "Tier1", "Tier2", "Tier3", "Tier4"};

struct ResourceSpriteLibrary {
    struct ResourceIconEntry {
        ResourceType type{};
        Sprite icon;
    };
    struct TierBackgroundEntry {
        TierType tier{};
        Sprite background;
    };

    // None when there is no such entry.
    Sprite GetIcon(ResourceType type) const;
    Sprite GetBackground(TierType tier) const;

    std::vector<ResourceIconEntry> resourceIcons;
    std::vector<TierBackgroundEntry> tierBackgrounds;
};

class GameResourceElement : public Component {
public:
    ResourceType resourceType{};
    TierType tier{};
    int amount = 100000;
    Ref<Image> icon;
    Ref<Image> background;
    Ref<Text> titleText;
    Ref<Text> amountText;
    Asset<ResourceSpriteLibrary> spriteLibrary; // without one the tile stays as it is

private:
    void onCreate() override;
};

} // namespace kestrava
