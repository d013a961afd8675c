/*
 * Plays a clip by holding a Voice, and reckons the clip's end from the game's unscaled clock.
 */
#include "platform/audio/audio_source.h"

#include "platform/core/game_clock.h"

#include <limits>

namespace kestrava {

void AudioSource::play() {
    stop();
    if (!clip) return;
    *voice = std::make_unique<Voice>(clip, loudness, loop);
    // A clip of 2 seconds begun at 10 ends at 12; a loop plays until stop() drops the voice.
    endTime = loop ? std::numeric_limits<double>::infinity() : GameClock::unscaledNow() + clip->seconds();
}

void AudioSource::stop() {
    voice->reset();
}

bool AudioSource::playing() const {
    return *voice && GameClock::unscaledNow() < endTime;
}

void AudioSource::setVolume(float volume) {
    loudness = volume;
    if (*voice) (*voice)->setVolume(volume);
}

void AudioSource::onEnable() {
    if (playWhenEnabled) play();
}

} // namespace kestrava
