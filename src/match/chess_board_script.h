// cgChessBoardScript: the match's board controller.
#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "shell/sound_manager.h"

namespace kestrava {

class cgChessBoardScript : public Component {
public:
    bool Is2D() const { return false; }
    vec3 ForwardDirection() const { return axis::forward; }
    void playSound(SoundManager::SoundsNames name, Ref<AudioSource> source = {}) const {
        if (soundManager) soundManager->PlaySound(name, source);
    }

    Ref<SoundManager> soundManager;
    Ref<AudioSource> audioSourceAlternative;
    Ref<AudioSource> audioSourceSecondAlternative;
    Event<bool> button2DClicked;
};

} // namespace kestrava
