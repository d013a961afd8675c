/*
 * Moves the audio settings between the static fields and the settings store, and puts the settings
 * back to their defaults at a reset. One table of the volumes serves loading, saving and
 * resetting.
 */
#include "shell/game_settings_script.h"

#include "platform/core/frame.h"
#include "platform/storage/settings_store.h"

#include <algorithm>

namespace kestrava {
namespace {

struct StoredVolume {
    const char* key;
    // A reference, so that writing through an entry changes the setting itself, although the table
    // is const.
    float& value;
    float fallback;
};

const StoredVolume storedVolumes[] = {{"GlobalVolume", GameSettingsScript::GlobalVolume, 1},
                                      {"MusicVolume", GameSettingsScript::MusicVolume, 0.5f},
                                      {"SfxVolume", GameSettingsScript::SfxVolume, 0.5f}};

} // namespace

// With the world, so that a later run of the game in this process begins with the defaults and its own store.
const bool GameSettingsScript::forgotten = forgetAtReset([] {
    ProfileImage = PlayerName = FixedCameraIcon = Timer = RoleFlagMode = true;
    CurJoystick = JoystickType::Solid;
    for (const auto& [key, value, fallback] : storedVolumes) value = fallback;
    IsMuted = false;
    BloodEnable = ShadowsEnable = true;
    _curIconType = IconType::Default;
});

void GameSettingsScript::loadAudio() {
    for (const auto& [key, value, fallback] : storedVolumes) {
        // A stored 1.7 is taken as 1, and a stored -0.2 as 0.
        value = std::clamp(SettingsStore::getFloat(key, fallback), 0.f, 1.f);
    }
    IsMuted = SettingsStore::getInt(muteKey) == 1;
}

// Leaves IsMuted out: the mute toggle stores that itself.
void GameSettingsScript::saveVolumes() {
    for (const StoredVolume& volume : storedVolumes) SettingsStore::setFloat(volume.key, volume.value);
}

void GameSettingsScript::SetCurIconType(IconType iconType) {
    // Set before the event, so that a listener reading CurIconType() gets the new value.
    _curIconType = iconType;
    IconTypeChanged.raise(iconType);
}

} // namespace kestrava
