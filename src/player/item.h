// Item: one entry of an item catalogue. There is one object for each entry, shared by the inventory, by every character
// that wears it and by the screens, so all of them see a change of `slot1`.
#pragma once

#include "platform/assets/texture.h"
#include "player/enumerations.h"

namespace kestrava {

struct Model;

enum class EItemSlot {
    None,
    Menpo,
    Helmet,
    Shoulder,
    Neck,
    Armor,
    Gloves,
    Belt,
    Boots,
    Bracelet,
    Greaves,
    Guards,
    Kusazuri,
    Weapon,
    Jacket,
    Shirt,
    Pants,
    Amulet,
    Ring
};
enum class EStat { None, Hp, Armor, Intelligence, Dexterity, Strength, Luck };

template <>
inline constexpr std::array memberNames<EItemSlot> = {
    "None",    "Menpo",  "Helmet",   "Shoulder", "Neck",   "Armor", "Gloves", "Belt",   "Boots", "Bracelet",
    "Greaves", "Guards", "Kusazuri", "Weapon",   "Jacket", "Shirt", "Pants",  "Amulet", "Ring"};
template <>
inline constexpr std::array memberNames<EStat> = {"None",      "Hp",       "Armor", "Intelligence",
                                                  "Dexterity", "Strength", "Luck"};

// Where an item is worn. The two weapon sets are (Weapon, 1) and (Weapon, 2).
struct Slot {
    Slot(EItemSlot type, int index) : type(type), index(index) {}
    bool operator==(const Slot&) const = default;

    EItemSlot type;
    int index;
};

struct ItemStat {
    EStat stat{};
    float value = 0;

    bool operator==(const ItemStat&) const = default;
};

struct Item;
using ItemPtr = std::shared_ptr<Item>;
using ItemList = std::vector<ItemPtr>;

struct Item {
    using CallBackSpriteSuccess = std::function<void(Sprite)>;
    using CallBackTemplateSuccess = std::function<void(Asset<Model>)>;
    using CallBackFailure = Assets::Failed;

    // Throws an AssetError that names the file and the entry.
    static ItemList readCatalogue(const TextAsset& file);

    // Derives the two paths, `slot1` and the stat lists.
    void GeneratePath(const std::string& itemImageRootPath, const std::string& itemModelRootPath);
    // In the order in which the screens show them; stats of 0 are left out.
    const std::vector<ItemStat>& PrimaryStats() const { return primaryStats; }
    const std::vector<ItemStat>& SecondaryStats() const { return secondaryStats; }

    std::string spriteKey() const;
    // `index` counts a figure's attachment points from 1.
    std::string modelKey(int index) const;
    // Both call back on a later frame, unless `asker` is gone by then.
    void GetSprite(Ref<Component> asker, CallBackSpriteSuccess onSuccess, CallBackFailure onFailure = {}) const;
    void GetTemplate(Ref<Component> asker, int index, CallBackTemplateSuccess onSuccess,
                     CallBackFailure onFailure = {}) const;

    bool fits(Characters::Class characterClass, ClanName characterClan) const;
    bool hasPart(const Item& part) const;

    std::string title;
    EItemSlot slot{};
    Slot slot1{EItemSlot::None, 0};
    std::vector<ItemStat> stats;
    float maxLife = 0;
    float durability = 0;
    int levelRequired = 0;
    Characters::Class classRequired{};
    ClanName clan{}; // None fits every clan
    bool isTwoHanded = false;
    std::string code;
    std::string ID;                   // a GUID in lower case
    std::vector<std::string> PartsId; // an item with parts is worn as those parts
    std::string pathToSprite;
    std::string pathToModel;
    bool isPart = false;
    std::string fileSuffix;

private:
    friend struct ItemReader;

    ByMember<EStat, float> bonuses;
    std::vector<ItemStat> primaryStats;
    std::vector<ItemStat> secondaryStats;
};

struct ItemsContainer {
    ItemList items;
};

// The GUID in lower case. Throws std::runtime_error unless it is 8-4-4-4-12 hexadecimal digits.
std::string normalizedGuid(std::string text);

} // namespace kestrava

template <>
struct std::hash<kestrava::Slot> {
    std::size_t operator()(const kestrava::Slot& slot) const noexcept {
        const std::size_t type = std::hash<int>()(static_cast<int>(slot.type));
        return type ^ (std::hash<int>()(slot.index) + 0x9e3779b9 + (type << 6) + (type >> 2));
    }
};
