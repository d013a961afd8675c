/*
 * Compares the current clan with the last one seen on every frame and, when it has changed to a
 * valid one, requests that clan's textures and models.
 */
#include "screens/army_preloader.h"

#include "platform/render/model.h"
#include "player/character_catalogue.h"
#include "player/player_data.h"

#include <fmt/core.h>

namespace kestrava {

void ArmyPreloader::onFrame() {
    const int clanIndex = PlayerData::ColorIndex;
    // The exchange stores the index before the range is tested, so an invalid one is remembered
    // too: going from 2 to -1 and back to 2 requests everything again.
    if (std::exchange(loadedClan, clanIndex) == clanIndex || clanIndex < 0 || clanIndex >= clanCount) return;

    const auto clan = static_cast<ClanName>(clanIndex);
    std::vector<std::string> portraits;
    std::vector<std::string> models{"clips/humanoid", "clips/horse", fmt::format("figures/horse_{}", clanKey(clan))};
    for (const Character* character : CharacterCatalogue::shipped().all()) {
        if (character->characterClan != clan) continue;
        portraits.push_back(character->portraitKey());
        models.push_back(fmt::format("figures/{}", character->index));
    }
    Assets::preload<Texture>(portraits);
    Assets::preload<Model>(models);
}

} // namespace kestrava
