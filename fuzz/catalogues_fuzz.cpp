// Any bytes as the catalogue of characters, of items or of achievements (chosen by the first byte): it is read, or
// refused with an AssetError, and what is read can be used.

#include "player/achievement_manager.h"
#include "player/character_catalogue.h"
#include "player/item.h"

#include <cstdlib>

using namespace kestrava;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const TextAsset file{"data/catalogue", std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
    try {
        switch (data[0] % 3) {
        case 0: {
            const CharacterCatalogue characters(file);
            for (const Character* character : characters.all()) {
                if (characters.find(character->index) == nullptr) std::abort();
            }
            for (const ClanName clan : allMembers<ClanName>()) {
                characters.startingRoster(clan);
                characters.toBuy(clan);
            }
            break;
        }
        case 1:
            for (const ItemPtr& item : Item::readCatalogue(file)) {
                item->spriteKey();
                item->modelKey(1);
                item->PrimaryStats();
                item->SecondaryStats();
            }
            break;
        default: AchievementDetails::readAll(file); break;
        }
    } catch (const AssetError&) {
    }
    return 0;
}
