/*
 * Derives an item's asset paths, starting slot and stat lists from its catalogue fields, and loads
 * its picture or models by those paths. GeneratePath has to run before the keys are asked for,
 * since they are built on the paths it stores. Both loaders go through one helper that wraps the
 * caller's callbacks in log lines.
 */
#include "player/item.h"

#include "platform/core/log.h"
#include "platform/render/model.h"

#include <algorithm>

namespace kestrava {
namespace {

// Loads the asset, telling the developer log how it went.
template <class T>
void loadLogged(const std::string& line, const std::string& key, Ref<Component> asker,
                std::function<void(Asset<T>)> onSuccess, Item::CallBackFailure onFailure) {
    Log::debug("{}", line);
    const auto loaded = [line, onSuccess](Asset<T> asset) {
        onSuccess(std::move(asset));
        Log::debug("{} - SUCCESS", line);
    };
    Assets::load<T>(key, asker, loaded, [line, onFailure = std::move(onFailure)](const AssetError& error) {
        // A caller may leave the failure callback out, and calling an empty std::function would
        // throw.
        if (onFailure) onFailure(error);
        Log::debug("{} - FAILURE", line);
    });
}

} // namespace

void Item::GeneratePath(const std::string& itemImageRootPath, const std::string& itemModelRootPath) {
    const auto pathUnder = [&](const std::string& root) {
        // With the root Items/Icons, a PAWN_Samurai Helmet titled Iron Cap gives
        // Items/Icons/PAWN_Samurai/Helmet/Iron_Cap.
        std::string path = fmt::format("{}/{}/{}/{}", root, memberName(classRequired), memberName(slot), title);
        std::ranges::replace(path, '\\', '/');
        std::ranges::replace(path, ' ', '_');
        return path;
    };
    const auto statsAmong = [&](std::initializer_list<EStat> wanted) {
        std::vector<ItemStat> found;
        for (const EStat stat : wanted) {
            // The order of the wanted stats, not that of the catalogue, becomes the order of the
            // list.
            if (bonuses[stat] != 0) found.push_back({stat, bonuses[stat]});
        }
        return found;
    };
    pathToSprite = pathUnder(itemImageRootPath);
    pathToModel = pathUnder(itemModelRootPath);
    // This puts the item back at index 1, so a saved slot has to be applied afterwards or it is
    // lost.
    slot1 = Slot(slot, 1);
    primaryStats = statsAmong({EStat::Hp, EStat::Armor});
    secondaryStats = statsAmong({EStat::Intelligence, EStat::Dexterity, EStat::Strength, EStat::Luck});
}

std::string Item::spriteKey() const {
    return pathToSprite + fileSuffix + ".png";
}

std::string Item::modelKey(int index) const {
    // Index 3 with the suffix _b ends in _b_03.glb.
    return fmt::format("{}{}_{:02}.glb", pathToModel, fileSuffix, index);
}

void Item::GetSprite(Ref<Component> asker, CallBackSpriteSuccess onSuccess, CallBackFailure onFailure) const {
    loadLogged<Texture>("||| Loading Sprite: " + title, spriteKey(), asker, std::move(onSuccess), std::move(onFailure));
}

void Item::GetTemplate(Ref<Component> asker, int index, CallBackTemplateSuccess onSuccess,
                       CallBackFailure onFailure) const {
    loadLogged<Model>("||| Loading Model: " + title, modelKey(index), asker, std::move(onSuccess),
                      std::move(onFailure));
}

bool Item::fits(Characters::Class characterClass, ClanName characterClan) const {
    // The class has to match exactly; only the clan has a value that suits everyone.
    return classRequired == characterClass && (clan == ClanName::None || clan == characterClan);
}

bool Item::hasPart(const Item& part) const {
    return std::ranges::find(PartsId, part.ID) != PartsId.end();
}

} // namespace kestrava
