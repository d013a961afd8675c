// The object "SoundLogic", which every scene brings and which replaces the one before.
#pragma once

#include "shell/sound_manager.h"

namespace kestrava {

// With every named sound, and the music of that key playing in a loop; silence for an empty key.
Ref<SoundManager> addSoundLogic(const std::string& musicKey = {});

} // namespace kestrava
