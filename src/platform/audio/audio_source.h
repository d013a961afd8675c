// AudioSource: plays one clip at a time, and falls silent when it is disabled or destroyed.
#pragma once

#include "platform/audio/audio_output.h"

namespace kestrava {

class AudioSource : public Component {
public:
    // Starts `clip` from its beginning in place of whatever this source was playing. Without a clip, only stops.
    void play();
    void stop();
    // By the game's clock, so it reads the same with and without a sound device.
    bool playing() const;

    float volume() const { return loudness; }
    void setVolume(float volume); // 0 to 1

    Asset<AudioClip> clip;
    bool loop = false;
    bool playWhenEnabled = false;

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    float loudness = 1;
    double endTime = 0;
    Uncopied<std::unique_ptr<Voice>> voice;
};

} // namespace kestrava
