/*
 * Turns an avatar number into an asset address and puts that picture on the image, from a cache
 * shared by all displays or through a load that finishes later.
 */
#include "player/avatar_display.h"

#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "player/accounts.h"
#include "player/player_data.h"

namespace kestrava {

void AvatarDisplay::onEnable() {
    if (loadMyAvatarWhenEnabled && PlayerData::Account && Accounts::hasChosenAvatar(*PlayerData::Account)) {
        RefreshMyAvatar();
    }
}

void AvatarDisplay::RefreshMyAvatar() {
    if (PlayerData::Account) LoadAndSetAvatar(PlayerData::Account->AvatarId);
}

void AvatarDisplay::LoadAndSetAvatar(int avatarId) {
    // Recorded before the cache is tried, so that a cache hit also outdates a load still under
    // way.
    const std::string address = wantedAddress = fmt::format(fmt::runtime(avatarPathFormat), avatarId);
    if (const auto cached = Cached.find(address); cached != Cached.end()) {
        avatarImage->sprite = cached->second;
        return;
    }
    const auto show = [this, address](Sprite sprite) {
        // Kept even when outdated, so that the next request for this address needs no load.
        Cached[address] = sprite;
        if (address == wantedAddress) avatarImage->sprite = std::move(sprite);
    };
    Assets::load<Texture>(address, this, show,
                          [address](const AssetError&) { Log::error("Failed to load avatar at: {}", address); });
}

} // namespace kestrava
