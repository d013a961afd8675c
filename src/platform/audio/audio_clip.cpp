/*
 * Decodes a WAV file and converts it to the clip's fixed rate, channels and sample type. SDL loads
 * into a buffer of its own, and the conversion then runs in place in a second one.
 */
#include "platform/audio/audio_clip.h"

#include <SDL_audio.h>

#include <cstring>

namespace kestrava {

AudioClip AudioClip::read(const AssetFile& file) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // The 1 has SDL close `source`, on failure too.
    if (!source || !SDL_LoadWAV_RW(source, 1, &format, &buffer, &length)) throw std::runtime_error(SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> decoded(buffer, SDL_FreeWAV);

    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, channels,
                          sampleRate) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // The sound may grow while it is converted, as from mono to stereo, and len_mult is the room
    // SDL asks for.
    std::vector<Uint8> work(std::size_t{length} * conversion.len_mult);
    std::copy_n(buffer, length, work.begin());
    conversion.buf = work.data();
    conversion.len = static_cast<int>(length);
    if (length > 0 && SDL_ConvertAudio(&conversion) < 0) throw std::runtime_error(SDL_GetError());

    const auto* first = reinterpret_cast<const std::int16_t*>(work.data());
    // len_cvt counts bytes: 8 bytes are 4 samples, or 2 for each side.
    return {file.name, {first, first + conversion.len_cvt / sizeof(std::int16_t)}};
}

} // namespace kestrava
