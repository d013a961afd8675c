// The game's settings, for one run of the game. Only the four audio values outlast it, in the settings store.
#pragma once

#include "platform/core/event.h"

namespace kestrava {

class GameSettingsScript {
public:
    enum class JoystickType { Solid, Red, Black, Transparent };
    enum class IconType { Default, Samurai, Medieval };
    using IconTypeEventHandler = Event<IconType>;

    // Which parts of the match interface are shown.
    static inline bool ProfileImage = true;
    static inline bool PlayerName = true;
    static inline bool FixedCameraIcon = true;
    static inline bool Timer = true;
    static inline bool RoleFlagMode = true;
    static inline JoystickType CurJoystick = JoystickType::Solid;

    // Volumes run from 0 to 1. Muting silences the game and leaves them as they are, for the sound to come back at.
    static inline float GlobalVolume = 1;
    static inline float MusicVolume = 0.5f;
    static inline float SfxVolume = 0.5f;
    static inline bool IsMuted = false;
    static float effectsLoudness() { return IsMuted ? 0 : GlobalVolume * SfxVolume; }
    static float musicLoudness() { return IsMuted ? 0 : GlobalVolume * MusicVolume; }
    // Whether the game makes no sound at all, muted or with the overall volume at nothing.
    static bool silent() { return IsMuted || GlobalVolume == 0; }
    static void loadAudio();
    static void saveVolumes();
    static constexpr const char* muteKey = "IsMuted";

    static inline bool BloodEnable = true;
    static inline bool ShadowsEnable = true;

    static IconType CurIconType() { return _curIconType; }
    // Raises IconTypeChanged, also when the value stays the same.
    static void SetCurIconType(IconType iconType);
    static inline IconTypeEventHandler IconTypeChanged;

private:
    static inline IconType _curIconType = IconType::Default;
    static const bool forgotten;
};

} // namespace kestrava
