#include "platform/audio/audio_output.h"

#include "platform/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace kestrava {
namespace {

constexpr int bufferFrames = 1024;
constexpr int mostVoices = 24;

bool deviceOpen = false;

void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

// The sound library that SDL loads writes its own lines to the terminal when there is no device; the game says so
// once, in its log.
void quietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(ignoreSoundLibraryError);
    // Left loaded, so that the handler stays in place for SDL.
}

} // namespace

AudioOutput::AudioOutput() {
    quietenSoundLibrary();
    // No change of format is allowed, so clips can be mixed as they are.
    deviceOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(AudioClip::sampleRate, AUDIO_S16SYS, AudioClip::channels, bufferFrames, nullptr, 0) == 0;
    if (deviceOpen) {
        Mix_AllocateChannels(mostVoices);
    } else {
        Log::info("Playing without sound: {}", SDL_GetError());
    }
}

AudioOutput::~AudioOutput() {
    if (std::exchange(deviceOpen, false)) Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

struct Voice::Chunk : Mix_Chunk {};

Voice::Voice(Asset<AudioClip> played, float volume, bool loop)
    : clip(std::move(played)), chunk(std::make_unique<Chunk>()) {
    chunk->abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data())); // only ever read
    chunk->alen = static_cast<Uint32>(clip->samples.size() * sizeof(std::int16_t));
    setVolume(volume);
    if (deviceOpen) channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
}

Voice::~Voice() {
    if (holdsChannel()) Mix_HaltChannel(channel);
}

void Voice::setVolume(float volume) {
    Mix_VolumeChunk(chunk.get(), static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

// A channel whose clip has ended may have gone to another voice since.
bool Voice::holdsChannel() const {
    return deviceOpen && channel >= 0 && Mix_GetChunk(channel) == chunk.get();
}

} // namespace kestrava
