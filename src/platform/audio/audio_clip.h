// A sound in memory, in the one format that the output mixes.
#pragma once

#include "platform/assets/assets.h"

#include <cstdint>

namespace kestrava {

struct AudioClip {
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;
    static constexpr std::array extensions{".wav"};
    static AudioClip read(const AssetFile& file);

    float seconds() const { return static_cast<float>(samples.size()) / (sampleRate * channels); }

    std::string name;
    std::vector<std::int16_t> samples; // left and right in turn
};

} // namespace kestrava
