// The sound device. While no AudioOutput exists, or when there is no device, the game plays silently.
#pragma once

#include "platform/audio/audio_clip.h"

namespace kestrava {

class AudioOutput {
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();
};

// One clip being played, for as long as this lives.
class Voice {
public:
    Voice(Asset<AudioClip> clip, float volume, bool loop);
    Voice(const Voice&) = delete;
    ~Voice();

    void setVolume(float volume);

private:
    struct Chunk;

    bool holdsChannel() const;

    Asset<AudioClip> clip;
    std::unique_ptr<Chunk> chunk;
    int channel = -1;
};

} // namespace kestrava
